// Plays several effect components as one: all together, or one after another.
#pragma once

#include <boost/describe.hpp>

#include <vector>

#include "common/extra/fun/TweenEffectObject.h"
#include "common/extra/fun/TweenEffects.h"
#include "engine/async/Task.h"
#include "engine/scene/Handle.h"

namespace common {

/// The members and their settings are taken once, as the component wakes (`BakeTweenObject` takes them again).
/// Left empty, `_effects` is every other effect component of the same node, in component order.
class CompositeTweenObject final : public TweenEffectObject {
public:
    void BakeTweenObject();
    const TweenEffect& Effect() const override { return _effect; }
    /// Rewinds and ends the previous composite, then starts a new one.
    engine::TweenHandle Play() override;
    /// Completes when that composite does; cancelled when it is ended first.
    engine::Task<> PlayAsync();
    /// Rewinds and ends the composite, whatever `fastStop` asks.
    void Stop(bool /*fastStop*/) override { DropHeld(); }

private:
    void Awake() override;

    std::vector<engine::Handle<TweenEffectObject>> _effects;
    CompositeMode _mode = CompositeMode::Join;
    CompositeTweenEffect _effect;

    BOOST_DESCRIBE_CLASS(CompositeTweenObject, (TweenEffectObject), (), (), (_effects, _mode))
};

}  // namespace common
