// The scene side of a tween effect: a component that holds one tween of its settings for its own node.
#pragma once

#include <boost/describe.hpp>

#include "engine/async/TweenHandle.h"
#include "engine/scene/Component.h"

namespace common {

class TweenEffect;

/// Each holds at most one tween of its effect: idle (none active), playing, marked to stop at the end of its current
/// loop, or rewound (active, paused at its start values).
class TweenEffectObject : public engine::Component {
public:
    /// Its settings.
    virtual const TweenEffect& Effect() const = 0;
    virtual engine::TweenHandle Play() = 0;
    /// `fastStop` rewinds at once; otherwise the effect ends where its current loop does.
    virtual void Stop(bool fastStop) = 0;

protected:
    TweenEffectObject() = default;

    /// What most effects do on `Play`: the held tween while it plays (clearing a pending stop), else a new tween of
    /// `effect` on `transform` in place of the rewound and ended old one, owned by this component.
    engine::TweenHandle KeepOrApply(const TweenEffect& effect, engine::Node& transform);
    /// Rewinds the held tween, or marks it to rewind at the end of its current loop.
    void StopHeld(bool fastStop);
    /// Rewinds and ends the held tween, and forgets it.
    void DropHeld();

    engine::TweenHandle _tween;
    bool _isWaitingForKill = false;

    BOOST_DESCRIBE_CLASS(TweenEffectObject, (engine::Component), (), (), ())
};

}  // namespace common
