// The idle speeds, rates and income amounts of the current car project, with the rewarded bonuses that are on.
#pragma once

#include <cstdint>

#include "common/extra/FloatRange.h"
#include "engine/core/Curve.h"
#include "engine/inject/Deps.h"

namespace common {
class IStaticDataService;
struct IdleStatsInternalConfig;
}  // namespace common

namespace game::shared {
class PlayerStatsHandler;
}

namespace game::idle {

class IdleBonusEffectProvider;

/// Keeps nothing: every value is worked out when read, so an upgrade or a bonus counts from the next read. Speeds are
/// world units per second, rates world units per second per second. The static data must have loaded.
class IdlePlayerStatsProvider final {
public:
    using Inject = engine::Deps<shared::PlayerStatsHandler&, IdleBonusEffectProvider&, common::IStaticDataService&>;

    IdlePlayerStatsProvider(shared::PlayerStatsHandler& statsHandler, IdleBonusEffectProvider& bonusEffectProvider,
                            common::IStaticDataService& staticDataService);

    /// The speed stat; while the max-power bonus is on, the speed of the power cap, but never below the speed stat
    /// (a level that loot took above the cap, or the split of the levels above 40, can make the stat the faster).
    float MaxSpeed() const;
    /// The speed stat's share `MinimalSpeedMultiplier`: the max-power bonus does not raise it.
    float MinSpeed() const;
    /// The main-road traffic's speed: `MinSpeed` × `NPCConstants::IdleCarsSpeedMult`.
    float NPCSpeed() const;
    float SpeedIncome() const;   ///< The acceleration: `MaxSpeed` × `SpeedIncomeMultiplier`.
    float SpeedOutcome() const;  ///< The deceleration: `MaxSpeed` × `SpeedOutcomeMultiplier`.
    /// Stamina lost per physics step while accelerating; 0 while the infinite-stamina bonus is on.
    float StaminaLosePerTick() const;
    float StaminaRecoverTime() const;  ///< Seconds to refill from empty.
    /// World units between distance payments, from `Max` at the minimal speed to `Min` at the maximal one.
    const common::FloatRange& IncomeDistanceInterval() const;
    const engine::Curve& IncomeDistanceInterpolationCurve() const;
    /// Dollars per distance interval: the income stat × the bonus multiplier, rounded half to even.
    std::int32_t IncomeForPassedDistance() const;
    /// Dollars per overtaken car: the overtake income × the bonus multiplier, rounded half to even.
    std::int32_t IncomePerOvertake() const;

private:
    const common::IdleStatsInternalConfig& Config() const;

    shared::PlayerStatsHandler* _statsHandler;
    IdleBonusEffectProvider* _bonusEffectProvider;
    common::IStaticDataService* _staticDataService;
};

}  // namespace game::idle
