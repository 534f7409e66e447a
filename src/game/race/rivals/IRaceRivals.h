// What the player's car needs of the rival cars: the rival ahead in its home lane, and the rival it has hit.
#pragma once

namespace engine {
class Node;
}

namespace game::shared {
class EntityCar;
}

namespace game::race {

/// One rival car as the player's car sees it; implemented by the rival's own controller.
class IRaceRival {
public:
    virtual ~IRaceRival() = default;

    /// World units per second along its own way.
    virtual float CurrentSpeed() const = 0;
    /// +1 driving the road's way (the player's), -1 against it.
    virtual float Direction() const = 0;
    /// Path distance of its rear end in its driving direction.
    virtual float DistanceBack() const = 0;
    /// Its car model's scene object; null while it has none.
    virtual engine::Node* Object() const = 0;
    /// The player hit it at closing speed `resultSpeed`; `shouldSlowNPC` is true for an oncoming rival.
    virtual void ProcessCollision(float resultSpeed, bool shouldSlowNPC) = 0;
    /// Switches its triggers off until it is pooled again, so that it is hit at most once.
    virtual void DisableCollision() = 0;

protected:
    IRaceRival() = default;
    IRaceRival(const IRaceRival&) = default;
    IRaceRival& operator=(const IRaceRival&) = default;
};

/// The rival cars of the race; implemented by the rivals' service.
class IRaceRivals {
public:
    virtual ~IRaceRivals() = default;

    /// The closest rival ahead of the player in the right lane, or null.
    virtual IRaceRival* ClosestRightLaneCar() const = 0;
    /// The live rival driving `car`; throws std::runtime_error "Car {name} not found" when none does.
    virtual IRaceRival& FindCarCorrespondToObject(const shared::EntityCar& car) = 0;

protected:
    IRaceRivals() = default;
    IRaceRivals(const IRaceRivals&) = default;
    IRaceRivals& operator=(const IRaceRivals&) = default;
};

}  // namespace game::race
