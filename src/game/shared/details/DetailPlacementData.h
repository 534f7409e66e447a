// Where a detail slot moves to when another category's detail is fitted.
#pragma once

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace game::shared {

struct DetailPlacementData {
    glm::vec3 Position{0};  ///< In the local space of the slot's root model.
    glm::vec3 Rotation{0};  ///< Euler degrees, after the root model's rotation.
};
BOOST_DESCRIBE_STRUCT(DetailPlacementData, (), (Position, Rotation))

}  // namespace game::shared
