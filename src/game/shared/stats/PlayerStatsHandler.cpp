/*
 * Computes the current project's stats, caps and upgrade prices from its config and saved
 * progress, and writes level-ups, tunings and buffs back into that progress. Data() points `_data`
 * at the current config and progress, and the getters build on it: levelled stats go through
 * LevelValue, prices through NextLevelPrice. Caps come in two kinds, one counting the levels
 * already added to the progress and one counting every tuning in the config. Methods that read
 * `_data` directly rely on a getter called just before to have refreshed it.
 */
#include "game/shared/stats/PlayerStatsHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/platform/analytics/IAnalyticsReports.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Rounding.h"
#include "game/shared/formatting/PriceValidator.h"
#include "game/shared/formatting/WorldUnitValidator.h"

namespace game::shared {

using boost::multiprecision::cpp_int;
using common::StatType;

namespace {

// Shared by the stat formula and the price series, so changing it moves the break in both. Level
// 40 itself still belongs to the first multiplier.
constexpr std::int32_t LevelsBeforeSecondMultiplier = 40;
const cpp_int PriceStep = 5;

// With base 10, multipliers 2 and 3, level 45 and a bonus of 5, this is 10 + 2 × 40 + 3 × 5 + 5 =
// 110. The bonus is added last and is not scaled by the level.
float LevelValue(float base, float multiplier, float multiplierAfter40, std::int32_t level, float additional) {
    const float above =
        level > LevelsBeforeSecondMultiplier ? multiplierAfter40 * float(level - LevelsBeforeSecondMultiplier) : 0.0f;
    return base + multiplier * float(std::min(level, LevelsBeforeSecondMultiplier)) + above + additional;
}

/// Equal to 1 as closely as a float can tell.
bool IsOne(float multiplier) {
    // For multipliers near 1 the tolerance is about 1e-6, several float steps wide, so 1.0000005
    // still counts as 1 and takes the linear price branch.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(multiplier), 1.0f), std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(multiplier - 1.0f) < tolerance;
}

// The power is taken in double and narrowed once at the end, so rounding to float doesn't build up
// with the exponent.
float Power(float base, std::int32_t exponent) {
    return float(std::pow(double(base), double(exponent)));
}

// The level passed in is the one already reached, so level 0 pays the base price, rounded. With a
// base of 100 and a multiplier of 1.1, level 2 gives about 121, which rounds to 120.
cpp_int NextLevelPrice(const cpp_int& basePrice, float multiplier, float multiplierAfter40, std::int32_t level) {
    const cpp_int series = PlayerStatsHandler::GetGeometricProgression(basePrice, multiplier, multiplierAfter40, level,
                                                                       LevelsBeforeSecondMultiplier);
    return PriceValidator::RoundToNearest(series, PriceStep);
}

}  // namespace

PlayerStatsHandler::PlayerStatsHandler(common::IPlayerProgressProvider& progress, common::IAnalyticsReports& analytics)
    : _progress(&progress), _analytics(&analytics) {}

// Both pointers are set anew on each call because the current project can change between calls.
// The result refers to the one `_data` member, so a later call also changes what an earlier
// reference shows; don't keep it across a project switch.
StatData& PlayerStatsHandler::Data() {
    _data.Config = &_progress->GetCurrentProjectConfig().Stats;
    _data.Progress = &_progress->GetCurrentUpgradeProgress();
    return _data;
}

float PlayerStatsHandler::GetCurrentPower() {
    const StatData& data = Data();
    return LevelValue(data.Config->BasePower, data.Config->PowerMultiplier, data.Config->PowerMultiplierAfter40Level,
                      data.Progress->PowerLevel, data.Progress->AdditionalPower);
}

float PlayerStatsHandler::GetCurrentStamina() {
    const StatData& data = Data();
    return LevelValue(data.Config->BaseStamina, data.Config->StaminaMultiplier,
                      data.Config->StaminaMultiplierAfter40Level, data.Progress->StaminaLevel,
                      data.Progress->AdditionalStamina);
}

float PlayerStatsHandler::GetCurrentIncome() {
    const StatData& data = Data();
    return LevelValue(data.Config->BaseIncome, data.Config->IncomeMultiplier, data.Config->IncomeMultiplierAfter40Level,
                      data.Progress->IncomeLevel, data.Progress->AdditionalIncome);
}

float PlayerStatsHandler::GetCurrentSpeed() {
    const float power = GetCurrentPower();
    // GetCurrentPower has just refreshed `_data`. It is called in its own statement because C++
    // doesn't fix the order in which the operands of a product are evaluated, and `_data.Config`
    // must be read after the refresh.
    return power * _data.Config->PowerToSpeedMultiplier;
}

float PlayerStatsHandler::GetMaxPowerSpeed() {
    const StatData& data = Data();
    // The levels come from the cap, not from the level reached: a cap of 30 with 10 levels added
    // by tunings counts 40, even for a car still at level 5.
    const std::int32_t cap = data.Config->MaxPowerLevelWithoutTuning + data.Progress->AdditionalMaxPowerLevels;
    return (data.Progress->AdditionalPower + data.Config->BasePower + data.Config->PowerMultiplier * float(cap)) *
           data.Config->PowerToSpeedMultiplier;
}

std::int32_t PlayerStatsHandler::GetCurrentIncomePerOvertake() {
    const float income = GetCurrentIncome();
    const float perOvertake = income * _data.Config->IncomeForOvertakeMultiplier;
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return engine::RoundHalfToEvenInt(perOvertake);
}

float PlayerStatsHandler::GetCurrentArmor() {
    const StatData& data = Data();
    return data.Config->BaseArmor + data.Progress->Armor;
}

float PlayerStatsHandler::GetCurrentHandling() {
    const StatData& data = Data();
    return data.Config->BaseHandling + data.Progress->Handling;
}

float PlayerStatsHandler::GetCurrentRating() {
    const StatData& data = Data();
    // The power level is added on reading and not stored in `Rating`, so each power level gained
    // is worth one point without a write to the rating.
    return data.Progress->Rating + float(data.Progress->PowerLevel);
}

// Works on the project it is given and leaves `_data` alone, so it also suits projects that aren't
// current. The sum must stay the same as in GetCurrentRating for the two to be comparable.
float PlayerStatsHandler::CalculateRatingFor(const common::ProjectProgress& project) {
    const common::UpgradeProgress& upgrade = project.UpgradeProgress.value();
    return upgrade.Rating + float(upgrade.PowerLevel);
}

cpp_int PlayerStatsHandler::GetCurrentPowerPrice() {
    const StatData& data = Data();
    return NextLevelPrice(data.Config->BasePowerPrice(), data.Config->PowerPriceMultiplier,
                          data.Config->PowerPriceMultiplierAfter40Level, data.Progress->PowerLevel);
}

cpp_int PlayerStatsHandler::GetCurrentStaminaPrice() {
    const StatData& data = Data();
    return NextLevelPrice(data.Config->BaseStaminaPrice(), data.Config->StaminaPriceMultiplier,
                          data.Config->StaminaPriceMultiplierAfter40Level, data.Progress->StaminaLevel);
}

cpp_int PlayerStatsHandler::GetCurrentIncomePrice() {
    const StatData& data = Data();
    return NextLevelPrice(data.Config->BaseIncomePrice(), data.Config->IncomePriceMultiplier,
                          data.Config->IncomePriceMultiplierAfter40Level, data.Progress->IncomeLevel);
}

// With a cap of 30, 10 levels added by tunings and level 25, 15 upgrades are left.
std::int32_t PlayerStatsHandler::GetMaxPowerUpdateLevel() {
    const StatData& data = Data();
    return data.Config->MaxPowerLevelWithoutTuning + data.Progress->AdditionalMaxPowerLevels -
           data.Progress->PowerLevel;
}

std::int32_t PlayerStatsHandler::GetMaxStaminaUpdateLevel() {
    const StatData& data = Data();
    return data.Config->MaxStaminaLevelWithoutTuning + data.Progress->AdditionalMaxStaminaLevels -
           data.Progress->StaminaLevel;
}

std::int32_t PlayerStatsHandler::GetMaxIncomeUpdateLevel() {
    const StatData& data = Data();
    return data.Config->MaxIncomeLevelWithoutTuning + data.Progress->AdditionalMaxIncomeLevels -
           data.Progress->IncomeLevel;
}

bool PlayerStatsHandler::IsPowerCurrentlyMaxed() {
    // Upgrades don't check the cap, so the difference can pass below zero; a test for exactly 0
    // would report such a stat as not maxed.
    return GetMaxPowerUpdateLevel() <= 0;
}

bool PlayerStatsHandler::IsStaminaCurrentlyMaxed() {
    return GetMaxStaminaUpdateLevel() <= 0;
}

bool PlayerStatsHandler::IsIncomeCurrentlyMaxed() {
    return GetMaxIncomeUpdateLevel() <= 0;
}

// Sums over the config's tunings, not the saved progress, so the result doesn't change as tunings
// are bought. A cap of 30 with two Power tunings of 10 each gives 50 for Power; tunings for other
// stats are passed over.
std::int32_t PlayerStatsHandler::AbsoluteCap(StatType stat, std::int32_t capWithoutTuning) {
    std::int32_t cap = capWithoutTuning;
    for (const common::TuningConfig& tuning : _progress->GetCurrentProjectConfig().Tunings)
        if (tuning.UnlockLevelsStatType == stat) cap += tuning.UnlockLevelsCount;
    return cap;
}

// Differs from IsPowerCurrentlyMaxed while a cap-raising tuning is still unbought: with a cap of
// 30, one tuning of 10 bought and another not, level 40 is currently maxed, but the absolute cap
// is 50.
bool PlayerStatsHandler::IsPowerOnMaxLevel() {
    const StatData& data = Data();
    const std::int32_t level = data.Progress->PowerLevel;
    return level >= AbsoluteCap(StatType::Power, data.Config->MaxPowerLevelWithoutTuning);
}

bool PlayerStatsHandler::IsStaminaOnMaxLevel() {
    const StatData& data = Data();
    const std::int32_t level = data.Progress->StaminaLevel;
    return level >= AbsoluteCap(StatType::Stamina, data.Config->MaxStaminaLevelWithoutTuning);
}

bool PlayerStatsHandler::IsIncomeOnMaxLevel() {
    const StatData& data = Data();
    const std::int32_t level = data.Progress->IncomeLevel;
    return level >= AbsoluteCap(StatType::Income, data.Config->MaxIncomeLevelWithoutTuning);
}

bool PlayerStatsHandler::IsAllStatsMaxed() {
    return IsStaminaOnMaxLevel() && IsPowerOnMaxLevel() && IsIncomeOnMaxLevel();
}

common::ConfigSequence<StatType> PlayerStatsHandler::GetAvailableToUpdateStats() {
    // The outer lambda runs once per walk and returns a fresh generator whose `step` starts at 0.
    // Both capture `this`, so the sequence must not be walked after the handler is gone.
    return common::ConfigSequence<StatType>([this] {
        return [this, step = 0]() mutable -> std::optional<StatType> {
            while (step < 3) {
                // The step advances before the test, so the next pull resumes with the following
                // stat. A maxed stat breaks out of the switch and the loop tries the next one
                // within the same pull.
                switch (step++) {
                    case 0:
                        if (!IsPowerOnMaxLevel()) return StatType::Power;
                        break;
                    case 1:
                        if (!IsStaminaOnMaxLevel()) return StatType::Stamina;
                        break;
                    default:
                        if (!IsIncomeOnMaxLevel()) return StatType::Income;
                        break;
                }
            }
            // Once all three steps are used up, every further pull ends here as well.
            return std::nullopt;
        };
    });
}

bool PlayerStatsHandler::IsStatLevelUpdatable(StatType stat) {
    return stat == StatType::Power || stat == StatType::Stamina || stat == StatType::Income;
}

void PlayerStatsHandler::UpgradeStatLevel(StatType stat, std::int32_t level) {
    // The check must come first, because the selection below treats whatever is neither Power nor
    // Stamina as Income.
    if (!IsStatLevelUpdatable(stat))
        throw std::invalid_argument(fmt::format("Stat {} can't be leveled up!", engine::EnumName(stat)));
    common::UpgradeProgress& progress = *Data().Progress;
    // A reference into the progress itself, so the addition below changes the saved level and not
    // a copy.
    std::int32_t& saved = stat == StatType::Power     ? progress.PowerLevel
                          : stat == StatType::Stamina ? progress.StaminaLevel
                                                      : progress.IncomeLevel;
    saved += level;
    // Only the level landed on is tested: from 9, adding 1 reports 10, while from 8, adding 5
    // lands on 13 and reports nothing.
    if (saved % 10 == 0) _analytics->SendUpgradeAnalytics(stat, saved, _progress->GetCurrentCarModel());
    // Raised last, so listeners that query the handler already see the new level.
    OnStatUpgraded.OnNext(stat);
}

void PlayerStatsHandler::ProcessTuning(const common::TuningConfig& tuning) {
    common::UpgradeProgress& progress = *Data().Progress;
    // Raises the caps behind the "currently maxed" tests by the same counts that AbsoluteCap sums
    // from the config. A stat without levels leaves all three caps as they are.
    switch (tuning.UnlockLevelsStatType) {
        case StatType::Power:
            progress.AdditionalMaxPowerLevels += tuning.UnlockLevelsCount;
            break;
        case StatType::Stamina:
            progress.AdditionalMaxStaminaLevels += tuning.UnlockLevelsCount;
            break;
        case StatType::Income:
            progress.AdditionalMaxIncomeLevels += tuning.UnlockLevelsCount;
            break;
        default:
            break;
    }
    // BuffStat throws for None, so a tuning that only raises a cap must skip it. The rating is
    // added inside BuffStat, so it comes only with a buff.
    if (tuning.BuffStatType != StatType::None)
        BuffStat(tuning.BuffStatType, tuning.ImmediateBuffValue, tuning.RatingAddValue);
}

// Bonuses pile up over calls and enter the stat as flat amounts. Handling and Armor have no level,
// so these fields are all that the progress adds to their base values.
void PlayerStatsHandler::BuffStat(StatType stat, float value, float ratingBuffValue) {
    common::UpgradeProgress& progress = *Data().Progress;
    progress.Rating += ratingBuffValue;
    switch (stat) {
        case StatType::Power:
            progress.AdditionalPower += value;
            break;
        case StatType::Stamina:
            progress.AdditionalStamina += value;
            break;
        case StatType::Handling:
            progress.Handling += value;
            break;
        case StatType::Armor:
            progress.Armor += value;
            break;
        case StatType::Income:
            progress.AdditionalIncome += value;
            break;
        default:
            throw std::invalid_argument(
                fmt::format("Unknown stat for idle upgrade max level {}", engine::EnumName(stat)));
    }
}

float PlayerStatsHandler::GetInterpolateTFromSpeed(float carSpeed) {
    return Data().Config->LaneSwitchInterpolationSpeed.InverseLerp(WorldUnitValidator::ToKMPHSpeed(carSpeed));
}

float PlayerStatsHandler::GetLaneTAdjustmentFromSpeed(float carSpeed) {
    const float t = GetInterpolateTFromSpeed(carSpeed);
    // The call above has refreshed `_data`. A speed halfway through the range gives t = 0.5, so a
    // maximum decrease of 0.4 yields 0.2.
    return t * _data.Config->LaneSwitchTMaxDecrease;
}

cpp_int PlayerStatsHandler::GetGeometricProgression(const cpp_int& p0, float m1, float m2, std::int32_t n,
                                                    std::int32_t threshold) {
    // Level 0 returns the base price untouched, without a pass through float; the linear branch
    // below would make it 0.
    if (n == 0) return p0;
    if (n > threshold) return PriceValidator::Multiply(p0, Power(m1, threshold) * Power(m2, n - threshold));
    // With a multiplier of 1 the price grows by `p0` per level instead of standing still, in exact
    // integer arithmetic: for `p0` = 50, levels 0 and 1 both give 50 and level 2 gives 100.
    if (IsOne(m1)) return p0 * n;
    return PriceValidator::Multiply(p0, Power(m1, n));
}

// Has no threshold, so a multiplier of 1 stays linear at every level above 0.
cpp_int PlayerStatsHandler::GetGeometricProgression(const cpp_int& p0, float m, std::int32_t n) {
    if (n == 0) return p0;
    if (IsOne(m)) return p0 * n;
    return PriceValidator::Multiply(p0, Power(m, n));
}

}  // namespace game::shared
