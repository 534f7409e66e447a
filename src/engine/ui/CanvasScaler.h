// Sizes a screen canvas for any phone: the layout is made for a reference screen and scaled to the real one.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(ScreenMatch, MatchWidthOrHeight, Expand, Shrink)

/// What a canvas covers and at what scale.
struct CanvasFit {
    UiRect Area;            ///< Pixels from the bottom left of the frame.
    float ScaleFactor = 1;  ///< Pixels per canvas unit.
};

/// On the canvas's node. `Expand` scales so that the whole reference screen fits, which keeps 540 × 960 of layout
/// visible on 9:16, 9:20 and 3:4 alike (the canvas grows in the other direction); `MatchWidthOrHeight` blends the
/// width's and the height's scale (0 width, 1 height), `Shrink` covers the screen. Screens wider than `MaxAspect`
/// (width / height) are pillarboxed: the canvas keeps to a centred column of that shape.
class CanvasScaler final : public Component {
public:
    glm::vec2 ReferenceResolution{540.0f, 960.0f};
    ScreenMatch Match = ScreenMatch::Expand;
    float MatchWidthOrHeight = 0.5f;
    /// 0 for no pillarbox; 0.75 keeps to 3:4.
    float MaxAspect = 0.75f;

    CanvasFit Fit(const UiRect& screen) const;
    /// The centred part of `screen` no wider than `maxAspect`; the whole screen for 0. For cameras that pillarbox
    /// the world with the UI.
    static UiRect Pillarbox(const UiRect& screen, float maxAspect);

private:
    BOOST_DESCRIBE_CLASS(CanvasScaler, (Component), (ReferenceResolution, Match, MatchWidthOrHeight, MaxAspect), (), ())
};

}  // namespace engine
