// The stat curves and level prices of one car project, and its idle distance chests.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/multiprecision/cpp_int.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/data/configs/LootBoxData.h"
#include "common/extra/FloatRange.h"

namespace common {

/// A stat at level L is Base + Multiplier × min(L, 40) + MultiplierAfter40Level × (L − 40 above 40) + the saved
/// bonus. The price of the next level grows from the base price by the price multipliers (see `PlayerStatsHandler`).
class PlayerStatsConfig final {
public:
    /// Speed in km/h over which the lane-switch parameter runs from 0 to 1.
    FloatRange LaneSwitchInterpolationSpeed;
    /// Largest reduction of the idle lane-switch parameter.
    float LaneSwitchTMaxDecrease = 0;
    /// World units per second of speed per unit of power.
    float PowerToSpeedMultiplier = 0;
    /// Overtake income per unit of income.
    float IncomeForOvertakeMultiplier = 0;
    float BasePower = 1;
    float BaseStamina = 5;
    float BaseIncome = 4;
    float BaseArmor = 10;
    float BaseHandling = 1;
    float StaminaMultiplier = 0;
    float PowerMultiplier = 0;
    float IncomeMultiplier = 0;
    std::int32_t MaxPowerLevelWithoutTuning = 0;
    std::int32_t MaxIncomeLevelWithoutTuning = 0;
    std::int32_t MaxStaminaLevelWithoutTuning = 0;
    float PowerPriceMultiplier = 0;
    float IncomePriceMultiplier = 0;
    float StaminaPriceMultiplier = 0;
    float StaminaMultiplierAfter40Level = 0;
    float PowerMultiplierAfter40Level = 0;
    float IncomeMultiplierAfter40Level = 0;
    float StaminaPriceMultiplierAfter40Level = 0;
    float PowerPriceMultiplierAfter40Level = 0;
    float IncomePriceMultiplierAfter40Level = 0;

    /// Dollars for level 0 to 1, parsed on every read; std::invalid_argument when the text is not a decimal integer.
    boost::multiprecision::cpp_int BasePowerPrice() const;
    boost::multiprecision::cpp_int BaseIncomePrice() const;
    boost::multiprecision::cpp_int BaseStaminaPrice() const;
    /// Chest k (from 0) is offered after `ChestOpenedCount` reaches k; none once the list is used up.
    std::span<const IdleLootBoxConfig> IdleDistanceBoxes() const { return _idleDistanceBoxes; }

private:
    std::string _basePowerPrice = "0";
    std::string _baseIncomePrice = "0";
    std::string _baseStaminaPrice = "0";
    std::vector<IdleLootBoxConfig> _idleDistanceBoxes;

    BOOST_DESCRIBE_CLASS(PlayerStatsConfig, (),
                         (LaneSwitchInterpolationSpeed, LaneSwitchTMaxDecrease, PowerToSpeedMultiplier,
                          IncomeForOvertakeMultiplier, BasePower, BaseStamina, BaseIncome, BaseArmor, BaseHandling,
                          StaminaMultiplier, PowerMultiplier, IncomeMultiplier, MaxPowerLevelWithoutTuning,
                          MaxIncomeLevelWithoutTuning, MaxStaminaLevelWithoutTuning, PowerPriceMultiplier,
                          IncomePriceMultiplier, StaminaPriceMultiplier, StaminaMultiplierAfter40Level,
                          PowerMultiplierAfter40Level, IncomeMultiplierAfter40Level, StaminaPriceMultiplierAfter40Level,
                          PowerPriceMultiplierAfter40Level, IncomePriceMultiplierAfter40Level),
                         (), (_basePowerPrice, _baseIncomePrice, _baseStaminaPrice, _idleDistanceBoxes))
};

}  // namespace common
