/*
 * Finds the copy's effects and centre from its own node, falling back to the node's position when
 * no size component is set.
 */
#include "game/race/crash/RaceSimulationCar.h"

#include "engine/scene/Node.h"
#include "game/race/player/IRaceCarEffects.h"
#include "game/shared/cars/SizeDeterminer.h"

namespace game::race {

IRaceCarEffects* RaceSimulationCar::Particles() const {
    return FindCarEffects(GetNode());
}

glm::vec3 RaceSimulationCar::CenterWorld() const {
    if (const shared::SizeDeterminer* size = Size.Get()) return size->CenterWorld();
    return GetNode().Position();
}

}  // namespace game::race
