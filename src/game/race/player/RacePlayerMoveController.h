// Drives the player's race car one physics step at a time: lane and yaw, speed, the road mover, the race model, the
// follow rule behind a rival in the home lane, and the car's sounds, body animation, tire marks and rear lights.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

#include "engine/async/CompositeSubscription.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"
#include "engine/scene/Handle.h"
#include "game/shared/cars/RoadLane.h"

namespace game::shared {
class CarMoveByPointController;
class EntityCar;
class EntityCarAnimator;
class HeadlightsController;
class ICarAnimationStatsProvider;
class PathHandleService;
class PlayerSoundController;
class TireMarksController;
}  // namespace game::shared

namespace game::race {

class IRaceRival;
class RaceNitroController;
class RacePlayerLaneSwitcher;
class RacePlayerModel;
class RacePlayerSpeedController;
class RacePlayerStatsHandler;

/// One per race scene, with a road mover of its own. `Setup` at the race boot, `Initialize` once the road is laid,
/// `StartRace` when the race starts, then `Move` every physics step. The car starts in the right lane, its home. While
/// it is in the right lane within `DistanceToSlowDown` of the rival ahead there it follows that rival at the rival's
/// speed, until it leaves the lane, the gap opens or no rival is ahead. `PassedDistance` counts each step's travel
/// once, also on a step in which the road drops a part behind the car. The car's animator, tire marks and lights are
/// optional. Main thread only.
class RacePlayerMoveController final : public engine::IDisposable {
public:
    using Inject = engine::Deps<std::unique_ptr<shared::CarMoveByPointController>, RacePlayerLaneSwitcher&,
                                RaceNitroController&, RacePlayerSpeedController&, RacePlayerModel&,
                                RacePlayerStatsHandler&, shared::PlayerSoundController&>;

    RacePlayerMoveController(std::unique_ptr<shared::CarMoveByPointController> moveController,
                             RacePlayerLaneSwitcher& laneSwitcher, RaceNitroController& nitroController,
                             RacePlayerSpeedController& speedController, RacePlayerModel& model,
                             RacePlayerStatsHandler& stats, shared::PlayerSoundController& soundController);
    ~RacePlayerMoveController() override;

    /// Keeps the road and the car and takes the car's lights, animator and tire marks.
    void Setup(shared::PathHandleService& pathHandle, shared::EntityCar& car);
    /// Puts the car in the right lane at mover distance `distance` and writes the model.
    void Initialize(std::shared_ptr<const shared::ICarAnimationStatsProvider> animationStats, float distance);
    /// Start speed, nothing passed yet, accelerating.
    void StartRace();
    /// One physics step of `deltaTime` seconds; `closestRightCar` is the rival ahead in the right lane, or null.
    void Move(float deltaTime, const IRaceRival* closestRightCar);
    /// Lane requests; an accepted one caps the speed for a moment.
    void SwitchLaneToLeft();
    void SwitchLaneToRight();
    /// The sideways kick of a hit pushing along `force` (world), `percent` of its full size.
    void ContactWithNPC(const glm::vec3& force, float percent);
    /// The end of the race: the car stops over `time` seconds and the boost is cut.
    void StartSlowDownToStop(float time);
    /// Coasts down to `speed` and cuts the boost.
    void SlowDownToSpeed(float speed);
    void DecreaseSpeed(float mult);
    void StartAcceleration();
    void DecreaseSpeedOnLaneSwitch(float mult);
    void Dispose() override;

    const glm::vec3& Position() const;
    const glm::quat& Rotation() const;
    const glm::vec3& Velocity() const;
    /// Radians per second.
    const glm::vec3& AngularVelocity() const;
    shared::RoadLane Lane() const;
    /// Without nitro.
    float Speed() const;
    bool IsSlowedDown() const { return _isSlowedDown; }
    shared::CarMoveByPointController& Mover() const { return *_moveController; }

private:
    void UpdateMove(float deltaTime);
    void UpdateModel();
    void UpdateFollow(const IRaceRival* closestRightCar);
    void UpdateSoundNAnimation(float deltaTime);
    /// The road shifted every path distance by `pathDelta`.
    void UpdatePathData(float pathDelta);
    void RestartMarksRecord();
    void EnableBackLights(bool on);

    std::unique_ptr<shared::CarMoveByPointController> _moveController;
    RacePlayerLaneSwitcher* _laneSwitcher;
    RaceNitroController* _nitroController;
    RacePlayerSpeedController* _speedController;
    shared::PlayerSoundController* _soundController;
    RacePlayerStatsHandler* _stats;
    RacePlayerModel* _model;
    shared::PathHandleService* _pathHandle = nullptr;
    engine::Handle<shared::EntityCar> _car;
    engine::Handle<shared::HeadlightsController> _headlights;
    engine::Handle<shared::EntityCarAnimator> _animator;
    engine::Handle<shared::TireMarksController> _marks;
    bool _isSlowedDown = false;
    float _lastPassedDistance = 0;  // The mover's path distance when the model last counted the travel.
    engine::CompositeSubscription _subscriptions;
};

}  // namespace game::race
