// Drops its node into place on `Play`: it jumps away by the settings' offset and falls back.
#pragma once

#include <boost/describe.hpp>

#include "common/extra/fun/TweenEffectObject.h"
#include "common/extra/fun/TweenEffects.h"

namespace common {

/// `Play` during a drop starts it again from the resting place.
class DropEffectObject final : public TweenEffectObject {
public:
    Drop DropParams;

    const TweenEffect& Effect() const override { return DropParams; }
    engine::TweenHandle Play() override { return Play(GetNode(), DropParams); }
    engine::TweenHandle Play(engine::Node& transform) { return Play(transform, DropParams); }
    /// Keeps `drop` as its settings from now on.
    engine::TweenHandle Play(engine::Node& transform, const Drop& drop);
    /// Rewinds and ends the drop, whatever `fastStop` asks.
    void Stop(bool /*fastStop*/) override { DropHeld(); }

    BOOST_DESCRIBE_CLASS(DropEffectObject, (TweenEffectObject), (DropParams), (), ())
};

}  // namespace common
