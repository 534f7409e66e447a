// The crash: the player's car gives way to its rigid-body copy, which takes over the car's pose, motion and effects,
// takes the last hit's push and tumbles freely while the camera and the race model follow it.
#pragma once

#include <glm/vec3.hpp>

#include "engine/async/CompositeSubscription.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"
#include "engine/scene/Handle.h"

namespace game::shared {
class CarDetailHandleService;
}

namespace game::race {

class IRaceCamera;
class RacePlayerController;
class RacePlayerModel;
class RaceSimulationCar;

/// `Setup` at the race boot prepares the copy, dressed like the car and hidden; `StartSimulateCar` once the car has
/// been destroyed and the road's crash colliders are on. From then until the scene goes the model reports the
/// copy's centre and speed. Main thread only.
class RaceCarSimulationService final : public engine::IDisposable {
public:
    using Inject = engine::Deps<RacePlayerController&, IRaceCamera&, RacePlayerModel&, shared::CarDetailHandleService&>;

    /// The length the push of a hit is cut to (impulse units).
    static constexpr float MaxImpulse = 75;

    RaceCarSimulationService(RacePlayerController& playerController, IRaceCamera& cameraService, RacePlayerModel& model,
                             shared::CarDetailHandleService& detailHandleService);
    ~RaceCarSimulationService() override;

    void Setup(RaceSimulationCar& car);
    void EnableSimulatedCar(bool enable);
    /// `force` is the last hit's push direction (unit length or zero) and `point` its contact point, world.
    void StartSimulateCar(const glm::vec3& force, const glm::vec3& point);
    void Dispose() override;

    /// (−5 × x, y, 3 × z) × 100, cut to `MaxImpulse` when longer.
    static glm::vec3 CrashImpulse(const glm::vec3& force);

private:
    void StartTracking();
    void Track();

    RacePlayerController* _playerController;
    IRaceCamera* _cameraService;
    RacePlayerModel* _model;
    shared::CarDetailHandleService* _detailHandleService;
    engine::Handle<RaceSimulationCar> _playerSimulationCar;
    engine::CompositeSubscription _disposables;
};

}  // namespace game::race
