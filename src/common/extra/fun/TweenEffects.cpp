/*
 * Turns each effect's settings into a tween or sequence on a node. Effects that compute their
 * targets read the node's local pose when `Apply` is called, so calling it in the middle of
 * another animation makes the displaced pose the new rest. Ringing and pulsing nest their motion
 * in an outer sequence that also holds the delay, and the endless looping goes on that outer one.
 * A composite calls `Apply` on its parts and gathers the results into one sequence.
 */
#include "common/extra/fun/TweenEffects.h"

#include <fmt/format.h>

#include <stdexcept>

#include "common/extensions/RandomExtensions.h"
#include "engine/async/Tween.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace common {
namespace {

/// A swing's end angle: the full `target`, or a random angle between the rest and it.
float SwingAngle(float rest, float target, bool randomize) {
    // For a swing to the lower side `target` is below `rest`, so the bounds then arrive in
    // descending order.
    return randomize ? engine::Random::Shared().Range(rest, target) : target;
}

/// Loops without end and the clock, as the looping effects share them.
void Finish(engine::TweenHandle& tween, bool loop, engine::LoopType loopType, bool ignoreTimescale) {
    if (loop) tween.SetLoops(-1, loopType);
    if (ignoreTimescale) tween.SetUpdate(engine::TweenClock::Unscaled);
}

}  // namespace

engine::TweenHandle Ringing::Apply(engine::Node& transform) const {
    // One round has four legs: out and back on one side, then on the other. With the defaults a
    // leg takes 0.65 / 5 / 4 = 0.0325 s, and five rounds of four legs fill the 0.65 s.
    const float step = Duration / static_cast<float>(Vibrato) * 0.25f;
    const glm::vec3 rest = transform.LocalEulerAngles();
    const float sign = RandomExtensions::boolean() ? 1.0f : -1.0f;

    // The angle is drawn once per `Apply`, so with random strength every round and loop repeats
    // the same two angles. With a sign of 1, a rest of 0 and a strength of 10, the swings go to
    // -10 and then to 10.
    const float first = SwingAngle(rest.z, rest.z - sign * Strength, RandomizeStrength);
    const engine::TweenHandle out = engine::Tween::LocalRotate(transform, {rest.x, rest.y, first}, step)
                                        .SetLoops(2, engine::LoopType::Yoyo)
                                        .SetEase(RotateEase);
    const float second = SwingAngle(rest.z, rest.z + sign * Strength, RandomizeStrength);
    const engine::TweenHandle back = engine::Tween::LocalRotate(transform, {rest.x, rest.y, second}, step)
                                         .SetLoops(2, engine::LoopType::Yoyo)
                                         .SetEase(RotateEase);

    engine::Sequence ring = engine::Tween::NewSequence();
    ring.Append(out).Append(back);
    ring.SetLoops(Vibrato, engine::LoopType::Restart);

    engine::Sequence whole = engine::Tween::NewSequence();
    // The pause sits inside the outer sequence, so it is repeated with each loop: by default 0.65
    // s of ringing and 1.1 s still, 1.75 s in all.
    whole.Append(ring).AppendInterval(Delay);
    whole.SetOwner(transform.Life()).SetTarget(&transform);
    Finish(whole, Loop, LoopType, IgnoreTimescale);
    return whole;
}

engine::TweenHandle PunchRotation::Apply(engine::Node& transform) const {
    engine::TweenHandle punch = engine::Tween::PunchRotation(transform, _punch, _duration, _vibrato, _elasticity);
    punch.SetEase(_ease);
    Finish(punch, _loop, _loopType, _ignoreTimescale);
    return punch;
}

engine::TweenHandle PunchPosition::Apply(engine::Node& transform) const {
    engine::TweenHandle punch = engine::Tween::PunchPosition(transform, _punch, _duration, _vibrato, _elasticity);
    punch.SetEase(_ease);
    Finish(punch, _loop, _loopType, _ignoreTimescale);
    return punch;
}

engine::TweenHandle Pulsing::Apply(engine::Node& transform) const {
    const glm::vec3 scale = transform.LocalScale();
    // Each beat is two legs, growing and shrinking, so two beats in 0.6 s give four legs of 0.15
    // s. The even number of yoyo loops brings the scale back to where it began.
    const engine::TweenHandle beats = engine::Tween::Scale(transform, {scale.x + Strength, scale.y + Strength, 0},
                                                           Duration / static_cast<float>(2 * Count))
                                          .SetLoops(2 * Count, engine::LoopType::Yoyo);
    engine::Sequence pulse = engine::Tween::NewSequence();
    pulse.Append(beats).AppendInterval(Delay);
    pulse.SetOwner(transform.Life()).SetTarget(&transform);
    Finish(pulse, Loop, LoopType, IgnoreTimescale);
    return pulse;
}

