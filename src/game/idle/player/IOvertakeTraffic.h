// The main-road traffic as the player's car sees it while overtaking: the cars ahead, their ends along the road, the
// lane each drives in, and what an overtake shows on a car.
#pragma once

#include "game/shared/cars/RoadLane.h"

namespace engine {
class Node;
}

namespace game::idle {

/// One traffic car of the player's road. Distances are world units along the main road path, as the player model's.
class IOvertakeCar {
public:
    virtual ~IOvertakeCar() = default;

    /// Of the car's length centre, front and rear in its driving direction.
    virtual float PathDistance() const = 0;
    virtual float DistanceFront() const = 0;
    virtual float DistanceBack() const = 0;
    virtual shared::RoadLane CarLane() const = 0;
    /// Where the overtake's income number and sound appear; may be null.
    virtual engine::Node* IncomePoint() const = 0;
    /// The short glow pulse of an overtaken car.
    virtual void AnimateFresnel() = 0;
};

/// The next two cars to overtake, either of which may be missing (null).
struct OvertakeCars {
    IOvertakeCar* CarToOvertake = nullptr;
    IOvertakeCar* NextCar = nullptr;
};

/// The main-road traffic service: it keeps its cars in their order along the road, the rearmost first.
class IOvertakeTraffic {
public:
    virtual ~IOvertakeTraffic() = default;

    /// The first car whose front is ahead of `previous`'s front (ahead of 0 without one), and the car after it.
    /// Asked when the player starts moving and after each overtake, with the car just overtaken.
    virtual OvertakeCars UpdateCarToOvertake(const IOvertakeCar* previous) = 0;
};

}  // namespace game::idle
