/*
 * Creates the states, starts the boot and turns a failed entry into a log line and a notice. Boot
 * awaits set-up and set-up awaits the loop, so one try block around the first entry covers the
 * whole chain.
 */
#include "game/idle/states/IdleStateMachine.h"

#include <fmt/format.h>

#include <exception>

#include "common/framework/scenes/ILoadingCurtain.h"
#include "common/framework/states/IStateFactory.h"
#include "engine/core/Log.h"
#include "game/idle/states/IdleBootState.h"
#include "game/idle/states/IdleGameLoopState.h"
#include "game/idle/states/IdleLoadFailedView.h"
#include "game/idle/states/IdleSetupState.h"

namespace game::idle {

IdleStateMachine::IdleStateMachine(common::IStateFactory& stateFactory, common::ILoadingCurtain& curtain,
                                   engine::Handle<IdleLoadFailedView> loadFailedView)
    : _stateFactory(&stateFactory), _curtain(&curtain), _loadFailedView(std::move(loadFailedView)) {}

std::string IdleStateMachine::LoadFailureText(std::string_view reason) {
    return fmt::format("The drive could not be loaded: {}", reason);
}

void IdleStateMachine::InitializeInternal() {
    RegisterState(_stateFactory->CreateState<IdleBootState>());
    RegisterState(_stateFactory->CreateState<IdleSetupState>());
    RegisterState(_stateFactory->CreateState<IdleGameLoopState>());
    // The states are all registered before the boot begins, since it goes on to enter the other
    // two.
    Boot().Forget(_life);
}

engine::Task<> IdleStateMachine::Boot() {
    try {
        co_await Enter<IdleBootState>();
    } catch (const engine::OperationCanceled&) {
        // A cancelled entry is not a load failure, so it passes on without a log line or a notice.
        throw;
    } catch (const std::exception& failure) {
        ReportLoadFailure(failure.what());
    }
}

void IdleStateMachine::ReportLoadFailure(std::string_view reason) {
    // The log gets the full sentence, the notice only the bare reason.
    engine::Log::Error("{}", LoadFailureText(reason));
    _curtain->HideImmediate();
    if (_loadFailedView) _loadFailedView->Show(reason);
}

}  // namespace game::idle