engine::TweenHandle Jump::Apply(engine::Node& transform) const {
    // The duration is that of one leg, so the default hop takes 0.25 s up and 0.25 s down.
    return engine::Tween::LocalMove(transform, transform.LocalPosition() + _jumpVector, _duration)
        .SetAdditive()
        .SetEase(_ease)
        .SetLoops(2, engine::LoopType::Yoyo);
}

engine::TweenHandle Jelly::Apply(engine::Node& transform) const {
    const glm::vec3 start = transform.LocalScale();
    const float stepTime = SqueezeTime / static_cast<float>(Power);
    engine::Sequence squeeze = engine::Tween::NewSequence();
    for (int i = 1; i <= Power; ++i) {
        // Odd steps widen and flatten, even steps narrow and stretch, each measured from the start
        // scale. With a strength of 0.1, x goes to +0.1, -0.05 and +0.033 from the start, while y
        // mirrors it.
        const float direction = i % 2 == 1 ? 1.0f : -1.0f;
        const float share = static_cast<float>(i);
        // Each tween drives a single axis, so the zeros given for the others are not applied.
        // Joining `tall` to `wide` makes both run in the same step.
        const engine::TweenHandle wide =
            engine::Tween::Scale(transform, {start.x + direction * SqueezeStrength.x / share, 0, 0}, stepTime)
                .SetAxes(engine::AxisX)
                .SetEase(Ease);
        const engine::TweenHandle tall =
            engine::Tween::Scale(transform, {0, start.y - direction * SqueezeStrength.y / share, 0}, stepTime)
                .SetAxes(engine::AxisY)
                .SetEase(Ease);
        squeeze.Append(wide).Join(tall);
    }
    // The last squeeze ends away from rest, so this leg is needed to restore the scale. With a
    // `Power` of 0 it is the only one.
    squeeze.Append(engine::Tween::Scale(transform, start, ReleaseTime).SetEase(Ease));
    squeeze.SetOwner(transform.Life()).SetTarget(&transform);
    if (IgnoreTimescale) squeeze.SetUpdate(engine::TweenClock::Unscaled);
    return squeeze;
}

engine::TweenHandle Drop::Apply(engine::Node& transform) const {
    const glm::vec3 rest = transform.LocalPosition();
    const engine::Handle<engine::Node> node(&transform);
    // A rewind returns the tween to its displaced starting point, so the callback then puts the
    // node back at rest. It holds a handle because the node may be gone by then.
    return engine::Tween::LocalMove(transform, rest, Duration)
        .From(rest + HeightAdd)
        .SetEase(Ease)
        .OnRewind([node, rest] {
            if (node) node->SetLocalPosition(rest);
        });
}

engine::TweenHandle Appear::Apply(engine::Node& transform) const {
    const glm::vec3 rest = transform.LocalScale();
    const engine::Handle<engine::Node> node(&transform);
    // As with the drop, rewinding alone would leave the node at `FromScale`, by default zero and
    // so invisible.
    return engine::Tween::Scale(transform, rest, Duration).From(FromScale).SetEase(Ease).OnRewind([node, rest] {
        if (node) node->SetLocalScale(rest);
    });
}

engine::TweenHandle CompositeTweenEffect::Apply(engine::Node& /*transform*/) const {
    return ApplySequence();
}

engine::Sequence CompositeTweenEffect::ApplySequence() const {
    // Checked before the loop, so an unsupported mode throws before any part has been applied to
    // its node.
    if (_mode != CompositeMode::Join && _mode != CompositeMode::Append)
        throw std::invalid_argument(fmt::format("Composite mode {} is not supported!", engine::EnumName(_mode)));
    engine::Sequence sequence = engine::Tween::NewSequence();
    for (const auto& [effect, node] : _effectsByTransform) {
        if (!effect || !node) continue;
        // All parts are applied now, even when they play in turn. Appended effects on the same
        // node therefore take their rest pose from this moment, not from where the earlier ones
        // leave it.
        const engine::TweenHandle tween = effect->Apply(*node);
        if (_mode == CompositeMode::Join)
            sequence.Join(tween);
        else
            sequence.Append(tween);
    }
    return sequence;
}

engine::TweenHandle JellyEffectExtensions::DoJelly(engine::Node& transform, const glm::vec2& squeezeStrength,
                                                   float squeezeTime, float releaseTime, int power) {
    // The tween keeps no reference to these temporary settings, so they may go once `Apply`
    // returns.
    return Jelly(squeezeStrength, squeezeTime, releaseTime, power).Apply(transform);
}

engine::TweenHandle DropEffectsExtensions::DoDrop(engine::Node& transform, const glm::vec3& height, float duration) {
    return Drop(height, duration).Apply(transform);
}

}  // namespace common
