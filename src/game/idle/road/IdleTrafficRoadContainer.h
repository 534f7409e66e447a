// A side traffic road of an idle road part: its spline and the direction each of its two lanes drives along it.
#pragma once

#include <boost/describe.hpp>

#include "common/data/configs/RoadDirection.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Spline;
}

namespace game::idle {

/// On a road part template, usually on the node of its spline. The left lane lies 1.5 to the left of the spline's
/// direction, the right lane 1.5 to its right.
class IdleTrafficRoadContainer final : public engine::Component {
public:
    engine::Handle<engine::Spline> PathContainer;
    common::RoadDirection LeftLineDirection = common::RoadDirection::Forward;
    common::RoadDirection RightLineDirection = common::RoadDirection::Forward;

private:
    BOOST_DESCRIBE_CLASS(IdleTrafficRoadContainer, (engine::Component),
                         (PathContainer, LeftLineDirection, RightLineDirection), (), ())
};

}  // namespace game::idle
