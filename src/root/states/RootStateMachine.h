// The application's state machine: the start-up chain from the Boot scene to the game loop.
#pragma once

#include "common/framework/states/BaseStateMachine.h"
#include "common/framework/states/IStateFactory.h"
#include "engine/core/Lifetime.h"
#include "engine/inject/Deps.h"
#include "game/boot/IRootStateMachine.h"

namespace root {

/// Holds BootstrapState, LoadPlayerProgressState and GameLoopState, made by the state factory when the application
/// container starts. It enters nothing by itself: the Boot scene's logo component enters BootstrapState, and each
/// state's enter awaits the next one's, so GameLoopState then stays active for the rest of the run.
class RootStateMachine final : public common::BaseStateMachine, public game::boot::IRootStateMachine {
public:
    using Inject = engine::Deps<common::IStateFactory&>;
    using Interfaces = engine::Implements<game::boot::IRootStateMachine>;

    explicit RootStateMachine(common::IStateFactory& stateFactory) : _stateFactory(&stateFactory) {}

    engine::Task<> EnterBootstrap(engine::CancellationToken token) override;
    /// Ends when the machine is destroyed with the application container, so that a start-up still running then
    /// stops before the services it uses go.
    engine::Lifetime& StartUpLife() override { return _startUpLife; }

protected:
    /// Registers the three states, in start-up order.
    void InitializeInternal() override;

private:
    common::IStateFactory* _stateFactory;
    engine::Lifetime _startUpLife;
};

}  // namespace root
