// Lets its node drift about its place without end: at random, up and down, or side to side.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Ease.h"
#include "engine/async/TweenHandle.h"
#include "engine/scene/Component.h"

namespace common {

BOOST_DEFINE_ENUM_CLASS(FloatingType, None, FullRandom, UpDown, LeftRight, RandomUpDown, RandomLeftRight)

/// Moves its local position from one destination to the next at `_speed` units a second while enabled; random
/// values come from the shared source, from −`_radius` to `_radius`. UpDown and LeftRight start out of phase with
/// their neighbours: where the node sits on the other axis sets where on its swing it starts.
class FloatingTransform final : public engine::Component {
public:
    FloatingType Type() const { return _floatingType; }
    /// Takes effect from the next leg.
    void SetType(FloatingType type) { _floatingType = type; }
    float GetRandomFloat() const;
    /// `_radius` while heading for the maximum, else −`_radius`.
    float GetUpDownFloat() const { return _isGoingToMax ? _radius : -_radius; }
    float GetLeftRightFloat() const { return GetUpDownFloat(); }
    /// Where the next leg heads; flips the direction of the two swinging types.
    glm::vec3 NextDestination();

private:
    void Awake() override;
    void OnEnable() override { Play(); }
    void OnDisable() override;
    void Play();

    FloatingType _floatingType = FloatingType::FullRandom;
    float _radius = 0.5f;
    float _speed = 1;  // Units a second.
    engine::Ease _ease = engine::Ease::Linear;
    bool _useUnscaledTime = false;
    bool _randomIgnoreX = false;
    bool _randomIgnoreY = false;
    bool _ignoreZ = true;
    engine::TweenHandle _tween;
    bool _isGoingToMax = false;

    BOOST_DESCRIBE_CLASS(FloatingTransform, (engine::Component), (), (),
                         (_floatingType, _radius, _speed, _ease, _useUnscaledTime, _randomIgnoreX, _randomIgnoreY,
                          _ignoreZ))
};

}  // namespace common
