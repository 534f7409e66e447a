/*
 * Caches the midpoint of the two end markers on waking, so changing them later does not move
 * CenterLocal or CenterWorld.
 */
#include "game/shared/cars/SizeDeterminer.h"

#include <glm/geometric.hpp>

#include "engine/scene/Node.h"

namespace game::shared {

void SizeDeterminer::Awake() {
    _centerLocal = glm::vec3(0, 0, Center());
    _centerDistance = glm::distance(GetNode().LocalPosition(), _centerLocal);
}

glm::vec3 SizeDeterminer::CenterWorld() const {
    return GetNode().TransformPoint(_centerLocal);
}

}  // namespace game::shared
