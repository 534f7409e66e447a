// The player's lane changes: a request takes effect after a short hold, the car glides across at a speed that falls
// as it goes faster, overshoots a little and settles, and turns its nose into the move; a hit kicks it sideways.
#pragma once

#include <glm/vec3.hpp>

#include "engine/async/TweenHandle.h"
#include "engine/core/Lifetime.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"
#include "game/shared/cars/RoadLane.h"

namespace common {
class IStaticDataService;
struct RaceStatsInternalConfig;
}  // namespace common

namespace game::shared {
class PlayerStatsHandler;
}

namespace game::race {

/// The road's lane centres lie 1.5 left and right of its centre line. `Update` once a physics step gives the car's
/// lateral offset (`SwitchDistance`, world units, + to the right) and its extra yaw (`LaneRotation`, degrees); the
/// glide, the kick and the yaw swing move only in `Update`, so they stand still while the race does not tick; the
/// hold before a switch runs on unscaled time. Kicks of 0 and rates of 0 in the asset start nothing, so the outputs
/// stay finite. Main thread only.
class RacePlayerLaneSwitcher final : public engine::ITickable {
public:
    using Inject = engine::Deps<common::IStaticDataService&, shared::PlayerStatsHandler&>;

    static constexpr float MinSwitchDistance = -1.5f;  ///< The left lane's centre.
    static constexpr float MaxSwitchDistance = 1.5f;   ///< The right lane's centre.
    static constexpr float LaneTotalDistance = MaxSwitchDistance - MinSwitchDistance;

    RacePlayerLaneSwitcher(common::IStaticDataService& staticData, shared::PlayerStatsHandler& stats);
    ~RacePlayerLaneSwitcher() override;

    /// Puts the car on `lane` at once, nothing moving. std::invalid_argument "Unknown road line!" for a lane other
    /// than Left or Right.
    void Setup(shared::RoadLane lane);
    /// A request for `lane`: for the lane the car is in or going to, it cancels a pending switch and is refused;
    /// otherwise the switch starts after the hold and the request is accepted.
    bool TryToLaneSwitch(shared::RoadLane lane);
    /// Starts the glide to `lane` at once.
    void SwitchLine(shared::RoadLane lane);
    /// A sideways kick of `kick` world units (+ to the right) with a yaw swing out and back.
    void CollideWithPhysic(float kick);
    /// One physics step of `deltaTime` seconds at `speed` (world units per second, nitro included).
    void Update(float deltaTime, float speed);
    /// Sets the lane and the target without moving.
    void UpdateLaneData(shared::RoadLane lane);
    void Tick() override {}

    float SwitchDistance = 0;
    /// Only the yaw (y) is ever non-zero.
    glm::vec3 LaneRotation{0};
    /// The lane the car is in or gliding to; it changes when a glide starts, not when it is requested.
    shared::RoadLane Lane = shared::RoadLane::Unknown;

    bool IsSwitching() const { return _moveTween.IsActive(); }
    bool HasPendingSwitch() const { return _thresholdTween.IsActive(); }

private:
    void Move(float deltaTime);
    void Rotate(float deltaTime);
    const common::RaceStatsInternalConfig& Config() const;

    common::IStaticDataService* _staticData;
    shared::PlayerStatsHandler* _stats;
    const common::RaceStatsInternalConfig* _config = nullptr;  // Lives as long as the static data.
    float _laneSwitchPositionX = MaxSwitchDistance;
    float _laneSwitchTargetPositionX = MaxSwitchDistance;
    float _laneSwitchOffsetX = 0;        // The overshoot, following sign × its target.
    float _laneSwitchTargetOffsetX = 0;  // The overshoot's size, damped back to 0.
    float _laneSwitchSign = 1;
    engine::TweenHandle _moveTween;
    engine::TweenHandle _physicTween;
    engine::TweenHandle _physicRotationTween;
    engine::TweenHandle _thresholdTween;
    float _laneSwitchVelocity = 0;
    float _lastLaneSwitchPos = MaxSwitchDistance;
    float _physicPositionX = 0;
    float _physicRotation = 0;  // Degrees.
    float _physicTargetOffsetX = 0;
    float _localRotation = 0;  // Degrees.
    float _speedT = 0;
    float _rotationVel = 0;
    float _physicVel = 0;
    float _distanceT = 0;
    engine::Lifetime _life;  // Owns the tweens, which write the fields above.
};

}  // namespace game::race
