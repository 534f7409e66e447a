// Punches its node's rotation: when enabled if asked, and on `Play`.
#pragma once

#include <boost/describe.hpp>

#include "common/extra/fun/TweenEffectObject.h"
#include "common/extra/fun/TweenEffects.h"

namespace common {

/// Disabling it rewinds the punch at once.
class PunchRotationEffect final : public TweenEffectObject {
public:
    const TweenEffect& Effect() const override { return _settings; }
    engine::TweenHandle Play() override { return KeepOrApply(_settings, GetNode()); }
    void Stop(bool fastStop) override { StopHeld(fastStop); }

private:
    void OnEnable() override {
        if (_playWhenEnabled) Play();
    }
    void OnDisable() override { Stop(true); }

    bool _playWhenEnabled = false;
    PunchRotation _settings;

    BOOST_DESCRIBE_CLASS(PunchRotationEffect, (TweenEffectObject), (), (), (_playWhenEnabled, _settings))
};

}  // namespace common
