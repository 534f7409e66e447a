/*
 * Holds the bonus effects as plain states that are set, not counted: starting double income twice
 * still gives a multiplier of 2, and a single end brings it back to 1.
 */
#include "game/idle/bonuses/IdleBonusEffectProvider.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/EnumNames.h"

namespace game::idle {

void IdleBonusEffectProvider::ProcessBonusEffect(common::BonusType bonus, bool started) {
    switch (bonus) {
        case common::BonusType::Infinite_Stamina:
            _isInfiniteStamina = started;
            return;
        case common::BonusType::Max_Power:
            _isMaxPower = started;
            return;
        case common::BonusType::Income_X2:
            _incomeMultiplier = started ? 2 : 1;
            return;
        // Unknown also lands here, and the throw leaves every effect as it was.
        default:
            throw std::out_of_range(fmt::format("There is no such bonus of type {}", engine::EnumName(bonus)));
    }
}

void IdleBonusEffectProvider::EndAllBonuses() {
    _isInfiniteStamina = false;
    _isMaxPower = false;
    _incomeMultiplier = 1;
}

}  // namespace game::idle
