/*
 * Turns each request for a tween into a record of the current world's runner. The public functions
 * pick a drive and pass through a few private makers, which call `Create` with a duration, an
 * owner, an optional target and a function that fills in the record. Tweens of nodes are owned by
 * the node's lifetime, the rest by the active scene's, so the latter need a scene to be active.
 * Nothing is animated here: the makers only describe the motion and return the handle.
 */
#include "engine/async/Tween.h"

#include <algorithm>

#include "engine/async/TweenRunner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using detail::TweenDrive;
using detail::TweenRecord;

// Looked up on each call, so a tween goes to whichever world is being run when it is made.
TweenRunner& Runner() {
    return World::Current().Tweens();
}

Lifetime& SceneOwner() {
    return World::Current().Active().Life();
}

constexpr int MostVibrato = 100;  // Each swing costs a little on every update.

}  // namespace

// With a null `from` the start is left to be read through the getter. `Tween::Value` has no
// getter, so it has to pass `from`.
TweenHandle Tween::MakeValue(TweenAccess access, const glm::vec4& to, int components, float duration,
                             const glm::vec4* from) {
    // The filling function captures the arguments by reference, so it is only valid while `Create`
    // runs and must not be kept.
    return Runner().Create(TweenDrive::Value, duration, SceneOwner(), nullptr, [&](TweenRecord& record) {
        record.Access = std::move(access);
        record.Components = std::uint8_t(components);
        record.Given = to;
        if (from) {
            record.HasFrom = true;
            record.From = *from;
        }
    });
}

// The record keeps the bare pointer while the scene owns the tween, so a value that goes before
// the scene needs a shorter-lived owner through `SetOwner`, or a `Kill` first.
TweenHandle Tween::MakeReference(float* value, const glm::vec4& to, int components, float duration) {
    return Runner().Create(TweenDrive::Reference, duration, SceneOwner(), nullptr, [&](TweenRecord& record) {
        record.Reference = value;
        record.Components = std::uint8_t(components);
        record.Given = to;
    });
}

TweenHandle Tween::MakeNode(Node& node, TweenDrive drive, const glm::vec3& to, float duration, RotateMode mode) {
    // The record holds a bare pointer to the node, so the node's own lifetime must own the tween,
    // not the scene's.
    return Runner().Create(drive, duration, node.Life(), &node, [&](TweenRecord& record) {
        record.TargetNode = &node;
        record.Components = 3;
        record.Given = glm::vec4(to, 0);
        record.Rotating = mode;
    });
}

TweenHandle Tween::MakeRotation(Node& node, TweenDrive drive, const glm::quat& to, float duration) {
    return Runner().Create(drive, duration, node.Life(), &node, [&](TweenRecord& record) {
        // A quaternion has its own field, apart from the vector in `Given`, and `Components` is
        // not set for it.
        record.TargetNode = &node;
        record.RotationGiven = to;
    });
}

TweenHandle Tween::MakePunch(Node& node, TweenDrive drive, const glm::vec3& punch, float duration, int vibrato,
                             float elasticity) {
    return Runner().Create(drive, duration, node.Life(), &node, [&](TweenRecord& record) {
        record.TargetNode = &node;
        record.Components = 3;
        record.Given = glm::vec4(punch, 0);
        // Out-of-range input is bent rather than refused: a vibrato of 250 becomes 100 and -3
        // becomes 0, and an elasticity of 1.5 becomes 1.
        record.Vibrato = std::clamp(vibrato, 0, MostVibrato);
        record.Elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    });
}

TweenHandle Tween::LocalMove(Node& node, const glm::vec3& to, float duration) {
    return MakeNode(node, TweenDrive::LocalPosition, to, duration, RotateMode::Full);
}

TweenHandle Tween::Move(Node& node, const glm::vec3& to, float duration) {
    return MakeNode(node, TweenDrive::Position, to, duration, RotateMode::Full);
}

TweenHandle Tween::LocalRotate(Node& node, const glm::vec3& degrees, float duration, RotateMode mode) {
    return MakeNode(node, TweenDrive::LocalEuler, degrees, duration, mode);
}

TweenHandle Tween::Rotate(Node& node, const glm::vec3& degrees, float duration, RotateMode mode) {
    return MakeNode(node, TweenDrive::Euler, degrees, duration, mode);
}

TweenHandle Tween::LocalRotate(Node& node, const glm::quat& rotation, float duration) {
    return MakeRotation(node, TweenDrive::LocalRotation, rotation, duration);
}

TweenHandle Tween::Rotate(Node& node, const glm::quat& rotation, float duration) {
    return MakeRotation(node, TweenDrive::Rotation, rotation, duration);
}

TweenHandle Tween::Scale(Node& node, const glm::vec3& to, float duration) {
    return MakeNode(node, TweenDrive::LocalScale, to, duration, RotateMode::Full);
}

TweenHandle Tween::Scale(Node& node, float uniform, float duration) {
    return Scale(node, glm::vec3(uniform), duration);
}

TweenHandle Tween::PunchPosition(Node& node, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    return MakePunch(node, TweenDrive::PunchPosition, punch, duration, vibrato, elasticity);
}

TweenHandle Tween::PunchScale(Node& node, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    return MakePunch(node, TweenDrive::PunchScale, punch, duration, vibrato, elasticity);
}

TweenHandle Tween::PunchRotation(Node& node, const glm::vec3& degrees, float duration, int vibrato, float elasticity) {
    return MakePunch(node, TweenDrive::PunchRotation, degrees, duration, vibrato, elasticity);
}

// The wait is the duration of a tween that drives nothing. As the callback sits in `OnComplete`,
// setting another one through the handle replaces it.
TweenHandle Tween::DelayedCall(float seconds, std::function<void()> callback) {
    return Runner().Create(TweenDrive::None, seconds, SceneOwner(), nullptr,
                           [&](TweenRecord& record) { record.OnComplete = std::move(callback); });
}

Sequence Tween::NewSequence() {
    // A new sequence has no length of its own and nothing to fill in, hence the zero duration and
    // the empty function.
    return Sequence(Runner().Create(TweenDrive::Sequence, 0, SceneOwner(), nullptr, [](TweenRecord&) {}));
}

}  // namespace engine
