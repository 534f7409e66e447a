// Making tweens in the world being run: of values, of nodes' transforms, punches, delayed calls and sequences.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/async/Sequence.h"
#include "engine/async/TweenHandle.h"
#include "engine/async/TweenOptions.h"
#include "engine/async/TweenValue.h"

namespace engine {

class Node;

namespace detail {
enum class TweenDrive : std::uint8_t;
}

/// Every tween starts playing on the runner's next update (the tween pass of this frame when made before it), takes
/// the runner's default ease (a sequence and a delayed call are linear) and runs on scaled time. A node's tween
/// belongs to the node (`Life()`) and has the node as its target; any other belongs to the active scene, as a
/// forgotten task does. A tween that captures a reference must be given an owner that ends before the referent goes.
class Tween final {
public:
    /// From what `get` reads when it starts to `to`, written through `set`.
    template <TweenValue T, typename Get, typename Set>
    static TweenHandle To(Get&& get, Set&& set, const T& to, float duration) {
        return MakeValue(TweenAccessor<T>{std::forward<Get>(get), std::forward<Set>(set)}, PackTweenValue(to),
                         TweenComponents<T>(), duration, nullptr);
    }
    /// Of `value` itself, which must outlive the tween.
    template <TweenValue T>
    static TweenHandle To(T& value, const T& to, float duration) {
        return MakeReference(TweenFloats(value), PackTweenValue(to), TweenComponents<T>(), duration);
    }
    /// From `from` to `to`, handing each value to `set`.
    template <TweenValue T, typename Set>
    static TweenHandle Value(const T& from, const T& to, float duration, Set&& set) {
        const glm::vec4 start = PackTweenValue(from);
        return MakeValue(TweenAccessor<T>{nullptr, std::forward<Set>(set)}, PackTweenValue(to), TweenComponents<T>(),
                         duration, &start);
    }
    /// An alpha, through the widget's own accessors.
    template <typename Get, typename Set>
    static TweenHandle Fade(Get&& get, Set&& set, float alpha, float duration) {
        return To<float>(std::forward<Get>(get), std::forward<Set>(set), alpha, duration);
    }
    /// A fill amount, through the widget's own accessors.
    template <typename Get, typename Set>
    static TweenHandle Fill(Get&& get, Set&& set, float amount, float duration) {
        return To<float>(std::forward<Get>(get), std::forward<Set>(set), amount, duration);
    }

    static TweenHandle LocalMove(Node& node, const glm::vec3& to, float duration);
    /// To a world position.
    static TweenHandle Move(Node& node, const glm::vec3& to, float duration);
    /// To local Euler angles, in degrees.
    static TweenHandle LocalRotate(Node& node, const glm::vec3& degrees, float duration,
                                   RotateMode mode = RotateMode::Shortest);
    /// To world Euler angles, in degrees.
    static TweenHandle Rotate(Node& node, const glm::vec3& degrees, float duration,
                              RotateMode mode = RotateMode::Shortest);
    /// To a local rotation, the short way round.
    static TweenHandle LocalRotate(Node& node, const glm::quat& rotation, float duration);
    static TweenHandle Rotate(Node& node, const glm::quat& rotation, float duration);
    static TweenHandle Scale(Node& node, const glm::vec3& to, float duration);
    static TweenHandle Scale(Node& node, float uniform, float duration);

    /// Punches push the local position, scale or rotation (degrees, about the local axes) out by `punch` and let it
    /// swing back to where it was: `vibrato` swings after the first push (0: out and back once), each going past
    /// the rest by `elasticity` (0..1) of the last and fading to nothing at the end.
    static TweenHandle PunchPosition(Node& node, const glm::vec3& punch, float duration, int vibrato = 10,
                                     float elasticity = 1);
    static TweenHandle PunchScale(Node& node, const glm::vec3& punch, float duration, int vibrato = 10,
                                  float elasticity = 1);
    static TweenHandle PunchRotation(Node& node, const glm::vec3& degrees, float duration, int vibrato = 10,
                                     float elasticity = 1);

    /// Calls `callback` after `seconds`; the callback is its completion callback.
    static TweenHandle DelayedCall(float seconds, std::function<void()> callback);
    static Sequence NewSequence();

private:
    static TweenHandle MakeValue(TweenAccess access, const glm::vec4& to, int components, float duration,
                                 const glm::vec4* from);
    static TweenHandle MakeReference(float* value, const glm::vec4& to, int components, float duration);
    static TweenHandle MakeNode(Node& node, detail::TweenDrive drive, const glm::vec3& to, float duration,
                                RotateMode mode);
    static TweenHandle MakeRotation(Node& node, detail::TweenDrive drive, const glm::quat& to, float duration);
    static TweenHandle MakePunch(Node& node, detail::TweenDrive drive, const glm::vec3& punch, float duration,
                                 int vibrato, float elasticity);
};

}  // namespace engine
