// Squeezes its node like jelly on `Play`.
#pragma once

#include <boost/describe.hpp>

#include "common/extra/fun/TweenEffectObject.h"
#include "common/extra/fun/TweenEffects.h"

namespace common {

/// `Play` during a squeeze starts it again from the rest scale.
class JellyEffectObject final : public TweenEffectObject {
public:
    Jelly JellyParams;

    const engine::TweenHandle& JellyTween() const { return _tween; }
    const TweenEffect& Effect() const override { return JellyParams; }
    engine::TweenHandle Play() override;
    void Stop(bool fastStop) override { StopHeld(fastStop); }

    BOOST_DESCRIBE_CLASS(JellyEffectObject, (TweenEffectObject), (JellyParams), (), ())
};

}  // namespace common
