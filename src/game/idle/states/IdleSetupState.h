// The second state of the Idle scene: the first road parts, the car on its lane, the cameras; then the loop.
#pragma once

#include "engine/inject/Deps.h"
#include "game/idle/states/IdleState.h"

namespace game::idle {

class IdleCameraService;
class IdleNPCService;
class IdlePlayerController;
class IdleRoadService;
class IdleStateMachine;
class IdleUIController;

/// Its entry completes when the loop's entry has.
class IdleSetupState final : public IdleState {
public:
    using Inject = engine::Deps<IdleStateMachine&, IdleRoadService&, IdlePlayerController&, IdleCameraService&,
                                IdleUIController&, IdleNPCService&>;

    IdleSetupState(IdleStateMachine& stateMachine, IdleRoadService& roadService, IdlePlayerController& playerController,
                   IdleCameraService& cameraService, IdleUIController& uiController, IdleNPCService& npcService);

    engine::Task<> Enter(engine::CancellationToken token) override;
    /// Nothing to undo.
    engine::Task<> Exit(engine::CancellationToken token) override;

private:
    IdleStateMachine* _stateMachine;
    IdleRoadService* _roadService;
    IdlePlayerController* _playerController;
    IdleCameraService* _cameraService;
    IdleUIController* _uiController;
    IdleNPCService* _npcService;
};

}  // namespace game::idle
