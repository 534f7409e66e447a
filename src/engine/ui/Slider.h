// A control for a value in a range, set by tapping or dragging along its track.
#pragma once

#include <boost/describe.hpp>

#include "engine/async/Stream.h"
#include "engine/async/Subject.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

BOOST_DEFINE_ENUM_CLASS(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// The value follows the finger from the press on, with no drag threshold. `FillRect` is stretched from the start to
/// the value and `HandleRect` anchored at it; the track is the handle's parent (else the fill's parent, else the
/// slider itself).
class Slider final : public Selectable, public IInitializeDragHandler, public IDragHandler {
public:
    /// A slider does not shrink when pressed: the value would then drift under the finger.
    Slider() { PressedScale = 1; }

    Handle<RectTransform> FillRect;
    Handle<RectTransform> HandleRect;
    SliderDirection Direction = SliderDirection::LeftToRight;
    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = false;

    float Value() const { return _value; }
    /// Clamped to the range (and rounded when whole); tells `Changed` when it changes and `notify` is on.
    void SetValue(float value, bool notify = true);
    /// 0..1 along the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float value, bool notify = true);
    Stream<float> Changed() const { return _changed.AsStream(); }

    void OnPointerDown(PointerEvent& event) override;
    void OnInitializeDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    void Awake() override;
    void FollowPointer(const PointerEvent& event);
    void ShowValue();
    RectTransform* Track() const;

    float _value = 0;
    Subject<float> _changed;

    BOOST_DESCRIBE_CLASS(Slider, (Selectable), (FillRect, HandleRect, Direction, MinValue, MaxValue, WholeNumbers), (),
                         (_value))
};

}  // namespace engine
