// Rings its node like a bell: when enabled if asked, and on `Play`; a tap on it silences it.
#pragma once

#include <boost/describe.hpp>

#include "common/extra/fun/TweenEffectObject.h"
#include "common/extra/fun/TweenEffects.h"
#include "engine/ui/PointerHandlers.h"

namespace common {

/// Disabling it rewinds the ring at once.
class RingingEffectObject final : public TweenEffectObject, public engine::IPointerDownHandler {
public:
    Ringing RingingParams;
    bool PlayWhenEnabled = false;
    /// A tap or `Click` rewinds it.
    bool StopPulseOnClick = true;

    const TweenEffect& Effect() const override { return RingingParams; }
    engine::TweenHandle Play() override;
    /// The same on another node; the component then holds that node's ring.
    engine::TweenHandle Play(engine::Node& targetTransform);
    void Stop(bool fastStop) override { StopHeld(fastStop); }
    void Click();

    void OnPointerDown(engine::PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(RingingEffectObject, (TweenEffectObject), (RingingParams, PlayWhenEnabled, StopPulseOnClick),
                         (), ())
};

}  // namespace common
