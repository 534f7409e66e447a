// A volume slider with its percentage beside it.
#pragma once

#include <boost/describe.hpp>

#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace common {

class SettingsSlider final : public engine::Component {
public:
    /// The slider's value, 0 to 1, each time it moves and each time UpdateValue runs.
    engine::Subject<float> OnPercentUpdated;

    /// Moves the slider (which reports a change through CalculatePercent), then runs CalculatePercent once more.
    void UpdateValue(float value);
    /// Raises OnPercentUpdated with `value`, then writes the slider's value as "65 %": × 100, halves to even.
    void CalculatePercent(float value);
    /// The slider's value; 0 without a slider.
    float Value() const;

    /// For a slider built in code rather than content: its parts, after which it follows the new slider.
    void Wire(engine::Handle<engine::Slider> slider, engine::Handle<engine::Label> percent);

private:
    void Awake() override;
    void OnDestroy() override;
    void Listen();

    engine::Handle<engine::Slider> _slider;
    engine::Handle<engine::Label> _percent;
    engine::Subscription _changed;

    BOOST_DESCRIBE_CLASS(SettingsSlider, (Component), (), (), (_slider, _percent))
};

}  // namespace common
