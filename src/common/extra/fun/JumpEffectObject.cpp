/*
 * Only the latest hop is held, owned by this component; stopping rewinds and forgets that one.
 */
#include "common/extra/fun/JumpEffectObject.h"

#include "engine/scene/Node.h"

namespace common {

engine::TweenHandle JumpEffectObject::Play() {
    _tween = _jump.Apply(GetNode());
    _tween.SetOwner(Life());
    return _tween;
}

void JumpEffectObject::Stop(bool /*fastStop*/) {
    DropHeld();
}

}  // namespace common
