// Grows its node into view on `Play`, from the settings' scale back to its own.
#pragma once

#include <boost/describe.hpp>

#include "common/extra/fun/TweenEffectObject.h"
#include "common/extra/fun/TweenEffects.h"

namespace common {

/// `Play` during an appear starts it again from the full scale.
class AppearEffectObject final : public TweenEffectObject {
public:
    Appear AppearParams;

    const TweenEffect& Effect() const override { return AppearParams; }
    engine::TweenHandle Play() override { return Play(GetNode(), AppearParams); }
    engine::TweenHandle Play(engine::Node& transform) { return Play(transform, AppearParams); }
    /// Keeps `drop` as its settings from now on.
    engine::TweenHandle Play(engine::Node& transform, const Appear& drop);
    /// Rewinds and ends the appear, whatever `fastStop` asks.
    void Stop(bool /*fastStop*/) override { DropHeld(); }

    BOOST_DESCRIBE_CLASS(AppearEffectObject, (TweenEffectObject), (AppearParams), (), ())
};

}  // namespace common
