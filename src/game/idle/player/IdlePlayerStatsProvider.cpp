/*
 * Combines the project's stats, the bonus state and the static config into the values the idle
 * scene reads. The max-power bonus acts through `MaxSpeed` and so reaches both rates as well,
 * while the minimal and traffic speeds are built on the plain speed stat. Values that need the
 * config go through `Config`, which throws when there is none.
 */
#include "game/idle/player/IdlePlayerStatsProvider.h"

#include <algorithm>
#include <stdexcept>

#include "common/data/staticdata/IStaticDataService.h"
#include "engine/core/Rounding.h"
#include "game/idle/bonuses/IdleBonusEffectProvider.h"
#include "game/shared/stats/PlayerStatsHandler.h"
#include "game/shared/traffic/NPCConstants.h"

namespace game::idle {

IdlePlayerStatsProvider::IdlePlayerStatsProvider(shared::PlayerStatsHandler& statsHandler,
                                                 IdleBonusEffectProvider& bonusEffectProvider,
                                                 common::IStaticDataService& staticDataService)
    : _statsHandler(&statsHandler),
      _bonusEffectProvider(&bonusEffectProvider),
      _staticDataService(&staticDataService) {}

const common::IdleStatsInternalConfig& IdlePlayerStatsProvider::Config() const {
    const common::IdleStatsInternalConfig* config = _staticDataService->IdleStats();
    if (!config) throw std::logic_error("The idle stats config is read before the static data has loaded");
    return *config;
}

float IdlePlayerStatsProvider::MaxSpeed() const {
    const float current = _statsHandler->GetCurrentSpeed();
    if (!_bonusEffectProvider->IsMaxPower()) return current;
    // With a power cap speed of 120 and a speed stat of 130, the bonus leaves the speed at 130.
    return std::max(_statsHandler->GetMaxPowerSpeed(), current);
}

float IdlePlayerStatsProvider::MinSpeed() const {
    return _statsHandler->GetCurrentSpeed() * Config().MinimalSpeedMultiplier;
}

float IdlePlayerStatsProvider::NPCSpeed() const {
    return MinSpeed() * shared::NPCConstants::IdleCarsSpeedMult;
}

// Scaling with the maximum makes the timing independent of how fast the car is: at a steady
// maximum, a multiplier of 0.5 takes it from 0 to that maximum in 2 seconds.
float IdlePlayerStatsProvider::SpeedIncome() const {
    return MaxSpeed() * Config().SpeedIncomeMultiplier;
}

float IdlePlayerStatsProvider::SpeedOutcome() const {
    return MaxSpeed() * Config().SpeedOutcomeMultiplier;
}

float IdlePlayerStatsProvider::StaminaLosePerTick() const {
    // With the bonus on, the config is not read, so a missing one does not throw here.
    return _bonusEffectProvider->IsInfiniteStamina() ? 0.0f : Config().StaminaLosePerTick;
}

float IdlePlayerStatsProvider::StaminaRecoverTime() const {
    return Config().StaminaRecoverTime;
}

const common::FloatRange& IdlePlayerStatsProvider::IncomeDistanceInterval() const {
    return Config().IncomeDistanceInterval;
}

const engine::Curve& IdlePlayerStatsProvider::IncomeDistanceInterpolationCurve() const {
    return Config().IncomeDistanceInterpolationCurve;
}

std::int32_t IdlePlayerStatsProvider::IncomeForPassedDistance() const {
    // The product is made in double, and ties go to the even number: 5 × 1.5 = 7.5 gives 8, while
    // 3 × 1.5 = 4.5 gives 4.
    return engine::RoundHalfToEvenInt(double(_statsHandler->GetCurrentIncome()) *
                                      _bonusEffectProvider->IncomeMultiplier());
}

std::int32_t IdlePlayerStatsProvider::IncomePerOvertake() const {
    return engine::RoundHalfToEvenInt(double(_statsHandler->GetCurrentIncomePerOvertake()) *
                                      _bonusEffectProvider->IncomeMultiplier());
}

}  // namespace game::idle
