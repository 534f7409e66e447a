/*
 * Reads the stamina and speed stats once per call, so a finished model gets no later stat changes
 * from here.
 */
#include "game/idle/player/IdlePlayerModelFactory.h"

#include "game/idle/player/IdlePlayerModel.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::idle {

std::unique_ptr<IdlePlayerModel> IdlePlayerModelFactory::Create() {
    return std::make_unique<IdlePlayerModel>(_statsHandler->GetCurrentStamina(), _statsHandler->GetCurrentSpeed());
}

}  // namespace game::idle
