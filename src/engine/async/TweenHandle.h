// A checked reference to a tween or sequence: its settings, its control and what can be asked of it.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <coroutine>  // TaskCompletionSource.h needs it first.
#include <cstdint>
#include <functional>

#include "engine/async/Ease.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TweenOptions.h"

namespace engine {

class Lifetime;
class TweenRunner;
struct Curve;

namespace detail {
struct TweenRecord;
}

/// Stays safe after its tween has gone, even after its world has gone: then every call does nothing and every
/// question answers as for a tween that is not active. A tween is active from its creation until it completes, is
/// killed or its owner ends; a completed tween is killed at once.
///
/// Settings return the handle so that they chain. Timing settings (delay, loops, speed, start value, relative,
/// additive) are for a tween that has not started yet, which it does on its first update after its delay; on a tween
/// already in a sequence they are ignored, with a warning. Control calls (play, pause, kill, complete, rewind,
/// restart, update) act on top-level tweens only: a tween in a sequence moves with its sequence.
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const;
    /// Active and not paused (for a tween in a sequence: its sequence is playing).
    bool IsPlaying() const;
    /// True only while its completion callback runs: a completed tween is killed right after it.
    bool IsComplete() const;
    /// Seconds played after the delay, loops included.
    float Elapsed() const;
    /// 0..1 through all loops, or through the current loop when `includeLoops` is false or it loops without end.
    float ElapsedFraction(bool includeLoops = true) const;
    /// Seconds of one loop, or of all loops (infinity when without end); the delay is not included. A speed-based
    /// tween knows its duration only once it has started.
    float Duration(bool includeLoops = false) const;
    int CompletedLoops() const;

    void Play();
    void Pause();
    /// With `complete`, first brings it to its end as `Complete` does.
    void Kill(bool complete = false);
    /// Jumps to the end of the last loop (of the current loop when it loops without end): targets take their end
    /// values, the callbacks passed on the way run, then the completion and kill callbacks, once each.
    void Complete();
    /// Back to before its delay, targets at their start values, paused; it stays active. Runs the rewind callback.
    void Rewind();
    /// Rewinds and plays.
    void Restart();
    /// Advances it now by `seconds` whatever its clock, unless it is paused: how manual tweens move.
    void Update(float seconds);

    /// Resumes its awaiters when it completes; they get `OperationCanceled` when it is killed first or its owner
    /// ends. For a tween that is not active, already cancelled.
    TaskCompletionSource<> Completion() const;

    TweenHandle& SetDelay(float seconds);
    /// `count` -1 loops without end; 0 counts as 1.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& SetEase(Ease ease);
    /// `overshoot` for the Back eases; the default is `DefaultOvershoot`.
    TweenHandle& SetEase(Ease ease, float overshoot);
    /// Any function of progress 0..1; it need not end at 1.
    TweenHandle& SetEase(std::function<float(float)> ease);
    /// The curve read at progress 0..1.
    TweenHandle& SetEase(const Curve& curve);
    /// The end value is added to the value at the start (a rotation by quaternion is applied after it).
    TweenHandle& SetRelative(bool relative = true);
    /// Starts from this value instead of the target's, writing it at once.
    TweenHandle& From(float value);
    TweenHandle& From(const glm::vec2& value);
    TweenHandle& From(const glm::vec3& value);
    TweenHandle& From(const glm::vec4& value);
    TweenHandle& From(const glm::quat& rotation);
    /// The duration becomes distance ÷ `unitsPerSecond`, measured when it starts (or when it is put in a sequence);
    /// rotations count degrees. A speed of 0 or less never arrives.
    TweenHandle& SetSpeed(float unitsPerSecond);
    TweenHandle& SetUpdate(TweenClock clock);
    /// Killed, without callbacks, when `owner` ends; replaces the default owner.
    TweenHandle& SetOwner(Lifetime& owner);
    /// Compared by `TweenRunner::KillTarget`; never read through.
    TweenHandle& SetTarget(const void* target);
    /// Only these components of a vector tween move; the others keep whatever the target has at each update.
    TweenHandle& SetAxes(unsigned axes);
    /// Values are rounded to whole numbers.
    TweenHandle& SetSnapping(bool snapping = true);
    /// The end value is a change that is added bit by bit to whatever the target has, so that other tweens of the
    /// same target add up with it. Rewinding takes back what it added.
    TweenHandle& SetAdditive(bool additive = true);

    /// After its delay, on its first update.
    TweenHandle& OnStart(std::function<void()> callback);
    /// After each update that changed its values.
    TweenHandle& OnUpdate(std::function<void()> callback);
    /// At the end of each loop, the last included.
    TweenHandle& OnStepComplete(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);
    /// When it is killed or completes; not when its owner ends, nor for a tween inside a sequence.
    TweenHandle& OnKill(std::function<void()> callback);
    TweenHandle& OnRewind(std::function<void()> callback);

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

protected:
    TweenRunner* Runner() const;
    detail::TweenRecord* Record() const;

private:
    friend class TweenRunner;
    TweenHandle(std::uint32_t runner, std::uint32_t index, std::uint32_t generation)
        : _runner(runner), _index(index), _generation(generation) {}
    template <typename Change>
    TweenHandle& Set(Change&& change, bool timing = false);

    std::uint32_t _runner = 0;  // The runner's serial number, 0 for none.
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

}  // namespace engine
