// A stop segment of an idle road part: the spline along which cars queue towards a junction, and their direction.
#pragma once

#include <boost/describe.hpp>

#include "common/data/configs/RoadDirection.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Spline;
}

namespace game::idle {

/// On a road part template. Both lanes queue at the spline's end; cars drive up to the queue from its start.
class IdleTrafficStopRoadContainer final : public engine::Component {
public:
    engine::Handle<engine::Spline> PathContainer;
    common::RoadDirection TrafficDirection = common::RoadDirection::Forward;

private:
    BOOST_DESCRIBE_CLASS(IdleTrafficStopRoadContainer, (engine::Component), (PathContainer, TrafficDirection), (), ())
};

}  // namespace game::idle
