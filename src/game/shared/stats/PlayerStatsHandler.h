// Every number the current car project plays with: power, speed, stamina, income, armour, rating, level caps and
// the price of the next level; and the changes that levels, tunings and loot make to them.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <cstdint>

#include "common/data/configs/StatType.h"
#include "common/data/configs/TuningConfig.h"
#include "common/data/progress/ConfigSequence.h"
#include "common/data/progress/ProjectProgress.h"
#include "engine/async/Subject.h"
#include "engine/inject/Deps.h"
#include "game/shared/stats/StatData.h"

namespace common {
class IAnalyticsReports;
class IPlayerProgressProvider;
}  // namespace common

namespace game::shared {

/// Holds no stat of its own: every call reads the current project afresh, so a project switch changes every result
/// at once. Levels go from 0; a stat at level L is Base + Multiplier × min(L, 40) + MultiplierAfter40Level × (L − 40,
/// when above 40) + the saved bonus. Changes are made in the progress tree in memory; the next save point writes
/// them. Main thread only.
class PlayerStatsHandler final {
public:
    using Inject = engine::Deps<common::IPlayerProgressProvider&, common::IAnalyticsReports&>;

    PlayerStatsHandler(common::IPlayerProgressProvider& progress, common::IAnalyticsReports& analytics);

    /// Raised after every level upgrade, with the stat.
    engine::Subject<common::StatType> OnStatUpgraded;

    float GetCurrentPower();
    float GetCurrentStamina();
    float GetCurrentIncome();
    /// Power × `PowerToSpeedMultiplier`: world units per second.
    float GetCurrentSpeed();
    /// The speed at the current power cap, every level counting `PowerMultiplier` (no split at 40).
    float GetMaxPowerSpeed();
    /// Income × `IncomeForOvertakeMultiplier`, rounded half to even.
    std::int32_t GetCurrentIncomePerOvertake();
    float GetCurrentArmor();
    float GetCurrentHandling();
    /// The saved rating bonus plus the power level.
    float GetCurrentRating();
    float CalculateRatingFor(const common::ProjectProgress& project);

    /// Dollars for the next level: the price series at the current level, rounded to the nearest multiple of 5.
    boost::multiprecision::cpp_int GetCurrentPowerPrice();
    boost::multiprecision::cpp_int GetCurrentStaminaPrice();
    boost::multiprecision::cpp_int GetCurrentIncomePrice();

    /// The level has reached the current cap: the cap before tunings plus the levels bought tunings added.
    bool IsPowerCurrentlyMaxed();
    bool IsStaminaCurrentlyMaxed();
    bool IsIncomeCurrentlyMaxed();
    /// The current cap minus the level; negative when loot took the level above the cap.
    std::int32_t GetMaxPowerUpdateLevel();
    std::int32_t GetMaxStaminaUpdateLevel();
    std::int32_t GetMaxIncomeUpdateLevel();
    /// The level has reached the absolute cap: the cap before tunings plus what every tuning of the project would
    /// add, bought or not.
    bool IsPowerOnMaxLevel();
    bool IsStaminaOnMaxLevel();
    bool IsIncomeOnMaxLevel();
    /// Stamina, then power, then income on their absolute caps, stopping at the first that is not.
    bool IsAllStatsMaxed();
    /// Power, Stamina and Income, each unless on its absolute cap, tested as the walk reaches it; a new walk tests
    /// again.
    common::ConfigSequence<common::StatType> GetAvailableToUpdateStats();
    /// True for Power, Stamina and Income.
    static bool IsStatLevelUpdatable(common::StatType stat);

    /// Adds `level` levels, whatever the caps; reports a new level that is a multiple of ten, then raises
    /// `OnStatUpgraded`. std::invalid_argument "Stat {0} can't be leveled up!" for other stats.
    void UpgradeStatLevel(common::StatType stat, std::int32_t level);
    /// Applies a bought tuning category: its cap raise, then its buff and rating.
    void ProcessTuning(const common::TuningConfig& tuning);
    /// Adds `ratingBuffValue` to the rating, then `value` to the stat's bonus; std::invalid_argument "Unknown stat for
    /// idle upgrade max level {0}" for a stat without one (the rating stays added).
    void BuffStat(common::StatType stat, float value, float ratingBuffValue);

    /// Where the speed, taken to km/h, lies in `LaneSwitchInterpolationSpeed`, clamped to 0..1.
    float GetInterpolateTFromSpeed(float carSpeed);
    float GetLaneTAdjustmentFromSpeed(float carSpeed);

    /// The price before rounding at level `n`: `p0` at 0; `p0` × (m1^t × m2^(n − t)) above the threshold `t`;
    /// `p0` × n when m1 is 1 (to float precision); else `p0` × m1^n. Factors are single precision, applied by
    /// `PriceValidator::Multiply`.
    static boost::multiprecision::cpp_int GetGeometricProgression(const boost::multiprecision::cpp_int& p0, float m1,
                                                                  float m2, std::int32_t n, std::int32_t threshold);
    /// The one-multiplier form: `p0` at 0, `p0` × n when m is 1, else `p0` × m^n.
    static boost::multiprecision::cpp_int GetGeometricProgression(const boost::multiprecision::cpp_int& p0, float m,
                                                                  std::int32_t n);

private:
    StatData& Data();
    std::int32_t AbsoluteCap(common::StatType stat, std::int32_t capWithoutTuning);

    common::IPlayerProgressProvider* _progress;
    common::IAnalyticsReports* _analytics;
    StatData _data;
};

}  // namespace game::shared
