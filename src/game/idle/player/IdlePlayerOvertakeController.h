// Which traffic car the idle player's car is overtaking: it reports catching up with it, tells when it is passed
// and whether the car after it asks for a lane switch, and paces the switch over the stretch between the two.
#pragma once

#include "engine/async/Subject.h"
#include "engine/inject/Deps.h"
#include "game/idle/player/IOvertakeTraffic.h"

namespace game::shared {
class PlayerStatsHandler;
}

namespace game::idle {

class IdlePlayerModel;

/// One per Idle scene. It keeps three cars of the main road: the target, the car after it, and the back car (the
/// one overtaken last, or the target itself before the first overtake). It reads the player model as the last
/// physics step left it. Without a target (the traffic gave none), nothing is caught up, overtaken or switched for;
/// without a car after the target, a pass asks for no switch.
///
/// A car's point at t runs from its front (t = 0) to its rear (t = 1); the player's from its rear to its centre,
/// t growing with the speed in the project's `LaneSwitchInterpolationSpeed`. So at low speed the player's rear must
/// pass the target's front, at high speed its centre the target's rear.
class IdlePlayerOvertakeController final {
public:
    using Inject = engine::Deps<IOvertakeTraffic&, shared::PlayerStatsHandler&, IdlePlayerModel&>;

    IdlePlayerOvertakeController(IOvertakeTraffic& npcService, shared::PlayerStatsHandler& stats,
                                 IdlePlayerModel& model);

    /// Each target once, when the player's front passes its centre, whether or not the car is accelerating.
    engine::Subject<IOvertakeCar*> CaughtUpCar;

    /// The target becomes the back car and the traffic gives the next target and the car after it.
    void UpdateHandledCars();
    void CheckForCaughtUpCar();
    /// Once the target is passed: whether the car after it drives in the player's lane, after moving on to the
    /// next target. False while the target is not passed.
    bool ShouldOvertakeFrontCar();
    /// From the back car's point at `speed` to the target's rear, at least 0; 0 before the first overtake.
    float GetDistanceToOvertake(float speed) const;
    /// How much of that stretch the player's point has covered, 0 to 1; 0 before the first overtake.
    float GetCurrentDistancePassedPercent(float speed) const;

    bool HasOvertakenCar() const;
    bool HasCaughtUpOvertakeCar() const;
    bool IsNextCarIsOnSameLaneAsPlayer() const;
    static float InterpolateCarDistance(const IOvertakeCar& car, float t);

    IOvertakeCar* CarToOvertake() const { return _carToOvertake; }
    IOvertakeCar* FrontCar() const { return _frontCar; }
    IOvertakeCar* BackCar() const { return _backCar; }

private:
    float PlayerPoint(float t) const;
    /// The target is the back car: nothing has been overtaken yet.
    bool BeforeFirstOvertake() const { return !_carToOvertake || _backCar == _carToOvertake || !_backCar; }

    IOvertakeTraffic* _npcService;
    shared::PlayerStatsHandler* _stats;
    IdlePlayerModel* _model;
    IOvertakeCar* _carToOvertake = nullptr;
    IOvertakeCar* _frontCar = nullptr;
    IOvertakeCar* _backCar = nullptr;
    bool _alreadyCaughtUpOvertakeCar = false;
};

}  // namespace game::idle
