/*
 * Maps a touch on the track to a fraction, the fraction to a value, and the value back to the
 * anchors of the fill and the handle. Both the press and each drag event go through FollowPointer
 * and then SetValue, where the value is limited, stored, shown and announced. The parts are placed
 * from the stored value, not the finger, so with whole numbers they move in steps.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Awake() {
    Selectable::Awake();
    ShowValue();
}

// An empty or reversed range yields 0 instead of a division by zero or a negative span.
float Slider::NormalizedValue() const {
    return MaxValue > MinValue ? (_value - MinValue) / (MaxValue - MinValue) : 0.0f;
}

void Slider::SetNormalizedValue(float value, bool notify) {
    SetValue(MinValue + (MaxValue - MinValue) * value, notify);
}

void Slider::SetValue(float value, bool notify) {
    // std::clamp needs its low bound not above its high one, so the two are put in order first.
    value = std::clamp(value, std::min(MinValue, MaxValue), std::max(MinValue, MaxValue));
    if (WholeNumbers) value = std::round(value);
    // Dragging within one step of a whole-number slider ends here, with no notification.
    if (value == _value) return;
    _value = value;
    ShowValue();
    if (notify) _changed.OnNext(_value);
}

// Anchors are fractions of the parent's rect, so measuring the touch in that same rect puts the
// handle under the finger.
RectTransform* Slider::Track() const {
    for (const Handle<RectTransform>* part : {&HandleRect, &FillRect})
        if (RectTransform* rect = part->Get())
            if (Node* parent = rect->GetNode().Parent())
                if (auto* track = parent->GetComponent<RectTransform>()) return track;
    return GetComponent<RectTransform>();
}

void Slider::ShowValue() {
    // The range fields can change without SetValue, which may leave the stored value outside them;
    // the clamp keeps the parts on the track.
    const float n = std::clamp(NormalizedValue(), 0.0f, 1.0f);
    const bool vertical = Direction == SliderDirection::BottomToTop || Direction == SliderDirection::TopToBottom;
    const bool reversed = Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = FillRect.Get()) {
        // Reversed, a fraction of 0.25 fills from 0.75 to 1 and puts the handle at 0.75. Anchors
        // on the other axis are left alone.
        fill->AnchorMin[axis] = reversed ? 1 - n : 0;
        fill->AnchorMax[axis] = reversed ? 1 : n;
    }
    if (RectTransform* handle = HandleRect.Get())
        handle->AnchorMin[axis] = handle->AnchorMax[axis] = reversed ? 1 - n : n;
}

void Slider::FollowPointer(const PointerEvent& event) {
    RectTransform* track = Track();
    const Canvas* canvas = Canvas::Of(GetNode());
    glm::vec2 local;
    if (!track || !canvas || !canvas->ScreenToLocal(track->GetNode(), event.Position, local)) return;
    const UiRect& rect = track->Rect();
    const bool vertical = Direction == SliderDirection::BottomToTop || Direction == SliderDirection::TopToBottom;
    const bool reversed = Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (rect.Size[axis] <= 0) return;
    // On a track from -100 with length 200, a touch at 50 gives 0.75, or 0.25 when reversed.
    float n = std::clamp((local[axis] - rect.Min[axis]) / rect.Size[axis], 0.0f, 1.0f);
    if (reversed) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) FollowPointer(event);
}

// Runs at the press, before any movement is weighed against the threshold.
void Slider::OnInitializeDrag(PointerEvent& event) {
    event.UseDragThreshold = false;
}

void Slider::OnDrag(PointerEvent& event) {
    // Asked again at each move, so a slider switched off during a drag stops following.
    if (IsInteractable()) FollowPointer(event);
}

}  // namespace engine
