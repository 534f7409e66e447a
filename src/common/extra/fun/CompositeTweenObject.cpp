/*
 * Bakes the member effects, each paired with its own node, into one composite effect and plays
 * that as a single tween. `Awake` gathers and bakes, so a play before it would find no members.
 */
#include "common/extra/fun/CompositeTweenObject.h"

#include "engine/scene/Node.h"

namespace common {

void CompositeTweenObject::Awake() {
    if (_effects.empty()) {
        for (std::size_t i = 0; i < GetNode().ComponentCount(); ++i) {
            auto* effect = dynamic_cast<TweenEffectObject*>(&GetNode().ComponentAt(i));
            // This class is itself a `TweenEffectObject`, so without the check against `this` it
            // would become its own member.
            if (effect && effect != this && effect->Alive()) _effects.emplace_back(effect);
        }
    }
    BakeTweenObject();
}

void CompositeTweenObject::BakeTweenObject() {
    std::vector<CompositeTweenEffect::EffectOnTransform> pairs;
    pairs.reserve(_effects.size());
    // Empty handles are skipped, and cloning keeps later edits to a member out of the baked
    // composite.
    for (const engine::Handle<TweenEffectObject>& member : _effects)
        if (member) pairs.emplace_back(member->Effect().Clone(), engine::Handle<engine::Node>(&member->GetNode()));
    _effect = CompositeTweenEffect(_mode, pairs);
}

engine::TweenHandle CompositeTweenObject::Play() {
    DropHeld();
    _tween = _effect.Apply(GetNode());
    _tween.SetOwner(Life());
    return _tween;
}

engine::Task<> CompositeTweenObject::PlayAsync() {
    co_await Play().Completion();
}

}  // namespace common
