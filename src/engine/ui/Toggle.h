// A control that is on or off, flipped by a tap: a check box, or a switch whose knob slides.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "engine/async/Stream.h"
#include "engine/async/Subject.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

/// `Checkmark` shows while on. As a switch, `Knob` slides from x = -KnobTravel/2 (off) to +KnobTravel/2 (on) and
/// `Track` takes `OnColor` or `OffColor`, both over `SlideSeconds` of real time.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Handle<Graphic> Checkmark;
    Handle<RectTransform> Knob;
    float KnobTravel = 0;  ///< Units.
    Handle<Graphic> Track;
    glm::vec4 OnColor{0.30f, 0.80f, 0.42f, 1.0f};
    glm::vec4 OffColor{0.55f, 0.58f, 0.66f, 1.0f};
    float SlideSeconds = 0.12f;

    bool IsOn() const { return _on; }
    /// Tells `Changed` when the value changes and `notify` is on.
    void SetIsOn(bool on, bool notify = true);
    Stream<bool> Changed() const { return _changed.AsStream(); }

    void OnPointerClick(PointerEvent& event) override;

private:
    void Awake() override;
    void Update() override;
    void ShowState(float blend);

    bool _on = false;
    float _blend = 0;  // 0 off to 1 on, as drawn.
    Subject<bool> _changed;

    BOOST_DESCRIBE_CLASS(Toggle, (Selectable), (Checkmark, Knob, KnobTravel, Track, OnColor, OffColor, SlideSeconds),
                         (), (_on))
};

}  // namespace engine
