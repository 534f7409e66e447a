/*
 * Moves the content by writing its AnchoredPosition, which the layout later turns into a place on
 * screen. During a drag, OnDrag sets the position from the finger, and LateUpdate measures the
 * velocity from how far the content went. After the drag, LateUpdate spends that velocity on
 * gliding or springing back. Both paths ask Offset how far the content is out of bounds and finish
 * in MoveContent, which publishes the new position.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/SmoothDamp.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

/// How far content dragged `overshoot` past an edge shows, for a view `size` long: less and less as it goes.
float RubberDelta(float overshoot, float size) {
    // The result nears `size` but does not reach it: for a view of 100, an overshoot of 100 shows
    // as 100 * (1 - 1 / 1.55), about 35.
    if (size <= 0) return 0;
    return (1 - 1 / (std::abs(overshoot) * 0.55f / size + 1)) * size * (overshoot < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* view = Viewport.Get()) return view;
    return GetComponent<RectTransform>();
}

// Clearing the flag makes OnDrag ignore what is left of a drag that was under way, and the view is
// at rest when enabled again.
void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = glm::vec2(0.0f);
}

// The result is added to `position` to bring it back; zero on an axis means there is no gap there,
// or that the axis does not scroll.
glm::vec2 ScrollRect::Offset(glm::vec2 position) const {
    const RectTransform* content = Content.Get();
    const RectTransform* view = View();
    if (!content || !view || Movement == ScrollMovement::Unrestricted) return glm::vec2(0.0f);
    const UiRect viewRect = view->Rect();
    UiRect bounds = content->RectInParentAt(position);
    // Content smaller than the view stays put at its pivot's side, as if it were as large as the view.
    for (int axis = 0; axis < 2; ++axis)
        if (bounds.Size[axis] < viewRect.Size[axis]) {
            // A content of 300 in a view of 400 grows by 100; with pivot 1 it all goes below, so
            // the top edge is what gets aligned.
            const float grow = viewRect.Size[axis] - bounds.Size[axis];
            bounds.Min[axis] -= grow * content->Pivot[axis];
            bounds.Size[axis] = viewRect.Size[axis];
        }
    glm::vec2 offset(0.0f);
    const bool allowed[2] = {Horizontal, Vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!allowed[axis]) continue;
        // The bounds are at least as large as the view by now, so a gap can be open at one end
        // only.
        if (bounds.Min[axis] > viewRect.Min[axis])
            offset[axis] = viewRect.Min[axis] - bounds.Min[axis];
        else if (bounds.Max()[axis] < viewRect.Max()[axis])
            offset[axis] = viewRect.Max()[axis] - bounds.Max()[axis];
    }
    return offset;
}

bool ScrollRect::PointerInView(const PointerEvent& event, glm::vec2& local) const {
    const RectTransform* view = View();
    const Canvas* canvas = Canvas::Of(GetNode());
    return view && canvas && canvas->ScreenToLocal(view->GetNode(), event.Position, local);
}

// An axis that does not scroll keeps its present value, and subscribers hear only of real changes,
// after the field is written.
void ScrollRect::MoveContent(glm::vec2 position) {
    RectTransform* content = Content.Get();
    if (!content) return;
    if (!Horizontal) position.x = content->AnchoredPosition.x;
    if (!Vertical) position.y = content->AnchoredPosition.y;
    if (position == content->AnchoredPosition) return;
    content->AnchoredPosition = position;
    _scrolled.OnNext(position);
}

void ScrollRect::OnInitializeDrag(PointerEvent&) {
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    // From where the finger went down, so that the content does not lag by the drag threshold.
    PointerEvent pressed = event;
    pressed.Position = event.PressPosition;
    if (!Content || !PointerInView(pressed, _pointerStart)) {
        event.DragRefused = true;
        return;
    }
    // Each drag event works from these two starting points and not from the last position, so the
    // rubber effect does not build up on itself.
    _contentStart = Content->AnchoredPosition;
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEvent& event) {
    glm::vec2 local;
    if (!_dragging || !Content || !PointerInView(event, local)) return;
    glm::vec2 position = _contentStart + (local - _pointerStart);
    const glm::vec2 offset = Offset(position);
    // The position now lies on the edge. Elastic then lets it out again by the damped amount: an
    // offset of -100 in a view of 100 leaves it about 35 past the edge.
    position += offset;
    if (Movement == ScrollMovement::Elastic) {
        const glm::vec2 viewSize = View()->Size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(PointerEvent&) {
    _dragging = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = Content.Get();
    if (!content) return;
    const float seconds = GetWorld().GetTime().UnscaledDeltaTime;
    // A frame without time would divide by zero in the velocity below.
    if (seconds <= 0) return;
    glm::vec2 position = content->AnchoredPosition;
    if (!_dragging && (_velocity != glm::vec2(0.0f) || Offset(position) != glm::vec2(0.0f))) {
        const glm::vec2 offset = Offset(position);
        for (int axis = 0; axis < 2; ++axis) {
            if (Movement == ScrollMovement::Elastic && offset[axis] != 0) {
                float speed = _velocity[axis];
                // The spring starts from the flick's velocity and hands back the new one, so
                // gliding passes into springing without a jump. The lower limit keeps the
                // smoothing time above zero.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                            std::max(Elasticity, 0.01f), seconds);
                if (std::abs(speed) < 1) speed = 0;
                _velocity[axis] = speed;
            } else if (Inertia) {
                // The power makes the slowing independent of the frame rate: at 0.135, a speed of
                // 1000 is 135 after one second, in however many frames. It would not reach zero by
                // itself, hence the cut below 1 unit a second.
                _velocity[axis] *= std::pow(DecelerationRate, seconds);
                if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
                position[axis] += _velocity[axis] * seconds;
            } else {
                _velocity[axis] = 0;
            }
        }
        // A glide may have carried the content past an edge in this frame.
        if (Movement == ScrollMovement::Clamped) position += Offset(position);
        MoveContent(position);
    }
    if (_dragging && Inertia && _hasPrevious) {
        const glm::vec2 moved = (content->AnchoredPosition - _previous) / seconds;
        // Blends towards the latest speed so that one uneven frame does not decide the flick: a
        // frame of 0.02 s takes a fifth of the difference, and one of 0.1 s or more takes all of
        // it.
        _velocity += (moved - _velocity) * std::min(seconds * 10, 1.0f);
    }
    // Kept up outside drags too, so the first frame of a drag measures from the frame before it.
    _previous = content->AnchoredPosition;
    _hasPrevious = true;
}

}  // namespace engine
