// The numbers the race reads of the player's car: the race tuning asset joined with the current project's upgraded
// stats, speeds turned into world units per second.
#pragma once

#include "engine/core/Curve.h"
#include "engine/inject/Deps.h"

namespace common {
class IPlayerProgressProvider;
class IStaticDataService;
class RaceLevelConfig;
struct RaceStatsInternalConfig;
}  // namespace common

namespace game::shared {
class PlayerStatsHandler;
}

namespace game::race {

/// Caches nothing: each read goes to the asset and the current project again, so an upgrade bought before the race
/// is always seen. Before the static data has loaded every asset value reads as its default (0). Speeds are world
/// units per second; the asset's `StartSpeed` and `LethalCollisionSpeed` are km/h and are converted here, while its
/// `MaxCollisionSpeed` is already a world speed and is served as authored. Main thread only.
class RacePlayerStatsHandler final {
public:
    using Inject =
        engine::Deps<common::IStaticDataService&, shared::PlayerStatsHandler&, common::IPlayerProgressProvider&>;

    RacePlayerStatsHandler(common::IStaticDataService& staticData, shared::PlayerStatsHandler& stats,
                           common::IPlayerProgressProvider& progress);

    float StartSpeed() const;
    /// The upgraded speed stat.
    float MaxSpeed() const;
    /// World units per second per second towards the upgraded speed: the speed stat times the asset's multiplier.
    float SpeedIncome() const;
    /// The same towards the minimum speed, and the recovery after a hit.
    float SpeedOutcome() const;
    /// World units per second per second that a hit takes away, whatever the speed stat.
    float SpeedDecrease() const;
    /// World units: under this gap to the rival ahead in the right lane the car follows that rival.
    float DistanceToSlowDown() const;
    /// World units, from the current project's race traffic: the rivals read it.
    float DistanceToNPCManeuver() const;
    float MaxCollisionSpeed() const;
    /// Degrees.
    float MaxCollisionAngle() const;
    float LethalCollisionSpeed() const;
    const engine::Curve& CollisionDamagePercent() const;
    /// The level's length; the ratings do not change it.
    static float CalculateRaceLevelLenght(const common::RaceLevelConfig& level, float currentRating,
                                          float neededRating);
    float GetCurrentArmor() const;

private:
    const common::RaceStatsInternalConfig& Config() const;

    common::IStaticDataService* _staticData;
    shared::PlayerStatsHandler* _stats;
    common::IPlayerProgressProvider* _progress;
};

}  // namespace game::race
