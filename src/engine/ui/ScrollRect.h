// A view that scrolls its content under the finger, glides on after a flick and springs back at its edges.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec2.hpp>

#include "engine/async/Stream.h"
#include "engine/async/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

BOOST_DEFINE_ENUM_CLASS(ScrollMovement, Unrestricted, Elastic, Clamped)

/// `Content` is a child of `Viewport` (its own node when empty), usually with a mask on the viewport. A drag that
/// starts on a button inside the view scrolls and does not click it: the button gets its up when the drag begins.
/// Dragging past an edge moves less and less (`Elastic`), and on release the content springs back over about
/// `Elasticity` seconds; a flick keeps it moving, slowing to `DecelerationRate` of its speed each second.
class ScrollRect final : public Component,
                         public IInitializeDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    Handle<RectTransform> Content;
    Handle<RectTransform> Viewport;
    bool Horizontal = false;
    bool Vertical = true;
    ScrollMovement Movement = ScrollMovement::Elastic;
    float Elasticity = 0.1f;
    bool Inertia = true;
    float DecelerationRate = 0.135f;

    /// Units a second, as of the last frame.
    glm::vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    bool Dragging() const { return _dragging; }
    /// The content's position as it scrolls.
    Stream<glm::vec2> Scrolled() const { return _scrolled.AsStream(); }

    void OnInitializeDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    void LateUpdate() override;
    void OnDisable() override;
    RectTransform* View() const;
    /// How far the content at `position` must move to be back inside the view.
    glm::vec2 Offset(glm::vec2 position) const;
    bool PointerInView(const PointerEvent& event, glm::vec2& local) const;
    void MoveContent(glm::vec2 position);

    glm::vec2 _velocity{0.0f};
    glm::vec2 _pointerStart{0.0f};
    glm::vec2 _contentStart{0.0f};
    glm::vec2 _previous{0.0f};
    bool _dragging = false;
    bool _hasPrevious = false;
    Subject<glm::vec2> _scrolled;

    BOOST_DESCRIBE_CLASS(ScrollRect, (Component),
                         (Content, Viewport, Horizontal, Vertical, Movement, Elasticity, Inertia, DecelerationRate), (),
                         ())
};

}  // namespace engine
