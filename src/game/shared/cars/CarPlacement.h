// Where the parts of a car are: its visual model, size markers, body animator, tire marks and lights.
#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Node;
}

namespace game::shared {

class EntityCarAnimator;
class HeadlightsController;
class SizeDeterminer;
class TireMarksController;

/// Authored on every car template; any part may be missing (an empty handle).
class CarPlacement final : public engine::Component {
public:
    engine::Handle<engine::Node> Model;  ///< The visual model's root; paint and detail paths start here.
    engine::Handle<SizeDeterminer> Size;
    engine::Handle<EntityCarAnimator> Animator;
    engine::Handle<TireMarksController> TireMarks;
    engine::Handle<HeadlightsController> Headlights;

    BOOST_DESCRIBE_CLASS(CarPlacement, (engine::Component), (Model, Size, Animator, TireMarks, Headlights), (), ())
};

}  // namespace game::shared
