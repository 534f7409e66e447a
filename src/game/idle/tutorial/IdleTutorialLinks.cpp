#include "game/idle/tutorial/IdleTutorialLinks.h"

#include "game/idle/player/IdlePlayerController.h"

namespace game::idle {

void IdleTutorialCarLink::StopAcceleration() {
    _playerController->StopAcceleration();
}

void IdleTutorialCarLink::EnableIncomeAdd(bool enable) {
    _playerController->EnableIncomeAdd(enable);
}

}  // namespace game::idle
