/*
 * Keeps the node moving by chaining tweens: `Play` starts a leg towards `NextDestination`, and the
 * end of that leg calls `Play` again. Enabling starts the chain and disabling breaks it.
 * Destinations are local positions, so the swing is about the parent's origin.
 */
#include "common/extra/fun/FloatingTransform.h"

#include <cmath>

#include "engine/async/Tween.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace common {

void FloatingTransform::Awake() {
    engine::Node& node = GetNode();
    const glm::vec3 world = node.Position();
    // The product replaces the whole local position, so the other two axes become 0. World x 0
    // starts the node at the centre, and x near 1.57 starts it at `_radius`.
    if (_floatingType == FloatingType::UpDown)
        node.SetLocalPosition(glm::vec3(0, 1, 0) * std::sin(world.x) * _radius);
    else if (_floatingType == FloatingType::LeftRight)
        node.SetLocalPosition(glm::vec3(1, 0, 0) * std::sin(world.y) * _radius);
}

void FloatingTransform::OnDisable() {
    // A leg left running would complete and start the next one while the component is disabled.
    if (_tween.IsActive()) _tween.Kill(false);
}

void FloatingTransform::Play() {
    _tween = engine::Tween::LocalMove(GetNode(), NextDestination(), 1.0f)
                 .SetSpeed(_speed)
                 .SetEase(_ease)
                 .SetUpdate(_useUnscaledTime ? engine::TweenClock::Unscaled : engine::TweenClock::Scaled)
                 .SetOwner(Life())
                 .OnComplete([this] { Play(); });
}

float FloatingTransform::GetRandomFloat() const {
    return engine::Random::Shared().Range(-_radius, _radius);
}

glm::vec3 FloatingTransform::NextDestination() {
    const glm::vec3 current = GetNode().LocalPosition();
    switch (_floatingType) {
        case FloatingType::None:
            // This type still moves its node, to the local origin.
            return glm::vec3(0.0f);
        case FloatingType::FullRandom: {
            // An ignored axis gets its current value as the target, so the leg leaves it
            // unchanged.
            const float x = _randomIgnoreX ? current.x : GetRandomFloat();
            const float y = _randomIgnoreY ? current.y : GetRandomFloat();
            const float z = _ignoreZ ? current.z : GetRandomFloat();
            return {x, y, z};
        }
        case FloatingType::UpDown:
            // Flipped before it is read below, so the first leg, starting from false, heads for
            // +`_radius`.
            _isGoingToMax = !_isGoingToMax;
            return {current.x, GetUpDownFloat(), current.z};
        case FloatingType::LeftRight:
            _isGoingToMax = !_isGoingToMax;
            return {GetLeftRightFloat(), current.y, current.z};
        case FloatingType::RandomUpDown:
            return {current.x, GetRandomFloat(), current.z};
        case FloatingType::RandomLeftRight:
            return {GetRandomFloat(), current.y, current.z};
    }
    // Reached only by a value outside the enumerators; the node then stays where it is.
    return current;
}

}  // namespace common
