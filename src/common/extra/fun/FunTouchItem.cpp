/*
 * Builds a fresh scale sequence on each tap, with every step measured from the scale stored at
 * `Start`, so repeated taps do not add up.
 */
#include "common/extra/fun/FunTouchItem.h"

#include "engine/async/Tween.h"
#include "engine/scene/Node.h"

namespace common {

void FunTouchItem::Start() {
    _startScale = GetNode().LocalScale();
}

void FunTouchItem::Action() {
    // Must come before the position is read below: completing a running hop lands the node first,
    // or a tap in mid-air would make that height its new resting place.
    if (_funTouchSequence.IsActive()) _funTouchSequence.Complete();
    engine::Node& node = GetNode();
    const glm::vec3 s = _startScale;
    // Factors on the start scale, with z kept: from (2, 2, 1), `scale(1.05, 0.95)` aims at (2.1,
    // 1.9, 1).
    auto scale = [&](float x, float y) { return engine::Tween::Scale(node, {s.x * x, s.y * y, s.z}, StepSeconds); };
    _funTouchSequence = engine::Tween::NewSequence();
    if (!_jump) {
        _funTouchSequence.Append(scale(1.05f, 0.95f))
            .Append(scale(0.88f, 1.12f))
            .Append(scale(1.07f, 0.92f))
            .Append(scale(0.94f, 1.05f));
    } else {
        const glm::vec3 p = node.Position();
        // Each `Join` runs alongside the move appended just before it, so the shape changes during
        // the rise and the fall.
        _funTouchSequence.Append(scale(1.05f, 0.95f))
            .Append(scale(0.9f, 1.1f))
            .Append(engine::Tween::Move(node, {p.x, p.y + _jumpHeight, p.z}, StepSeconds))
            .Join(scale(1, 1))
            .Append(engine::Tween::Move(node, p, StepSeconds))
            .Join(scale(0.93f, 1.06f))
            .Append(scale(1.04f, 0.95f));
    }
    _funTouchSequence.Append(engine::Tween::Scale(node, s.x, StepSeconds));
    _funTouchSequence.SetOwner(Life());
}

}  // namespace common
