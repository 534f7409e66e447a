// The saved stat state of one car project: bought levels, tuning bonuses, rating bonus and raised level caps.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

namespace common {

/// Levels start at 0; the car's rating is `Rating` plus `PowerLevel`. The stats handler decides how each is used.
struct UpgradeProgress {
    std::int32_t PowerLevel = 0;
    std::int32_t StaminaLevel = 0;
    std::int32_t IncomeLevel = 0;
    float AdditionalPower = 0;
    float AdditionalStamina = 0;
    float AdditionalIncome = 0;
    float Handling = 0;  ///< Added to the configured base handling.
    float Armor = 0;     ///< Added to the configured base armour.
    float Rating = 0;
    std::int32_t AdditionalMaxPowerLevels = 0;
    std::int32_t AdditionalMaxStaminaLevels = 0;
    std::int32_t AdditionalMaxIncomeLevels = 0;

    bool operator==(const UpgradeProgress&) const = default;
};
BOOST_DESCRIBE_STRUCT(UpgradeProgress, (),
                      (PowerLevel, StaminaLevel, IncomeLevel, AdditionalPower, AdditionalStamina, AdditionalIncome,
                       Handling, Armor, Rating, AdditionalMaxPowerLevels, AdditionalMaxStaminaLevels,
                       AdditionalMaxIncomeLevels))

}  // namespace common
