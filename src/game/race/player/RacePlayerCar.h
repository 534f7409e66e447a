// The player's race car: the shared road car with the event of its hits on rivals, its detail slots, its nitro
// display and its effects.
#pragma once

#include <boost/describe.hpp>

#include "engine/async/Subject.h"
#include "engine/scene/Handle.h"
#include "game/race/player/RaceCollisionData.h"
#include "game/shared/cars/EntityCar.h"

namespace game::shared {
class CarDetailsHolder;
}

namespace game::race {

class IRaceCarEffects;
class RaceHUD;

/// At the root of the race car template, which extends the player's car; its solid collider is what the rivals'
/// triggers touch. Each part may be left out.
class RacePlayerCar final : public shared::EntityCar {
public:
    /// Raised by a rival's trigger when the car touches it.
    engine::Subject<RaceCollisionData> OnCollidedWithNPC;

    shared::CarDetailsHolder* DetailsHolder() const { return _detailsHolder.Get(); }
    RaceHUD* HUD() const { return _hud.Get(); }
    /// The effects component on the car's node or below, or null.
    IRaceCarEffects* ParticlesPlayer() const;

    /// Raises `OnCollidedWithNPC` with `data` when anything listens.
    void NotifyCollidedOnPart(const RaceCollisionData& data);

private:
    engine::Handle<shared::CarDetailsHolder> _detailsHolder;
    engine::Handle<RaceHUD> _hud;

    BOOST_DESCRIBE_CLASS(RacePlayerCar, (shared::EntityCar), (), (), (_detailsHolder, _hud))
};

}  // namespace game::race
