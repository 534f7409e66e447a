// Small reusable animations of a node: the settings of each, which build its tween on any node. Ringing, punches,
// pulsing, a jump, a jelly squeeze, a drop, an appear, and composites of these.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Ease.h"
#include "engine/async/Sequence.h"
#include "engine/async/TweenHandle.h"
#include "engine/async/TweenOptions.h"
#include "engine/scene/Handle.h"

namespace engine {
class Node;
}

namespace common {

/// Settings that build one effect. `Apply` starts the effect's tween on `transform` (a tween of that node's local
/// pose) and returns it; it belongs to the node until the caller gives it another owner.
class TweenEffect {
public:
    virtual ~TweenEffect() = default;
    virtual engine::TweenHandle Apply(engine::Node& transform) const = 0;
    /// A copy of these settings, for a composite that keeps them.
    virtual std::shared_ptr<const TweenEffect> Clone() const = 0;

protected:
    TweenEffect() = default;
    TweenEffect(const TweenEffect&) = default;
    TweenEffect& operator=(const TweenEffect&) = default;

    BOOST_DESCRIBE_CLASS(TweenEffect, (), (), (), ())
};

BOOST_DEFINE_ENUM_CLASS(CompositeMode, Unknown, Join, Append)

/// A bell-like shake about the local z axis: `Vibrato` swings out and back to alternating sides, together lasting
/// `Duration`, then `Delay` seconds still. The first side is drawn from the shared random source.
struct Ringing final : TweenEffect {
    int Vibrato = 5;
    float Strength = 10;  ///< Degrees.
    /// Each swing ends at a random angle between the rest and the full strength.
    bool RandomizeStrength = false;
    float Duration = 0.65f;
    float Delay = 1.1f;
    bool Loop = false;
    engine::LoopType LoopType = engine::LoopType::Restart;
    engine::Ease RotateEase = engine::Ease::OutSine;
    bool IgnoreTimescale = false;

    Ringing() = default;
    Ringing(int vibrato, float strength, float duration, float delay)
        : Vibrato(vibrato), Strength(strength), Duration(duration), Delay(delay) {}

    engine::TweenHandle Apply(engine::Node& transform) const override;
    std::shared_ptr<const TweenEffect> Clone() const override { return std::make_shared<Ringing>(*this); }

    BOOST_DESCRIBE_CLASS(Ringing, (TweenEffect),
                         (Vibrato, Strength, RandomizeStrength, Duration, Delay, Loop, LoopType, RotateEase,
                          IgnoreTimescale),
                         (), ())
};

/// A punch of the local rotation (degrees about the local axes) that swings back to rest.
class PunchRotation final : public TweenEffect {
public:
    engine::TweenHandle Apply(engine::Node& transform) const override;
    std::shared_ptr<const TweenEffect> Clone() const override { return std::make_shared<PunchRotation>(*this); }

private:
    float _duration = 0.5f;
    glm::vec3 _punch{0, 0, 15};
    engine::Ease _ease = engine::Ease::OutSine;
    float _elasticity = 1;
    int _vibrato = 1;
    bool _loop = false;
    engine::LoopType _loopType = engine::LoopType::Restart;
    bool _ignoreTimescale = false;

    BOOST_DESCRIBE_CLASS(PunchRotation, (TweenEffect), (), (),
                         (_duration, _punch, _ease, _elasticity, _vibrato, _loop, _loopType, _ignoreTimescale))
};

/// The same punch applied to the local position.
class PunchPosition final : public TweenEffect {
public:
    engine::TweenHandle Apply(engine::Node& transform) const override;
    std::shared_ptr<const TweenEffect> Clone() const override { return std::make_shared<PunchPosition>(*this); }

private:
    float _duration = 0.5f;
    glm::vec3 _punch{0, 0, 15};
    engine::Ease _ease = engine::Ease::OutSine;
    float _elasticity = 1;
    int _vibrato = 1;
    bool _loop = false;
    engine::LoopType _loopType = engine::LoopType::Restart;
    bool _ignoreTimescale = false;

    BOOST_DESCRIBE_CLASS(PunchPosition, (TweenEffect), (), (),
                         (_duration, _punch, _ease, _elasticity, _vibrato, _loop, _loopType, _ignoreTimescale))
};

/// `Count` beats that grow the scale by `Strength` and back within `Duration`, then `Delay` seconds of rest; the
/// grown scale's z is 0, whatever the node's z was.
struct Pulsing final : TweenEffect {
    int Count = 2;
    float Strength = 0.1f;
    float Duration = 0.6f;
    float Delay = 1.1f;
    bool Loop = true;
    engine::LoopType LoopType = engine::LoopType::Restart;
    bool IgnoreTimescale = false;

    Pulsing() = default;
    Pulsing(int count, float strength, float duration, float delay)
        : Count(count), Strength(strength), Duration(duration), Delay(delay) {}

    engine::TweenHandle Apply(engine::Node& transform) const override;
    std::shared_ptr<const TweenEffect> Clone() const override { return std::make_shared<Pulsing>(*this); }

