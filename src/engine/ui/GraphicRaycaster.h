// Lets touches reach a canvas's graphics; switched off, the canvas is seen but takes no input.
#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

namespace engine {

/// On the canvas's node. A canvas without an enabled raycaster is invisible to the event system and to
/// `EventSystem::IsPointerOverUI`.
class GraphicRaycaster final : public Component {
private:
    BOOST_DESCRIBE_CLASS(GraphicRaycaster, (Component), (), (), ())
};

}  // namespace engine
