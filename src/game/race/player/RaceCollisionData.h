// One hit of the player's race car on a rival: which rival, which side of it, where, and which way it pushes.
#pragma once

#include <boost/describe/enum.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>

namespace game::shared {
class EntityCar;
}

namespace game::race {

/// The side of the rival car that the player's car touched.
enum class RaceCollisionPart : std::int32_t { Unknown = 0, Front = 1, Left = 2, Right = 3, Back = 4 };
BOOST_DESCRIBE_ENUM(RaceCollisionPart, Unknown, Front, Left, Right, Back)

/// Equal when the car is the same object and every other field is equal.
struct RaceCollisionData {
    /// The rival car's model; it lives as long as the race scene.
    const shared::EntityCar* Car = nullptr;
    RaceCollisionPart CollisionPart = RaceCollisionPart::Unknown;
    glm::vec3 CollidePoint{0};    ///< World: the point of the player's collider nearest the rival's trigger.
    glm::vec3 ForceDirection{0};  ///< World, unit length or zero: which way the hit pushes the player's car.

    bool operator==(const RaceCollisionData&) const = default;
    /// "RaceCollisionData { Car = ..., CollisionPart = Front, CollidePoint = (x, y, z), ForceDirection = (x, y, z) }".
    std::string ToString() const;
};

}  // namespace game::race
