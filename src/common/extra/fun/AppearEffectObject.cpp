/*
 * Stops the held appear before applying the new one, so that `Apply` meets the node at its own
 * scale.
 */
#include "common/extra/fun/AppearEffectObject.h"

#include "engine/scene/Node.h"

namespace common {

engine::TweenHandle AppearEffectObject::Play(engine::Node& transform, const Appear& drop) {
    Stop(true);
    AppearParams = drop;
    _tween = AppearParams.Apply(transform);
    _tween.SetOwner(Life());
    return _tween;
}

}  // namespace common
