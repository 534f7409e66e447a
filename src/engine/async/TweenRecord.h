// One pooled tween or sequence as the runner keeps it. Only the runner and the handles read it.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <coroutine>  // TaskCompletionSource.h needs it first.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/async/Ease.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TweenOptions.h"
#include "engine/async/TweenValue.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Handle.h"

namespace engine {

class Node;
class TweenRunner;

namespace detail {

inline constexpr std::uint32_t NoTween = 0xffffffffu;

/// What a tween writes.
enum class TweenDrive : std::uint8_t {
    None,  // Time only: a delayed call.
    Sequence,
    Value,      // Through a getter and a setter.
    Reference,  // Floats in memory.
    LocalPosition,
    Position,
    LocalEuler,
    Euler,
    LocalRotation,
    Rotation,
    LocalScale,
    PunchPosition,
    PunchScale,
    PunchRotation,
};

/// A tween or a callback placed on a sequence's timeline.
struct SequenceItem {
    double Start = 0;  // Seconds into one loop of the sequence.
    std::uint32_t Child = NoTween;
    std::function<void()> Callback;  // When there is no child.
};

/// Tells the runner that the owner of one tween has ended. It belongs to its pool slot: copying a record into the
/// slot (to reset it) leaves the slot's hook as it is.
struct TweenOwnerHook final : LifetimeHook {
    TweenOwnerHook() = default;
    TweenOwnerHook(const TweenOwnerHook&) : LifetimeHook() {}
    TweenOwnerHook& operator=(const TweenOwnerHook&) { return *this; }
    ~TweenOwnerHook() override = default;
    void OwnerEnded() override;

    TweenRunner* Runner = nullptr;
    std::uint32_t Index = 0;  // Of the slot.
};

struct TweenRecord {
    // Identity. A handle is good while its generation matches and the record is in use.
    std::uint32_t Generation = 1;
    std::uint32_t Moves = 0;  // Counts jumps made from outside (rewind, complete), so an update in progress stops.
    std::uint32_t Parent = NoTween;
    std::uint32_t RootSlot = NoTween;  // Index in the runner's list of top-level tweens.
    bool InUse = false;

    TweenDrive Drive = TweenDrive::None;
    std::uint8_t Components = 0;
    unsigned Axes = AllAxes;

    // Timing; all in seconds of the tween's clock.
    float Delay = 0;
    double Duration = 0;  // One loop. For a sequence, the end of its last item.
    int Loops = 1;        // -1 without end.
    LoopType Looping = LoopType::Restart;
    TweenClock Clock = TweenClock::Scaled;
    bool SpeedBased = false;
    float Speed = 0;  // Units (or degrees) per second when speed based.

    // Progress.
    double Time = 0;  // From creation (or rewind), delay included, clamped to the whole span.
    int Loop = 0;
    int LoopsDone = 0;
    double SequencePosition = -1;  // Last position drawn on one loop of a sequence; -1 before any.
    bool Started = false;
    bool Completed = false;
    bool Paused = false;

    // Shape.
    Ease Easing = Ease::OutQuad;
    float Overshoot = DefaultOvershoot;
    std::function<float(float)> CustomEase;
    RotateMode Rotating = RotateMode::Shortest;
    bool Relative = false;
    bool HasFrom = false;
    bool Snapping = false;
    bool Additive = false;
    int Vibrato = 10;
    float Elasticity = 1;

    // Values. Vectors of any size sit in 4-vectors; rotations by quaternion use the quaternions. `Given` is the end
    // (or the change, or the punch) as asked; `End` is worked out from it when the tween starts.
    glm::vec4 Given{0}, Start{0}, End{0}, From{0};
    glm::vec4 Written{0};  // What an additive tween has added so far.
    glm::quat RotationGiven{1, 0, 0, 0}, RotationStart{1, 0, 0, 0}, RotationEnd{1, 0, 0, 0}, RotationFrom{1, 0, 0, 0};

    // Targets.
    Handle<Node> TargetNode;
    float* Reference = nullptr;
    TweenAccess Access;
    const void* Target = nullptr;  // Only compared, for killing by target.
    const Lifetime* Owner = nullptr;
    TweenOwnerHook Hook;

    std::function<void()> OnStart, OnUpdate, OnStepComplete, OnComplete, OnKill, OnRewind;
    std::optional<TaskCompletionSource<>> Completion;

    // Sequences: items by start time, equal starts in the order added.
    std::vector<SequenceItem> Items;
    double LastInsert = 0;
};

}  // namespace detail
}  // namespace engine
