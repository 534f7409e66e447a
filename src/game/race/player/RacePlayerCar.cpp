/*
 * Gives the race logic the car's effects and its hit event; the effects are searched for anew on
 * each call, not cached.
 */
#include "game/race/player/RacePlayerCar.h"

#include "engine/scene/Node.h"
#include "game/race/player/IRaceCarEffects.h"

namespace game::race {

IRaceCarEffects* RacePlayerCar::ParticlesPlayer() const {
    return FindCarEffects(GetNode());
}

void RacePlayerCar::NotifyCollidedOnPart(const RaceCollisionData& data) {
    if (OnCollidedWithNPC.HasObservers()) OnCollidedWithNPC.OnNext(data);
}

}  // namespace game::race
