/*
 * Drops the held squeeze first, then has `KeepOrApply` run `JellyParams` on its own node.
 */
#include "common/extra/fun/JellyEffectObject.h"

#include "engine/scene/Node.h"

namespace common {

engine::TweenHandle JellyEffectObject::Play() {
    DropHeld();
    return KeepOrApply(JellyParams, GetNode());
}

}  // namespace common
