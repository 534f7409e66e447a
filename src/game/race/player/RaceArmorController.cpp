/*
 * Turns a hit into lost health and writes it to the shared model before raising the destruction
 * event, so listeners of `OnDestroy` already read the lowered value.
 */
#include "game/race/player/RaceArmorController.h"

#include <algorithm>

#include "game/race/RaceMath.h"
#include "game/race/process/RacePlayerModel.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::race {

RaceArmorController::RaceArmorController(RacePlayerModel& model, shared::PlayerStatsHandler& stats)
    : _model(&model), _stats(&stats) {}

void RaceArmorController::TakeCollisionDamage() {
    const float health = std::max(_model->CurrentHealth.Value() - ProcessDamage(), 0.0f);
    _model->CurrentHealth.SetValue(health);
    if (RaceMath::Approximately(health, 0)) OnDestroy.OnNext();
}

// At armour 10, speed 50 costs 50 × 0.9 − 10 = 35, while speed 20 gives only 8 and so costs the
// minimum of 20.
float RaceArmorController::ProcessDamage() const {
    return std::max(_model->Speed.Value() * DamageK - _stats->GetCurrentArmor(), MinDamage);
}

}  // namespace game::race
