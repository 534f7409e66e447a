/*
 * Spawns the starting road, places the car, spawns the traffic, sets up the camera and refreshes
 * the HUD in one run without a wait, then awaits the loop's entry.
 */
#include "game/idle/states/IdleSetupState.h"

#include "game/idle/camera/IdleCameraService.h"
#include "game/idle/hud/IdleUIController.h"
#include "game/idle/player/IdlePlayerController.h"
#include "game/idle/road/IdleRoadService.h"
#include "game/idle/states/IdleGameLoopState.h"
#include "game/idle/states/IdleStateMachine.h"
#include "game/idle/traffic/IdleNPCService.h"

namespace game::idle {

IdleSetupState::IdleSetupState(IdleStateMachine& stateMachine, IdleRoadService& roadService,
                               IdlePlayerController& playerController, IdleCameraService& cameraService,
                               IdleUIController& uiController, IdleNPCService& npcService)
    : _stateMachine(&stateMachine),
      _roadService(&roadService),
      _playerController(&playerController),
      _cameraService(&cameraService),
      _uiController(&uiController),
      _npcService(&npcService) {}

engine::Task<> IdleSetupState::Enter(engine::CancellationToken token) {
    _roadService->InitialSpawn();
    // The start distance comes from the road service, so the first parts are spawned before it is
    // asked. The car is placed ahead of the traffic and the camera, so both can already find it on
    // the road.
    _playerController->Initialize(_roadService->PlayerStartDistance());
    _npcService->InitialSpawn();
    _cameraService->SetupCamera();
    _uiController->UpdateFullView();
    co_await _stateMachine->Enter<IdleGameLoopState>(token);
}

engine::Task<> IdleSetupState::Exit(engine::CancellationToken) {
    co_return;
}

}  // namespace game::idle
