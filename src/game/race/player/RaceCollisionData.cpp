/*
 * Formats a hit as one line of text, with the rival given by its scene node's name and both
 * vectors rounded to two decimals.
 */
#include "game/race/player/RaceCollisionData.h"

#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "engine/scene/Node.h"
#include "game/shared/cars/EntityCar.h"

namespace game::race {
namespace {

std::string VectorText(const glm::vec3& vector) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
}

}  // namespace

std::string RaceCollisionData::ToString() const {
    // A hit without a car prints as "null" here, while `CollideWithNPC` throws on it.
    const std::string car = Car ? Car->GetNode().Name() : "null";
    return fmt::format("RaceCollisionData {{ Car = {}, CollisionPart = {}, CollidePoint = {}, ForceDirection = {} }}",
                       car, engine::EnumName(CollisionPart), VectorText(CollidePoint), VectorText(ForceDirection));
}

}  // namespace game::race
