/*
 * Answers each query by reading the tuning asset, the upgraded stats or the race progress at the
 * time of the call, so the callers hold no copies that must be refreshed. Asset values go through
 * `Config`, which also covers the time before the asset is there.
 */
#include "game/race/player/RacePlayerStatsHandler.h"

#include "common/data/configs/RaceLevelConfig.h"
#include "common/data/configs/RaceStatsInternalConfig.h"
#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/data/staticdata/IStaticDataService.h"
#include "game/shared/formatting/WorldUnitValidator.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::race {

using shared::WorldUnitValidator;

RacePlayerStatsHandler::RacePlayerStatsHandler(common::IStaticDataService& staticData,
                                               shared::PlayerStatsHandler& stats,
                                               common::IPlayerProgressProvider& progress)
    : _staticData(&staticData), _stats(&stats), _progress(&progress) {}

// The fallback is a function-local static, so the returned reference stays valid after the call.
// The asset is looked up again each time, so the first call after loading already gets the real
// values.
const common::RaceStatsInternalConfig& RacePlayerStatsHandler::Config() const {
    static const common::RaceStatsInternalConfig unloaded;
    const common::RaceStatsInternalConfig* config = _staticData->RaceStats();
    return config ? *config : unloaded;
}

float RacePlayerStatsHandler::StartSpeed() const {
    return WorldUnitValidator::ToUnitSpeedFromKM(Config().StartSpeed);
}

float RacePlayerStatsHandler::MaxSpeed() const {
    return _stats->GetCurrentSpeed();
}

// Scaling by the speed stat makes the time from standstill to top speed independent of upgrades:
// with a multiplier of 0.2, a top speed of 50 gives a rate of 10 and takes 5 seconds, and so does
// any other.
float RacePlayerStatsHandler::SpeedIncome() const {
    return _stats->GetCurrentSpeed() * Config().SpeedIncomeMultiplier;
}

float RacePlayerStatsHandler::SpeedOutcome() const {
    return _stats->GetCurrentSpeed() * Config().SpeedOutcomeMultiplier;
}

float RacePlayerStatsHandler::SpeedDecrease() const {
    return Config().SpeedDecreaseMultiplier;
}

float RacePlayerStatsHandler::DistanceToSlowDown() const {
    return Config().DistanceToSlowDown;
}

float RacePlayerStatsHandler::DistanceToNPCManeuver() const {
    return _progress->GetCurrentRaceSceneData().Traffic.DistanceToNPCManeuver;
}

// Must stay in the same unit as the player's `Speed`, since the move controller takes the share of
// one in the other.
float RacePlayerStatsHandler::MaxCollisionSpeed() const {
    return Config().MaxCollisionSpeed;
}

float RacePlayerStatsHandler::MaxCollisionAngle() const {
    return Config().MaxCollisionAngle;
}

float RacePlayerStatsHandler::LethalCollisionSpeed() const {
    return WorldUnitValidator::ToUnitSpeedFromKM(Config().LethalCollisionSpeed);
}

// Returns a reference into the asset or the fallback, so one taken before loading keeps showing
// the default curve.
const engine::Curve& RacePlayerStatsHandler::CollisionDamagePercent() const {
    return Config().CollisionDamagePercent;
}

float RacePlayerStatsHandler::CalculateRaceLevelLenght(const common::RaceLevelConfig& level, float, float) {
    return level.BaseDistanceToComplete;
}

float RacePlayerStatsHandler::GetCurrentArmor() const {
    return _stats->GetCurrentArmor();
}

}  // namespace game::race
