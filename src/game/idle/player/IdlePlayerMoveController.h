// Drives the idle player's car one physics step at a time: its speed, its lane switches past the traffic, the player
// model, and the car's engine, bark and overheat sounds, body animation, tire marks and rear lights.
#pragma once

#include <memory>

#include "engine/async/CompositeSubscription.h"
#include "engine/async/Stream.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"
#include "engine/scene/Handle.h"
#include "game/shared/cars/RoadLane.h"

namespace common {
class IStaticDataService;
}

namespace game::shared {
class CarMoveByPointController;
class EntityCar;
class EntityCarAnimator;
class HeadlightsController;
class ICarAnimationStatsProvider;
class IdleCarLaneSwitcher;
class PathHandleService;
class PlayerSoundController;
class TireMarksController;
}  // namespace game::shared

namespace game::idle {

class IOvertakeCar;
class IdlePlayerModel;
class IdlePlayerOvertakeController;
class IdlePlayerSpeedController;

/// One per Idle scene, with a car mover of its own. `Setup` with the main road path and the car, `Initialize` once
/// the road is laid, `StartSlowMove` when the loop starts, then `Move` every physics step. The car drives on the left
/// lane at first and changes lanes only to pass a car ahead in its own lane. The car's animator, tire marks and lights
/// are optional.
class IdlePlayerMoveController final : public engine::IDisposable {
public:
    using Inject =
        engine::Deps<IdlePlayerSpeedController&, shared::PlayerSoundController&, IdlePlayerOvertakeController&,
                     IdlePlayerModel&, std::unique_ptr<shared::CarMoveByPointController>, shared::IdleCarLaneSwitcher&,
                     common::IStaticDataService&>;

    IdlePlayerMoveController(IdlePlayerSpeedController& speedController, shared::PlayerSoundController& soundController,
                             IdlePlayerOvertakeController& overtakeController, IdlePlayerModel& model,
                             std::unique_ptr<shared::CarMoveByPointController> moveController,
                             shared::IdleCarLaneSwitcher& laneSwitcher, common::IStaticDataService& staticData);
    ~IdlePlayerMoveController() override;

    /// Each traffic car the player's front has reached, once.
    engine::Stream<IOvertakeCar*> CaughtUpOvertakeCar() const;

    /// Keeps the path and the car and takes the car's animator, tire marks and lights.
    void Setup(shared::PathHandleService& pathHandle, shared::EntityCar& car);
    /// Puts the car on the left lane at `startDistance` and writes the model.
    void Initialize(std::shared_ptr<const shared::ICarAnimationStatsProvider> stats, float startDistance);
    /// Picks the first car to overtake and sets the minimal speed.
    void StartSlowMove();
    /// One physics step of `timeDelta` seconds.
    void Move(float timeDelta);
    void StartAcceleration();
    void StopAcceleration();
    /// Drops the path and speed handlers. Harmless twice.
    void Dispose() override;

    shared::RoadLane Lane() const { return _lane; }
    bool IsBarking() const { return _isBarking; }
    shared::CarMoveByPointController& Mover() const { return *_moveController; }

private:
    void UpdateMove(float timeDelta);
    void UpdateOvertake();
    void UpdateModel();
    void UpdateSoundNAnimation(float timeDelta);
    /// The road was cut behind the car by `pathDelta`: the model is written again with no distance driven.
    void UpdatePathData(float pathDelta);
    void ProcessAccelerationStart();
    void ProcessSlowdownStart();
    void ProcessSlowdownStop();
    void RestartMarksRecord();
    void EnableRearLights(bool on);

    IdlePlayerSpeedController* _speedController;
    shared::PlayerSoundController* _soundController;
    IdlePlayerOvertakeController* _overtakeController;
    IdlePlayerModel* _model;
    std::unique_ptr<shared::CarMoveByPointController> _moveController;
    shared::IdleCarLaneSwitcher* _laneSwitcher;
    common::IStaticDataService* _staticData;
    shared::PathHandleService* _pathHandle = nullptr;
    engine::Handle<shared::EntityCar> _car;
    engine::Handle<shared::EntityCarAnimator> _animator;
    engine::Handle<shared::TireMarksController> _marks;
    engine::Handle<shared::HeadlightsController> _headlights;
    shared::RoadLane _lane = shared::RoadLane::Unknown;
    float _lastPassedDistance = 0;  // The path distance at the last model update.
    bool _isBarking = false;        // Through a slowdown.
    engine::CompositeSubscription _subscriptions;
};

}  // namespace game::idle
