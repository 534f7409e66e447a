// The idle player car's live state: stamina, speed and where the car is on the road, which the movement writes every
// physics step and the HUD, income, stamina, chests, traffic and camera read.
#pragma once

#include <glm/vec3.hpp>

#include "engine/async/ReactiveProperty.h"
#include "engine/scene/Handle.h"
#include "game/shared/cars/RoadLane.h"

namespace engine {
class Node;
}

namespace game::idle {

/// One per Idle scene, made by IdlePlayerModelFactory. Distances are world units along the main road path, speeds
/// world units per second. The move controller writes everything but the stamina inside its physics step, once when
/// the car is placed and again whenever the road is cut behind the car; after such a cut the two per-step distances
/// read 0 until the next step. Main thread only.
class IdlePlayerModel final {
public:
    IdlePlayerModel(float stamina, float speed) : Stamina(stamina), Speed(speed) {}

    /// In the units of the stamina stat; written by the stamina service.
    engine::ReactiveProperty<float> Stamina;
    /// The car's effective speed: its base speed with the lane-switch boost.
    engine::ReactiveProperty<float> Speed;
    /// Stamina over the stamina stat, 0 to 1.
    engine::ReactiveProperty<float> StaminaPercent{1.0f};
    glm::vec3 Position{0.0f};
    /// The node the cameras follow; set once when the car is placed.
    engine::Handle<engine::Node> CameraFocusPoint;
    /// The lane the car is in, or switching to.
    shared::RoadLane Lane = shared::RoadLane::Unknown;
    /// Of the car's length centre, front and rear.
    float PathDistance = 0;
    float DistanceFront = 0;
    float DistanceBack = 0;
    /// The distance driven in the last physics step (overwritten every step, not added up). The income service
    /// sets it to 0 once it has taken it.
    float PassedDistanceForIncomeAdd = 0;
    float PassedChestDistance = 0;

    bool IsStaminaEmpty() const { return Stamina.Value() <= 0; }
};

}  // namespace game::idle
