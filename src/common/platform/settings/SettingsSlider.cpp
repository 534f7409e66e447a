/*
 * Keeps a slider, its percentage label and outside listeners in step. A move of the slider arrives
 * through one subscription, and a value set by code ends on the same path: the event first, then
 * the label.
 */
#include "common/platform/settings/SettingsSlider.h"

#include <fmt/format.h>

#include "engine/core/Rounding.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace common {

void SettingsSlider::UpdateValue(float value) {
    if (_slider) _slider->SetValue(value);
    CalculatePercent(value);
}

void SettingsSlider::CalculatePercent(float value) {
    OnPercentUpdated.OnNext(value);
    // Reads the slider back instead of using the argument, so without a slider the label shows "0
    // %". A value of 0.125 gives 12.5 and so "12 %".
    if (_percent) _percent->Text = fmt::format("{} %", engine::RoundHalfToEvenInt(Value() * 100.0f));
}

float SettingsSlider::Value() const {
    return _slider ? _slider->Value() : 0.0f;
}

void SettingsSlider::Wire(engine::Handle<engine::Slider> slider, engine::Handle<engine::Label> percent) {
    _slider = std::move(slider);
    _percent = std::move(percent);
    Listen();
}

void SettingsSlider::Awake() {
    Listen();
}

void SettingsSlider::OnDestroy() {
    // The subscribed lambda holds a bare `this`, so it must be gone before the component is.
    _changed.Dispose();
}

void SettingsSlider::Listen() {
    _changed = _slider ? _slider->Changed().Subscribe([this](float value) { CalculatePercent(value); })
                       : engine::Subscription();
}

}  // namespace common
