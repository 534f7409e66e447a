// One of the main HUD's screen canvases, with the raycaster that lets touches reach it.
#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Canvas;
class GraphicRaycaster;
}  // namespace engine

namespace game::shared {

/// Both parts are set in content; a missing one makes its switch do nothing.
class InteractableCanvas final : public engine::Component {
public:
    engine::Handle<engine::Canvas> Canvas;
    engine::Handle<engine::GraphicRaycaster> Raycaster;

    /// Shows or hides the whole canvas; hidden, it takes no touches either.
    void Enable(bool enable);
    /// Off, the canvas still shows but touches pass through it.
    void EnableRaycaster(bool enable);
    bool IsEnabled() const;
    bool IsRaycasterEnabled() const;

private:
    BOOST_DESCRIBE_CLASS(InteractableCanvas, (engine::Component), (Canvas, Raycaster), (), ())
};

}  // namespace game::shared
