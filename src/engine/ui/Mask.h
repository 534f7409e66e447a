// Limits what the node's children show to its rect or its graphic's shape, or, inverted, to everything outside it.
#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(MaskMode, Rect, Stencil)

/// On a node with a RectTransform. `Rect` clips to the rect's bounds on screen (an axis-aligned box; it costs no extra
/// draw and keeps the canvas's batch). `Stencil` clips to the shape its node's graphic draws (a rounded panel,
/// a circle), at the price of two draws for the shape and a new batch for the content. Touches follow the same rule:
/// a child outside its mask cannot be touched.
///
/// `Inverted` shows the children only outside the shape: a dimming overlay with a hole around one button. It needs
/// `Stencil`, and holds no stencil masks of its own.
class Mask final : public Component {
public:
    MaskMode Mode = MaskMode::Rect;
    bool Inverted = false;
    /// Whether the node's own graphic is drawn, or only cuts the shape.
    bool ShowGraphic = true;

private:
    BOOST_DESCRIBE_CLASS(Mask, (Component), (Mode, Inverted, ShowGraphic), (), ())
};

}  // namespace engine
