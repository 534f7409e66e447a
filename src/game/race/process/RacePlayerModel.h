// The live state of the player in the current race: health, time left, distance covered, speed, lane, where the car
// is on the road, and the checkpoints still to pass.
#pragma once

#include <glm/vec3.hpp>

#include <deque>

#include "common/data/configs/RaceLevelConfig.h"
#include "engine/async/ReactiveProperty.h"
#include "engine/inject/LifecycleHooks.h"
#include "engine/scene/Handle.h"
#include "game/shared/cars/RoadLane.h"

namespace engine {
class Node;
}

namespace game::race {

/// One per race scene, read and written directly by the race's parts. Distances are world units; `PathDistance`,
/// `DistanceFront` and `DistanceBack` are along the road path and shift with it, `PassedDistance` counts from the
/// start. Main thread only.
class RacePlayerModel final : public engine::IDisposable {
public:
    /// Written every step: the car's centre, then after a crash the wreck's.
    glm::vec3 CenterPosition{0};
    /// The speed the car drives at, nitro included; after a crash the wreck's speed.
    engine::ReactiveProperty<float> Speed{0.0f};
    engine::Handle<engine::Node> CameraFocusPoint;
    engine::ReactiveProperty<float> TimeLeft{0.0f};  ///< Seconds.
    engine::ReactiveProperty<float> CurrentHealth{0.0f};
    /// `CurrentHealth` ÷ `MaxHealth`, from `Setup` on; 0 for a maximum of 0.
    engine::ReadOnlyReactiveProperty<float> HealthPercent{0.0f};
    float MaxHealth = 0;
    engine::ReactiveProperty<float> PassedDistance{0.0f};
    /// `PassedDistance` ÷ `DistanceToPass`, from `Setup` on; 1 for a length of 0 or less.
    engine::ReadOnlyReactiveProperty<float> PassedDistancePercent{0.0f};
    /// The checkpoints ahead, nearest first.
    std::deque<common::RaceCheckPointData> CheckPoints;
    float DistanceToPass = 0;
    float PathDistance = 0;
    float DistanceFront = 0;
    float DistanceBack = 0;
    shared::RoadLane Lane = shared::RoadLane::Unknown;

    /// Full `health`, the level's clock and length, and its checkpoints before the finish in distance order (equal
    /// distances in list order); one at or beyond the finish is left out with a warning.
    void Setup(float health, const common::RaceLevelConfig& level);
    /// Ends the watchers of the time, the health and the health share.
    void Dispose() override;
};

}  // namespace game::race
