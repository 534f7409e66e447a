// Shows a UI element or an object with its effect (and a burst of particles), and takes it away by shrinking it.
#pragma once

#include <boost/describe.hpp>

#include "engine/async/Task.h"
#include "engine/async/TweenHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class ParticleSystem;
}

namespace common {

class TweenEffectObject;

/// Each request first rewinds and ends the previous one, so an appear after a disappear starts from the full scale.
class AppearAnimator final : public engine::Component {
public:
    /// Plays the particles when there are some, and the effect.
    engine::TweenHandle AppearEffect();
    engine::Task<> AppearEffectAsync();
    /// Shrinks its own node to nothing over `time` seconds.
    engine::TweenHandle DisappearEffect(float time);
    engine::Task<> DisappearEffectAsync(float time);
    void KillPreviousTween();

private:
    engine::Handle<TweenEffectObject> _tweenEffect;
    engine::Handle<engine::ParticleSystem> _appearParticle;  // May be empty.
    engine::TweenHandle _tween;

    BOOST_DESCRIBE_CLASS(AppearAnimator, (engine::Component), (), (), (_tweenEffect, _appearParticle))
};

}  // namespace common
