// Switches a car's front and rear light objects: the rear ones with braking and acceleration, the front ones when a
// rival swerves off the road.
#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Node;
}

namespace game::shared {

/// Both lights start switched off. Either object may be missing; switching a missing one does nothing.
class HeadlightsController final : public engine::Component {
public:
    void EnableFrontHeadLights(bool on);
    void EnableBackHeadLights(bool on);
    /// Switches both off, so that a car reused from a pool starts dark.
    void ClearAllLights();

private:
    void Awake() override;

    engine::Handle<engine::Node> _frontHeadlights;
    engine::Handle<engine::Node> _backHeadlights;

    BOOST_DESCRIBE_CLASS(HeadlightsController, (engine::Component), (), (), (_frontHeadlights, _backHeadlights))
};

}  // namespace game::shared
