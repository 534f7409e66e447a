// The effects of the rewarded bonuses that are on now, which the idle stats read as they compute speeds and income.
#pragma once

#include <cstdint>

#include "common/data/configs/BonusType.h"

namespace game::idle {

/// One per Idle scene; every effect starts neutral.
class IdleBonusEffectProvider final {
public:
    bool IsInfiniteStamina() const { return _isInfiniteStamina; }
    bool IsMaxPower() const { return _isMaxPower; }
    /// 1, or 2 while the double income bonus is on.
    std::int32_t IncomeMultiplier() const { return _incomeMultiplier; }

    /// Switches the bonus's effect on or off; std::out_of_range "There is no such bonus of type N" for a type that
    /// is not one of the three bonuses.
    void ProcessBonusEffect(common::BonusType bonus, bool started);
    void EndAllBonuses();

private:
    bool _isInfiniteStamina = false;
    bool _isMaxPower = false;
    std::int32_t _incomeMultiplier = 1;
};

}  // namespace game::idle
