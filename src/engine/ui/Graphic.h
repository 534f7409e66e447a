// The base of everything a canvas draws: a colour, whether it takes touches, and the shapes it adds to the mesh.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec4.hpp>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;
class UiPainter;

/// Lives on a node with a RectTransform under a Canvas and draws into that rect. Graphics draw in tree order: a
/// parent before its children, siblings first to last; touches find them the other way round.
class Graphic : public Component {
public:
    /// 0..1 a channel, straight alpha.
    glm::vec4 Color{1.0f};
    /// Whether touches can land on it. Off, a touch goes through to whatever lies below.
    bool RaycastTarget = true;

    /// Multiplies `Color` when drawn; controls set it for their normal, pressed and disabled looks. Not saved.
    const glm::vec4& Tint() const { return _tint; }
    void SetTint(const glm::vec4& tint) { _tint = tint; }
    glm::vec4 DrawnColor() const { return Color * _tint; }

    /// Adds its shapes for `rect` (its RectTransform's rect, in its own space).
    virtual void Populate(UiPainter& painter, const UiRect& rect) = 0;
    /// Whether a touch at `local` (its own space) lands on it; the whole rect by default.
    virtual bool HitTest(glm::vec2 local, const UiRect& rect) const { return rect.Contains(local); }
    /// The text it shows, for tools that list the screen; empty for pictures.
    virtual std::string_view ShownText() const { return {}; }
    /// Whether it would leave any mark, before groups fade it.
    virtual bool DrawsSomething() const { return DrawnColor().a > 0; }

protected:
    Graphic() = default;

private:
    glm::vec4 _tint{1.0f};

    BOOST_DESCRIBE_CLASS(Graphic, (Component), (Color, RaycastTarget), (), ())
};

}  // namespace engine
