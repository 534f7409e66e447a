// Makes its node beat: when enabled if asked, and on `Play`; a tap on it stills it.
#pragma once

#include <boost/describe.hpp>

#include <string>

#include "common/extra/fun/TweenEffectObject.h"
#include "common/extra/fun/TweenEffects.h"
#include "engine/ui/PointerHandlers.h"

namespace common {

/// Disabling it rewinds the beat at once.
class PulsingEffectObject final : public TweenEffectObject, public engine::IPointerDownHandler {
public:
    Pulsing PulsingParams;
    bool PlayWhenEnabled = false;
    /// A tap or `Click` rewinds it.
    bool StopPulseOnClick = true;
    /// Names a sound for each beat; the game plays none.
    std::string SoundPulse;

    bool IsPlaying() const { return _tween.IsActive() && _tween.IsPlaying(); }
    const TweenEffect& Effect() const override { return PulsingParams; }
    engine::TweenHandle Play() override;
    void Stop(bool fastStop) override { StopHeld(fastStop); }
    /// Called as the beat starts and at the end of each of its loops; silent.
    void PlayPulseSound() {}
    void Click();

    void OnPointerDown(engine::PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(PulsingEffectObject, (TweenEffectObject),
                         (PulsingParams, PlayWhenEnabled, StopPulseOnClick, SoundPulse), (), ())
};

}  // namespace common
