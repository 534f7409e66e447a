/*
 * Ends the held drop before applying the new one, so a replay does not start in mid-fall.
 */
#include "common/extra/fun/DropEffectObject.h"

#include "engine/scene/Node.h"

namespace common {

engine::TweenHandle DropEffectObject::Play(engine::Node& transform, const Drop& drop) {
    Stop(true);
    DropParams = drop;
    _tween = DropParams.Apply(transform);
    _tween.SetOwner(Life());
    return _tween;
}

}  // namespace common
