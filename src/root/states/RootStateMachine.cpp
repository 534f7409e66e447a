/*
 * Has the factory make the start-up states, registers them and enters the first on request.
 */
#include "root/states/RootStateMachine.h"

#include "root/states/BootstrapState.h"
#include "root/states/GameLoopState.h"
#include "root/states/LoadPlayerProgressState.h"

namespace root {

void RootStateMachine::InitializeInternal() {
    RegisterState(_stateFactory->CreateState<BootstrapState>());
    RegisterState(_stateFactory->CreateState<LoadPlayerProgressState>());
    RegisterState(_stateFactory->CreateState<GameLoopState>());
}

engine::Task<> RootStateMachine::EnterBootstrap(engine::CancellationToken token) {
    // Returns the task of Enter itself, so awaiting it waits for the start-up chain.
    return Enter<BootstrapState>(std::move(token));
}

}  // namespace root
