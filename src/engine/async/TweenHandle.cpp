/*
 * Lets callers configure, query and control a tween they do not own. A handle holds only a
 * runner's serial, an index and a generation, and looks the record up again on each call, so a
 * handle whose tween has gone reads as zero or false and ignores changes. Setters pass through
 * `Set`, which refuses changes of timing to a tween inside a sequence; most playback controls
 * leave such a tween alone too, as its sequence drives it. Calls into the runner may end the
 * tween, so a record must be looked up again after them.
 */
#include "engine/async/TweenHandle.h"

#include <cmath>
#include <limits>

#include "engine/async/TweenRunner.h"
#include "engine/core/Curve.h"
#include "engine/core/Log.h"

namespace engine {

using detail::NoTween;
using detail::TweenDrive;
using detail::TweenRecord;

TweenRunner* TweenHandle::Runner() const {
    return TweenRunner::FromSerial(_runner);
}

// Null when either the runner or the record is not found. A record that is found implies a live
// runner, which is why other methods dereference `Runner()` unchecked after this test.
TweenRecord* TweenHandle::Record() const {
    TweenRunner* runner = Runner();
    return runner ? runner->Resolve(_index, _generation) : nullptr;
}

// Runs `change` only on a live record, and with `timing` only on one outside a sequence. It
// returns the handle in every case, so a chain of setters carries on past a refused one.
template <typename Change>
TweenHandle& TweenHandle::Set(Change&& change, bool timing) {
    TweenRecord* record = Record();
    if (!record) return *this;
    if (timing && record->Parent != NoTween) {
        Log::Warning("The timing of a tween in a sequence is fixed");
        return *this;
    }
    change(*record);
    return *this;
}

bool TweenHandle::IsActive() const {
    return Record() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    TweenRecord* record = Record();
    // Only the root's flag counts, because `Play` and `Pause` do not touch a tween inside a
    // sequence. A tween still waiting out its delay therefore counts as playing.
    return record && !Runner()->RootOf(*record).Paused;
}

bool TweenHandle::IsComplete() const {
    const TweenRecord* record = Record();
    return record && record->Completed;
}

float TweenHandle::Elapsed() const {
    const TweenRecord* record = Record();
    // `Time` includes the delay: with a delay of 2, a time of 1.5 gives 0 and a time of 3 gives 1.
    return record ? float(std::max(0.0, record->Time - record->Delay)) : 0;
}

float TweenHandle::ElapsedFraction(bool includeLoops) const {
    const TweenRecord* record = Record();
    if (!record || !record->Started) return 0;
    // Returning here for a zero duration also keeps the divisions below from dividing by zero.
    if (record->Completed || !(record->Duration > 0)) return 1;
    const double played = std::max(0.0, record->Time - record->Delay);
    // With a duration of 2, 3 loops and 5 seconds played, this gives 5/6, while the fraction of
    // the current loop below is 2.5 - 2 = 0.5. Endless loops have no total, so they fall through
    // to the latter.
    if (includeLoops && record->Loops > 0) return float(std::min(1.0, played / (record->Duration * record->Loops)));
    if (!std::isfinite(record->Duration)) return 0;
    // Measures time and not the eased value. Exactly at the end of a loop it is already 0, the
    // start of the next.
    return float(played / record->Duration - std::floor(played / record->Duration));
}

float TweenHandle::Duration(bool includeLoops) const {
    const TweenRecord* record = Record();
    if (!record) return 0;
    if (!includeLoops) return float(record->Duration);
    // An endless tween of zero duration skips this and gives 0. Otherwise a duration of 2 with 3
    // loops gives 6.
    if (record->Loops < 0 && record->Duration > 0) return std::numeric_limits<float>::infinity();
    return float(record->Duration * std::max(record->Loops, 1));
}

int TweenHandle::CompletedLoops() const {
    const TweenRecord* record = Record();
    return record ? record->LoopsDone : 0;
}

void TweenHandle::Play() {
    if (TweenRecord* record = Record(); record && record->Parent == NoTween) record->Paused = false;
}

void TweenHandle::Pause() {
    if (TweenRecord* record = Record(); record && record->Parent == NoTween) record->Paused = true;
}

void TweenHandle::Kill(bool complete) {
    TweenRecord* record = Record();
    if (!record || record->Parent != NoTween) return;
    TweenRunner& runner = *Runner();
    if (complete) runner.Complete(_index);
    // Completing may already have ended the tween, so the handle is checked again before its index
    // is used.
    if (Record()) runner.Kill(_index, true);
}

void TweenHandle::Complete() {
    // Unlike `Kill`, this does not test for a parent but leaves a tween inside a sequence to the
    // runner.
    if (Record()) Runner()->Complete(_index);
}

void TweenHandle::Rewind() {
    if (Record()) Runner()->Rewind(_index, true);
}

void TweenHandle::Restart() {
    TweenRecord* record = Record();
    if (!record || record->Parent != NoTween) return;
    Runner()->Rewind(_index, false);
    // The rewind may end the tween, so the old pointer is not reused. Unpausing makes a paused
    // tween play again from its start.
    if (TweenRecord* again = Record()) again->Paused = false;
}

void TweenHandle::Update(float seconds) {
    TweenRecord* record = Record();
    // Stepping by hand respects a pause, and a tween inside a sequence moves only with the
    // sequence.
    if (!record || record->Parent != NoTween || record->Paused) return;
    TweenRunner& runner = *Runner();
    TweenRunner::Busy busy(runner);
    runner.Advance(_index, seconds);
}

TaskCompletionSource<> TweenHandle::Completion() const {
    TweenRecord* record = Record();
    // A tween that has gone gives a source that is already cancelled, so awaiting it throws at
    // once instead of waiting for ever.
    if (!record) {
        TaskCompletionSource<> gone;
        gone.TrySetCanceled();
        return gone;
    }
    // Made on first request. The returned copy shares its state with the record's, so all who ask
    // await the same completion.
    if (!record->Completion) record->Completion.emplace();
    return *record->Completion;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Written so that a negative delay and NaN both become 0.
    return Set([&](TweenRecord& record) { record.Delay = seconds > 0 ? seconds : 0; }, true);
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    return Set(
        [&](TweenRecord& record) {
            // Any negative count becomes -1, for endless, and 0 becomes 1: -5 gives -1, 0 gives 1
            // and 3 stays 3.
            record.Loops = count < 0 ? -1 : std::max(count, 1);
            record.Looping = type;
        },
        true);
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    return SetEase(ease, DefaultOvershoot);
}

TweenHandle& TweenHandle::SetEase(Ease ease, float overshoot) {
    return Set([&](TweenRecord& record) {
        record.Easing = ease;
        record.Overshoot = overshoot;
        // Drops a custom function set earlier; the overloads that set one leave `Easing` and
        // `Overshoot` as they were.
        record.CustomEase = nullptr;
    });
}

TweenHandle& TweenHandle::SetEase(std::function<float(float)> ease) {
    return Set([&](TweenRecord& record) { record.CustomEase = std::move(ease); });
}

TweenHandle& TweenHandle::SetEase(const Curve& curve) {
    // The curve is captured by value, so the caller's object need not outlive the tween.
    return Set(
        [&](TweenRecord& record) { record.CustomEase = [curve](float progress) { return curve.Evaluate(progress); }; });
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    return Set([&](TweenRecord& record) { record.Relative = relative; }, true);
}

TweenHandle& TweenHandle::From(float value) {
    return From(glm::vec4(value, 0, 0, 0));
}

TweenHandle& TweenHandle::From(const glm::vec2& value) {
    return From(glm::vec4(value, 0, 0));
}

TweenHandle& TweenHandle::From(const glm::vec3& value) {
    return From(glm::vec4(value, 0));
}

TweenHandle& TweenHandle::From(const glm::vec4& value) {
    return Set(
        [&](TweenRecord& record) {
            // Punches, quaternion rotations, sequences and delayed calls have no plain vector to
            // start from, so they get a warning and stay as they are.
            switch (record.Drive) {
                case TweenDrive::Value:
                case TweenDrive::Reference:
                case TweenDrive::LocalPosition:
                case TweenDrive::Position:
                case TweenDrive::LocalEuler:
                case TweenDrive::Euler:
                case TweenDrive::LocalScale:
                    break;
                default:
                    Log::Warning("Only a tween of a value can start from a given value");
                    return;
            }
            // Looks at the flag as it stands now, so `SetAdditive` has an effect here only when
            // called before `From`.
            if (record.Additive) return;
            // Written at once, so that a tween that waits out a delay already shows its start.
            TweenRunner& runner = *Runner();
            TweenRunner::Busy busy(runner);
            record.HasFrom = true;
            record.From = value;
            runner.Write(record, value);
        },
        true);
}

TweenHandle& TweenHandle::From(const glm::quat& rotation) {
    return Set(
        [&](TweenRecord& record) {
            if (record.Drive != TweenDrive::LocalRotation && record.Drive != TweenDrive::Rotation) {
                Log::Warning("Only a rotation tween can start from a given rotation");
                return;
            }
            TweenRunner& runner = *Runner();
            TweenRunner::Busy busy(runner);
            record.HasFrom = true;
            record.RotationFrom = rotation;
            // Written at once for the same reason as in the vector overload, but through the
            // rotation's own field and writer.
            runner.WriteRotation(record, rotation);
        },
        true);
}

TweenHandle& TweenHandle::SetSpeed(float unitsPerSecond) {
    return Set(
        [&](TweenRecord& record) {
            if (record.Drive == TweenDrive::Sequence) {
                Log::Warning("A sequence cannot be speed based");
                return;
            }
            // Only notes the speed; `Duration` is not recalculated here.
            record.SpeedBased = true;
            record.Speed = unitsPerSecond;
        },
        true);
}

TweenHandle& TweenHandle::SetUpdate(TweenClock clock) {
    return Set([&](TweenRecord& record) { record.Clock = clock; });
}

TweenHandle& TweenHandle::SetOwner(Lifetime& owner) {
    // `Set` serves here only to check that the tween still exists before its index is used.
    return Set([&](TweenRecord&) { Runner()->Attach(_index, owner); });
}

TweenHandle& TweenHandle::SetTarget(const void* target) {
    return Set([&](TweenRecord& record) { record.Target = target; });
}

TweenHandle& TweenHandle::SetAxes(unsigned axes) {
    // Bits outside `AllAxes` are dropped.
    return Set([&](TweenRecord& record) { record.Axes = axes & AllAxes; });
}

TweenHandle& TweenHandle::SetSnapping(bool snapping) {
    return Set([&](TweenRecord& record) { record.Snapping = snapping; });
}

TweenHandle& TweenHandle::SetAdditive(bool additive) {
    return Set([&](TweenRecord& record) { record.Additive = additive; }, true);
}

// Each of these events holds a single callback: a later call replaces the earlier one, and an
// empty function removes it. They are not timing, so a tween inside a sequence accepts them.
TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
    return Set([&](TweenRecord& record) { record.OnStart = std::move(callback); });
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    return Set([&](TweenRecord& record) { record.OnUpdate = std::move(callback); });
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
    return Set([&](TweenRecord& record) { record.OnStepComplete = std::move(callback); });
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    return Set([&](TweenRecord& record) { record.OnComplete = std::move(callback); });
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    return Set([&](TweenRecord& record) { record.OnKill = std::move(callback); });
}

TweenHandle& TweenHandle::OnRewind(std::function<void()> callback) {
    return Set([&](TweenRecord& record) { record.OnRewind = std::move(callback); });
}

}  // namespace engine
