// The rigid-body copy of the player's race car that takes its place after a crash, and tells each physics step.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Rigidbody;
}

namespace game::shared {
class CarDetailsHolder;
class SizeDeterminer;
}  // namespace game::shared

namespace game::race {

class IRaceCarEffects;

/// At the root of the crash copy template, hidden until the crash. Its mass, drag, colliders and wheels are authored
/// there; its wheels' rays are masked from the rivals' triggers. Each part may be left out.
class RaceSimulationCar final : public engine::Component {
public:
    engine::Handle<engine::Rigidbody> Body;
    engine::Handle<shared::SizeDeterminer> Size;
    engine::Handle<shared::CarDetailsHolder> DetailsHolder;

    /// Raised at each physics step while the copy is active, before the solver moves it.
    engine::Subject<> Stepped;

    /// The effects component on the copy's node or below, or null.
    IRaceCarEffects* Particles() const;
    /// The centre of the copy's length, world; its position without size markers.
    glm::vec3 CenterWorld() const;

private:
    void FixedUpdate() override { Stepped.OnNext(); }

    BOOST_DESCRIBE_CLASS(RaceSimulationCar, (engine::Component), (Body, Size, DetailsHolder), (), ())
};

}  // namespace game::race