    BOOST_DESCRIBE_CLASS(Pulsing, (TweenEffect), (Count, Strength, Duration, Delay, Loop, LoopType, IgnoreTimescale),
                         (), ())
};

/// Up and back down once, as a move that adds to other moves of the node. The offset is the node's local position
/// at the start plus `_jumpVector`, so a node away from its parent's origin jumps that much farther.
class Jump final : public TweenEffect {
public:
    Jump() = default;
    Jump(const glm::vec3& jumpVector, float duration) : _jumpVector(jumpVector), _duration(duration) {}

    engine::TweenHandle Apply(engine::Node& transform) const override;
    std::shared_ptr<const TweenEffect> Clone() const override { return std::make_shared<Jump>(*this); }

private:
    glm::vec3 _jumpVector{0, 0.5f, 0};
    float _duration = 0.25f;
    engine::Ease _ease = engine::Ease::InSine;

    BOOST_DESCRIBE_CLASS(Jump, (TweenEffect), (), (), (_jumpVector, _duration, _ease))
};

/// `Power` squeezes, wide then tall, each weaker than the last, in `SqueezeTime`; then back to the start scale in
/// `ReleaseTime`. It does not loop.
struct Jelly final : TweenEffect {
    glm::vec2 SqueezeStrength{0.1f, 0.1f};
    int Power = 3;
    float SqueezeTime = 0.3f;
    float ReleaseTime = 0.15f;
    engine::Ease Ease = engine::Ease::InOutCubic;
    bool IgnoreTimescale = false;

    Jelly() = default;
    Jelly(const glm::vec2& squeezeStrength, float squeezeTime, float releaseTime, int power)
        : SqueezeStrength(squeezeStrength), Power(power), SqueezeTime(squeezeTime), ReleaseTime(releaseTime) {}

    engine::TweenHandle Apply(engine::Node& transform) const override;
    std::shared_ptr<const TweenEffect> Clone() const override { return std::make_shared<Jelly>(*this); }

    BOOST_DESCRIBE_CLASS(Jelly, (TweenEffect),
                         (SqueezeStrength, Power, SqueezeTime, ReleaseTime, Ease, IgnoreTimescale), (), ())
};

/// Puts the node `HeightAdd` away from where it is at once and brings it back over `Duration`; rewinding leaves it
/// where it was.
struct Drop final : TweenEffect {
    glm::vec3 HeightAdd{0.0f};
    float Duration = 0.5f;
    engine::Ease Ease = engine::Ease::OutSine;

    Drop() = default;
    Drop(const glm::vec3& heightAdd, float duration) : HeightAdd(heightAdd), Duration(duration) {}

    engine::TweenHandle Apply(engine::Node& transform) const override;
    std::shared_ptr<const TweenEffect> Clone() const override { return std::make_shared<Drop>(*this); }

    BOOST_DESCRIBE_CLASS(Drop, (TweenEffect), (HeightAdd, Duration, Ease), (), ())
};

/// Sets the scale to `FromScale` at once and grows it back to what it was over `Duration`; rewinding restores it.
struct Appear final : TweenEffect {
    glm::vec3 FromScale{0.0f};
    float Duration = 0.5f;
    engine::Ease Ease = engine::Ease::OutBack;

    Appear() = default;
    Appear(const glm::vec3& fromScale, float duration) : FromScale(fromScale), Duration(duration) {}

    engine::TweenHandle Apply(engine::Node& transform) const override;
    std::shared_ptr<const TweenEffect> Clone() const override { return std::make_shared<Appear>(*this); }

    BOOST_DESCRIBE_CLASS(Appear, (TweenEffect), (FromScale, Duration, Ease), (), ())
};

/// Several effects, each on a node of its own, played together (Join) or one after another (Append) as one sequence.
/// The node given to `Apply` plays no part. Built in code from the effect components of an object.
class CompositeTweenEffect final : public TweenEffect {
public:
    using EffectOnTransform = std::pair<std::shared_ptr<const TweenEffect>, engine::Handle<engine::Node>>;

    CompositeTweenEffect() = default;
    CompositeTweenEffect(CompositeMode mode, const std::vector<EffectOnTransform>& effectsByTransform)
        : _effectsByTransform(effectsByTransform), _mode(mode) {}

    /// std::invalid_argument "Composite mode Unknown is not supported!" in Unknown mode. Pairs whose node has gone
    /// are left out.
    engine::TweenHandle Apply(engine::Node& transform) const override;
    std::shared_ptr<const TweenEffect> Clone() const override { return std::make_shared<CompositeTweenEffect>(*this); }
    engine::Sequence ApplySequence() const;

private:
    std::vector<EffectOnTransform> _effectsByTransform;
    CompositeMode _mode = CompositeMode::Unknown;
};

struct JellyEffectExtensions final {
    /// A `Jelly` of these values, eased in-out cubic on scaled time, applied to `transform`.
    static engine::TweenHandle DoJelly(engine::Node& transform, const glm::vec2& squeezeStrength, float squeezeTime,
                                       float releaseTime, int power);
    static engine::TweenHandle DoJelly(engine::Node& transform, const Jelly& jelly) { return jelly.Apply(transform); }
};

struct DropEffectsExtensions final {
    /// A `Drop` by `height`, eased out-sine, applied to `transform`.
    static engine::TweenHandle DoDrop(engine::Node& transform, const glm::vec3& height, float duration);
};

}  // namespace common
