/*
 * Keeps tweens and sequences in a pool of records and moves them through time. Update passes a
 * top-level record's time step to Advance, and Goto turns the new time into a loop and a place in
 * it. A plain tween then writes its values through ApplyLeaf; a sequence goes through Render,
 * which calls Goto on its children. Callbacks may kill, rewind or complete the very tween being
 * moved, so Goto and Render check a Guard after them and stop once it is broken. Killing takes two
 * steps: MarkDead makes handles stale at once, and Flush later clears the slot for reuse.
 */
#include "engine/async/TweenRunner.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <numbers>
#include <utility>
#include <variant>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using detail::NoTween;
using detail::SequenceItem;
using detail::TweenDrive;
using detail::TweenRecord;

// The span of an endless tween. Complete also passes it as a time, which Goto cuts down to the
// span.
constexpr double Forever = std::numeric_limits<double>::infinity();
constexpr float Pi = std::numbers::pi_v<float>;
// Loops drawn one by one when a single update passes many; the rest are passed over.
constexpr int LoopsDrawnAtMost = 16;

// Ties a runner to its serial number. Handles keep the number instead of a pointer, so one that
// outlives its runner finds no entry, even if a new runner sits at the same address.
struct Registration {
    std::uint32_t Serial;
    TweenRunner* Runner;
};
// The local static is built on first use, so the list is ready even for a runner made during
// static initialisation.
std::vector<Registration>& Registry() {
    static std::vector<Registration> runners;
    return runners;
}
// Starts at 1 because 0 stands for no runner.
std::uint32_t nextSerial = 1;

// The loop count that timing goes by: -1 for endless, otherwise at least 1, so a count of 0 plays
// once.
int EffectiveLoops(const TweenRecord& record) {
    if (record.Loops < 0) return record.Duration > 0 ? -1 : 1;  // Endless loops of nothing would never end.
    return std::max(record.Loops, 1);
}

// Time from creation to the end, with the delay counted once: a delay of 0.5, a duration of 2 and
// 3 loops give 6.5. It relies on Duration, so a speed-based tween must have been measured first,
// by StartRecord or AddToSequence.
double Span(const TweenRecord& record) {
    const int loops = EffectiveLoops(record);
    return loops < 0 ? Forever : record.Delay + record.Duration * loops;
}

// Loops count from 0, so a yoyo plays loops 0 and 2 forwards, 1 and 3 backwards.
bool Forward(const TweenRecord& record, int loop) {
    return record.Looping != LoopType::Yoyo || loop % 2 == 0;
}

// Drives that run from Start to End in the vec4 fields. Punches use those fields too but are left
// out, because their End holds the size of the punch and they come back to Start.
bool IsVector(TweenDrive drive) {
    switch (drive) {
        case TweenDrive::Value:
        case TweenDrive::Reference:
        case TweenDrive::LocalPosition:
        case TweenDrive::Position:
        case TweenDrive::LocalEuler:
        case TweenDrive::Euler:
        case TweenDrive::LocalScale:
            return true;
        default:
            return false;
    }
}

bool IsRotation(TweenDrive drive) {
    return drive == TweenDrive::LocalRotation || drive == TweenDrive::Rotation;
}

// Includes PunchRotation, whose start is a quaternion, so Capture and WriteStart test for that
// drive before they ask this.
bool IsPunch(TweenDrive drive) {
    return drive == TweenDrive::PunchPosition || drive == TweenDrive::PunchScale || drive == TweenDrive::PunchRotation;
}

// Exactly `from` at 0 and exactly `to` at 1.
glm::vec4 Lerp(const glm::vec4& from, const glm::vec4& to, float t) {
    return from * (1 - t) + to * t;
}

// Brings an angle above -180 and up to 180: 270 becomes -90 and -180 becomes 180. fmod keeps the
// sign and leaves less than one turn, so a single correction is enough.
float WrapDegrees(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

// The punch's offset at eased progress 0..1, as a share of the punch. It goes out to 1, then swings `vibrato` times
// to alternate sides with sizes falling linearly from `elasticity`, then comes to rest at 0. Each leg takes time in
// proportion to the way it covers, so that legs of no length (an elasticity of 0) take none.
float PunchShape(float progress, int vibrato, float elasticity) {
    // The negated comparison also sends NaN to rest.
    if (!(progress > 0) || progress >= 1) return 0;
    const int legs = vibrato + 2;
    // The offsets at which the punch turns round. With a vibrato of 1 and an elasticity of 1 they
    // are 0, 1, -0.5 and 0, which makes three legs.
    const auto peak = [&](int k) -> float {
        if (k == 0 || k == legs) return 0;
        if (k == 1) return 1;
        const int swing = k - 1;
        const float size = elasticity * (1 - float(swing) / float(vibrato + 1));
        return swing % 2 == 1 ? -size : size;
    };
    float total = 0;
    for (int k = 0; k < legs; ++k) total += std::abs(peak(k + 1) - peak(k));
    // The way covered so far. In the example above the legs are 1, 1.5 and 0.5 long, 3 in all.
    // Progress 0.5 covers 1.5: the first leg uses up 1, the other 0.5 is a third of the second
    // leg, and the offset comes to 0.625.
    float left = progress * total;
    for (int k = 0; k < legs; ++k) {
        const float from = peak(k);
        const float to = peak(k + 1);
        const float length = std::abs(to - from);
        // The last leg takes whatever is left, even if rounding makes that slightly more than its
        // length; the min below then holds it at its end.
        if (left > length && k + 1 < legs) {
            left -= length;
            continue;
        }
        // Also avoids a division by zero just below.
        if (!(length > 0)) return to;
        const float t = std::min(left / length, 1.0f);
        // The first push leaves at full speed; the swings slow down at each turn.
        const float shaped = k == 0 ? std::sin(t * Pi / 2) : (1 - std::cos(Pi * t)) / 2;
        return from + (to - from) * shaped;
    }
    return 0;
}

}  // namespace

// Allocate sets Runner and Index once, when the slot is made, and they outlast the slot's resets.
void detail::TweenOwnerHook::OwnerEnded() {
    Runner->OwnerEnded(Index);
}

TweenRunner::TweenRunner() : _serial(nextSerial++) {
    Registry().push_back({_serial, this});
    _roots.reserve(64);
    _dead.reserve(64);
}

TweenRunner::~TweenRunner() {
    // Owners that outlive the runner must not call back into it, even from what the callbacks' captures free.
    for (Record& record : _records) record.Hook.Unlink();
    // Not lowered again, so the count stays above zero while the members are destroyed.
    ++_busy;
    auto& runners = Registry();
    // The entry goes before the members do, so FromSerial no longer finds this runner when
    // destructors of the callbacks' captures run.
    std::erase_if(runners, [&](const Registration& entry) { return entry.Runner == this; });
}

// Gives null for 0 and for a runner that has been destroyed.
TweenRunner* TweenRunner::FromSerial(std::uint32_t serial) {
    if (serial == 0) return nullptr;
    for (const Registration& entry : Registry())
        if (entry.Serial == serial) return entry.Runner;
    return nullptr;
}

// Slots are reused, so an index alone does not identify a tween. MarkDead clears InUse and raises
// Generation, so an old handle fails here both while its slot waits for Flush and after a new
// tween has taken it.
TweenRunner::Record* TweenRunner::Resolve(std::uint32_t index, std::uint32_t generation) {
    if (index >= _records.size()) return nullptr;
    Record& record = _records[index];
    return record.InUse && record.Generation == generation ? &record : nullptr;
}

// Climbs to the top-level tween that moves this one; a top-level record is its own root.
// AddToSequence refuses to close a ring of parents, which would keep the loop from ending.
TweenRunner::Record& TweenRunner::RootOf(Record& record) {
    Record* root = &record;
    while (root->Parent != NoTween) root = &_records[root->Parent];
    return *root;
}

// Notes the root's state and not the record's own, because a nested tween is rewound, completed
// and killed together with its root. MarkDead changes the Generation noted here; Complete and
// Rewind change Moves.
TweenRunner::Guard TweenRunner::GuardOf(Record& record) {
    Record& root = RootOf(record);
    return {&root, root.Generation, root.Moves};
}

// ---------------------------------------------------------------------------------------------------------------
// Making.

std::uint32_t TweenRunner::Allocate(TweenDrive drive, float duration) {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = std::uint32_t(_records.size());
        // References to records are held across callbacks that may create tweens, so the pool must
        // keep its records in place as it grows.
        Record& fresh = _records.emplace_back();
        fresh.Hook.Runner = this;
        fresh.Hook.Index = index;
    }
    Record& record = _records[index];
    record.InUse = true;
    // The slot is in its default state here, being new or reset by Flush, so what is left unset
    // has its default value.
    record.Drive = drive;
    record.Duration = duration > 0 ? duration : 0;  // NaN too.
    record.Easing = drive == TweenDrive::Sequence || drive == TweenDrive::None ? Ease::Linear : DefaultEase;
    // A new tween is top-level until AddToSequence takes it off this list. RootSlot lets its entry
    // be cleared without a search.
    record.RootSlot = std::uint32_t(_roots.size());
    _roots.push_back(index);
    ++_live;
    return index;
}

// A record has a single hook, so it must leave the old owner before it joins the new one.
void TweenRunner::Attach(std::uint32_t index, Lifetime& owner) {
    Busy busy(*this);
    Record& record = _records[index];
    record.Hook.Unlink();
    record.Owner = &owner;
    owner.Attach(record.Hook);
}

// ---------------------------------------------------------------------------------------------------------------
// Playing.

void TweenRunner::Update(const Time& time) {
    Busy busy(*this);
    // Tweens created by callbacks land past this count and wait for the next update. Entries must
    // not shift during the loop, so a killed tween leaves a NoTween hole that Flush closes later.
    const std::size_t count = _roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = _roots[i];
        if (index == NoTween) continue;
        const Record& record = _records[index];
        if (record.Paused || record.Clock == TweenClock::Manual) continue;
        Advance(index, record.Clock == TweenClock::Unscaled ? time.UnscaledDeltaTime : time.DeltaTime);
    }
}

// Moves one tween by a step, with its callbacks, and kills it when it reaches its end. Negative or
// NaN seconds count as 0. Pause and clock are not looked at here; Update does that for the tweens
// it drives.
void TweenRunner::Advance(std::uint32_t index, double seconds) {
    Record& record = _records[index];
    const Guard guard = GuardOf(record);
    // On false a callback has killed or moved the tween, so Completed no longer tells anything
    // about this step.
    if (!Goto(record, record.Time + (seconds > 0 ? seconds : 0), false, guard)) return;
    if (record.Completed) Kill(index, true);
}

// Brings a record to an absolute time, counted from its creation with the delay included. It can
// go either way, start the record and pass several loops at once. With `silent`, no callbacks run
// and no awaiters resume. It returns false once a callback has broken the guard; the caller must
// then leave the tween's progress alone.
bool TweenRunner::Goto(Record& record, double time, bool silent, const Guard& guard) {
    if (time < record.Delay) {
        // Back inside its delay (a sequence going backwards): it shows its start.
        if (record.Started) {
            // Position -1 lies before the earliest possible start, 0, so the children that have
            // started go back to their beginnings, without callbacks.
            if (record.Drive == TweenDrive::Sequence) {
                if (!Render(record, record.SequencePosition, -1, true, guard)) return false;
            } else {
                WriteStart(record);
            }
            // Started stays set, so leaving the delay again neither runs OnStart a second time nor
            // captures new start values.
            record.Loop = 0;
            record.LoopsDone = 0;
            record.Completed = false;
        }
        record.Time = std::max(time, 0.0);
        return guard.Ok();
    }
    if (!record.Started) {
        // Starting only now lets the tween pick up the values its target has once the delay is
        // over. It must come before Span, which needs the duration that a speed-based tween
        // measures here.
        StartRecord(record);
        if (!silent) {
            Invoke(record.OnStart);
            if (!guard.Ok()) return false;
        }
    }

    const double span = Span(record);
    time = std::min(time, span);
    record.Time = time;
    const int loops = EffectiveLoops(record);
    const bool end = loops > 0 && time >= span;
    int loop = loops - 1;
    double local = record.Duration;  // Seconds into the loop.
    if (!end) {
        // With a delay of 0.5, a duration of 2 and 3 loops, time 5 means 4.5 played: loop 2, 0.5
        // seconds into it. Duration is above 0 here, because a tween of no length is at its end as
        // soon as its delay is over.
        const double played = time - record.Delay;
        double whole = 0;
        local = played;
        if (std::isfinite(record.Duration)) {  // A speed of 0 never gets anywhere.
            whole = std::floor(played / record.Duration);
            // Rounding could otherwise put a time just short of the span into a loop after the
            // last.
            if (loops > 0) whole = std::min(whole, double(loops - 1));
            // Keeps the loop number within the range of int.
            whole = std::min(whole, 1e9);
            local = std::clamp(played - whole * record.Duration, 0.0, record.Duration);
        }
        loop = int(whole);
    }

    if (record.Drive == TweenDrive::Sequence) {
        if (!GotoSequence(record, loop, local, silent, guard)) return false;
    } else {
        // A tween of no length shows its end value. When one step passes several loops, a plain
        // tween is drawn just once, where it lands.
        const double fraction = record.Duration > 0 ? std::min(local / record.Duration, 1.0) : 1;
        ApplyLeaf(record, loop, fraction);
    }
    // Stored after drawing, because GotoSequence reads the old value to know which loops it has to
    // pass.
    record.Loop = loop;
    if (!silent) {
        Invoke(record.OnUpdate);
        if (!guard.Ok()) return false;
    }

    // Going back lowers the count without callbacks, so loops played again are reported again.
    // Going forward runs OnStepComplete once for each loop passed: a step from loop 0 into loop 3
    // runs it three times.
    const int done = end ? loops : loop;
    if (done < record.LoopsDone) record.LoopsDone = done;
    while (record.LoopsDone < done) {
        ++record.LoopsDone;
        if (!silent) {
            Invoke(record.OnStepComplete);
            if (!guard.Ok()) return false;
        }
    }
    if (!end) {
        // Clearing the flag lets a child complete anew in the next loop of its sequence.
        record.Completed = false;
        return true;
    }
    // Reaching the end again without having left it does not repeat OnComplete.
    if (record.Completed) return true;
    record.Completed = true;
    if (!silent) {
        Invoke(record.OnComplete);
        if (!guard.Ok()) return false;
        // A top-level tween's awaiters resume once it is killed, as it is right after this.
        if (record.Parent != NoTween && record.Completion) {
            Settle(record, true);
            if (!guard.Ok()) return false;
        }
    }
    return true;
}

// Plays the sequence from the loop it was last drawn in to `loop`, finishing the loops between so
// that their callbacks and children get their turn, then moves to `local` seconds within the
// target loop.
bool TweenRunner::GotoSequence(Record& sequence, int loop, double local, bool silent, const Guard& guard) {
    const double duration = sequence.Duration;
    // A linear timeline stays in seconds, so that its items land exactly on their times.
    const bool linear = !sequence.CustomEase && sequence.Easing == Ease::Linear;
    // Turns seconds into loop k into a place on the timeline. In a backward yoyo loop of 4
    // seconds, second 1 is place 3. An ease bends the whole timeline, and one that overshoots can
    // give a place outside it.
    const auto position = [&](int k, double seconds) {
        const double along = Forward(sequence, k) ? seconds : duration - seconds;
        if (linear || !(duration > 0)) return along;
        return double(EaseOf(sequence, along / duration)) * duration;
    };
    const bool restarts = sequence.Looping != LoopType::Yoyo;
    // Passing over loops keeps their parity, so that a yoyo stays in step.
    const auto skip = [](int k, int toward) {
        // Going from loop 0 to 100, loop 0 is drawn and k becomes 1. The gap of 99 is 83 over the
        // limit, rounded down to the even 82, so k jumps to 83 and drawing goes on from there.
        const int gap = std::abs(toward - k);
        if (gap <= LoopsDrawnAtMost) return k;
        const int passed = (gap - LoopsDrawnAtMost) / 2 * 2;
        return toward > k ? k + passed : k - passed;
    };
    int k = sequence.Loop;
    while (k < loop) {
        if (!Render(sequence, sequence.SequencePosition, position(k, duration), silent, guard)) return false;
        k = skip(k + 1, loop);
        // Goes back to -1 and not to 0, because Render runs a callback only if the old position is
        // before its start; a callback at 0 would be left out of the next loop.
        if (restarts && !Render(sequence, sequence.SequencePosition, -1, true, guard)) return false;
    }
    // The mirror of the loop above: play loop k back to its beginning, then jump silently to the
    // end of the loop before it.
    while (k > loop) {
        if (!Render(sequence, sequence.SequencePosition, position(k, 0), silent, guard)) return false;
        k = skip(k - 1, loop);
        if (restarts && !Render(sequence, sequence.SequencePosition, position(k, duration), true, guard)) return false;
    }
    return Render(sequence, sequence.SequencePosition, position(loop, local), silent, guard);
}

// Moves the children and runs the callbacks for one step along the timeline. Callbacks run only
// forwards, for starts after `from` and up to `to`: one at 2 runs in the step from 1.5 to 2 and
// not again from 2 to 2.5.
bool TweenRunner::Render(Record& sequence, double from, double to, bool silent, const Guard& guard) {
    // Items cannot change once the sequence has started, so this reference holds through the callbacks.
    std::vector<SequenceItem>& items = sequence.Items;
    if (to >= from) {
        // Forwards in order of start, so that of two tweens of one target the later one wins.
        for (SequenceItem& item : items) {
            if (item.Child == NoTween) {
                if (!silent && from < item.Start && item.Start <= to) {
                    Invoke(item.Callback);
                    if (!guard.Ok()) return false;
                }
                continue;
            }
            Record& child = _records[item.Child];
            // A child starts when the position reaches it, after the items before it have been
            // moved, so it captures what they left. If one step passes a move to 10 and then a
            // relative move by 5, the second still runs from 10 to 15.
            if (!child.Started && to < item.Start) continue;
            const double target = std::clamp(to - item.Start, 0.0, Span(child));
            // Without this, a finished child would write its end value again at each step and run
            // its OnUpdate.
            if (child.Started && target == child.Time) continue;
            if (!Goto(child, target, silent, guard)) return false;
        }
    } else {
        // Backwards in reverse, so that the earliest tween of a target leaves its values last.
        for (std::size_t i = items.size(); i-- > 0;) {
            if (items[i].Child == NoTween) continue;
            Record& child = _records[items[i].Child];
            // A child that has not started has written nothing and has no captured start to return
            // to.
            if (!child.Started) continue;
            const double target = std::clamp(to - items[i].Start, 0.0, Span(child));
            if (target == child.Time) continue;
            if (!Goto(child, target, silent, guard)) return false;
        }
    }
    sequence.SequencePosition = to;
    return true;
}

// Capture has to come first, since SpeedDuration measures the way from Start to End. SpeedBased
// stays set, so a rewound tween is measured afresh when it starts again.
void TweenRunner::StartRecord(Record& record) {
    record.Started = true;
    record.Loop = 0;
    record.LoopsDone = 0;
    record.SequencePosition = -1;
    record.Completed = false;
    Capture(record);
    if (record.SpeedBased) record.Duration = SpeedDuration(record);
}

// Settles where the tween runs from and to, using what the target holds at this moment. After a
// rewind it runs again, so a start that is read from the target may differ.
void TweenRunner::Capture(Record& record) {
    if (IsVector(record.Drive)) {
        // An additive tween works in changes alone: it runs from 0 to the given amount, and Write
        // adds the difference since its last write.
        if (record.Additive) {
            record.Start = glm::vec4(0);
            record.End = record.Given;
            record.Written = glm::vec4(0);
            return;
        }
        record.Start = record.HasFrom ? record.From : Read(record);
        record.End = record.Relative ? record.Start + record.Given : record.Given;
        // The end is moved by whole turns to lie within 180 degrees of the start. From 350 to 10
        // the difference of -340 wraps to 20, so the end becomes 370 and the angle goes up by 20.
        const bool euler = record.Drive == TweenDrive::LocalEuler || record.Drive == TweenDrive::Euler;
        if (euler && !record.Relative && record.Rotating == RotateMode::Shortest)
            for (int i = 0; i < 3; ++i)
                record.End[i] = record.Start[i] + WrapDegrees(record.Given[i] - record.Start[i]);
    } else if (IsRotation(record.Drive)) {
        record.RotationStart = record.HasFrom ? record.RotationFrom : ReadRotation(record);
        record.RotationEnd = record.Relative ? record.RotationStart * record.RotationGiven : record.RotationGiven;
    } else if (record.Drive == TweenDrive::PunchRotation) {
        // Has its own case ahead of the other punches because its start is a quaternion, while End
        // holds angles.
        record.RotationStart = ReadRotation(record);
        record.End = record.Given;
    } else if (IsPunch(record.Drive)) {
        record.Start = Read(record);
        record.End = record.Given;
    }
}

// Seconds needed at the record's speed, over the axes that move. A change of (3, 4, 0) at speed 2
// is a distance of 5 and takes 2.5 seconds; with AxisX alone it takes 1.5.
double TweenRunner::SpeedDuration(const Record& record) const {
    double distance = 0;
    if (IsVector(record.Drive)) {
        const unsigned axes = record.Axes & ((1u << record.Components) - 1);
        double sum = 0;
        for (int i = 0; i < record.Components; ++i) {
            if (!(axes & (1u << i))) continue;
            const double change = double(record.End[i]) - double(record.Start[i]);
            sum += change * change;
        }
        distance = std::sqrt(sum);
    } else if (IsRotation(record.Drive)) {
        // A quaternion and its negative are the same rotation, so the absolute value picks the
        // shorter angle. The min keeps rounding from pushing the cosine above 1, where acos gives
        // NaN. A dot product of 0.707 means 45 degrees, doubled to a turn of 90.
        const float cosine = std::min(1.0f, std::abs(glm::dot(record.RotationStart, record.RotationEnd)));
        distance = glm::degrees(2 * std::acos(double(cosine)));
    }
    if (std::isnan(distance)) distance = 0;
    // Covers NaN as well, and holds even when there is no distance to go.
    if (!(record.Speed > 0)) return Forever;
    return distance / record.Speed;
}

// A custom function takes precedence over the named ease. The result is not clamped, so values may
// go past the end or before the start.
float TweenRunner::EaseOf(const Record& record, double progress) const {
    if (record.CustomEase) return record.CustomEase(float(progress));
    return EaseValue(record.Easing, float(progress), record.Overshoot);
}

void TweenRunner::ApplyLeaf(Record& record, int loop, double fraction) {
    if (record.Drive == TweenDrive::None) return;
    // A backward loop reads the ease from its end: a quarter of the way through, it takes the
    // eased value for 0.75.
    const float eased = EaseOf(record, Forward(record, loop) ? fraction : 1 - fraction);
    if (IsVector(record.Drive)) {
        glm::vec4 from = record.Start;
        glm::vec4 to = record.End;
        // Each loop goes on where the one before ended: from 0 to 10, loop 2 runs from 20 to 30.
        if (record.Looping == LoopType::Incremental && loop > 0) {
            const glm::vec4 change = record.End - record.Start;
            from = record.Start + change * float(loop);
            to = from + change;
        }
        Write(record, Lerp(from, to, eased));
    } else if (IsRotation(record.Drive)) {
        // At the exact ends the captured rotations are written as they are, without slerp's
        // rounding.
        if (eased == 0)
            WriteRotation(record, record.RotationStart);
        else if (eased == 1)
            WriteRotation(record, record.RotationEnd);
        else
            WriteRotation(record, glm::slerp(record.RotationStart, record.RotationEnd, eased));
    } else if (IsPunch(record.Drive)) {
        // The shape is 0 at both ends of the progress, so a punch leaves its target at the
        // captured start.
        const float shape = PunchShape(eased, record.Vibrato, record.Elasticity);
        const glm::vec3 offset = glm::vec3(record.End) * shape;
        if (record.Drive == TweenDrive::PunchRotation)
            WriteRotation(record, shape == 0 ? record.RotationStart : record.RotationStart * Node::EulerToQuat(offset));
        else
            Write(record, record.Start + glm::vec4(offset, 0));
    }
}

// The target's present value, widened to a vec4. Without a getter it falls back to From, and with
// the node gone to the Start already held, so callers get a usable value in these cases too.
glm::vec4 TweenRunner::Read(const Record& record) const {
    switch (record.Drive) {
        case TweenDrive::Value:
            return std::visit(
                [&](const auto& access) -> glm::vec4 {
                    if constexpr (std::is_same_v<std::decay_t<decltype(access)>, std::monostate>) {
                        return record.From;
                    } else {
                        if (!access.Get) return record.From;
                        return PackTweenValue(access.Get());
                    }
                },
                record.Access);
        case TweenDrive::Reference: {
            glm::vec4 value(0);
            for (int i = 0; i < record.Components; ++i) value[i] = record.Reference[i];
            return value;
        }
        default:
            break;
    }
    const Node* node = record.TargetNode.Get();
    if (!node) return record.Start;
    switch (record.Drive) {
        case TweenDrive::LocalPosition:
        case TweenDrive::PunchPosition:
            return glm::vec4(node->LocalPosition(), 0);
        case TweenDrive::Position:
            return glm::vec4(node->Position(), 0);
        case TweenDrive::LocalEuler:
            return glm::vec4(node->LocalEulerAngles(), 0);
        case TweenDrive::Euler:
            return glm::vec4(node->EulerAngles(), 0);
        case TweenDrive::LocalScale:
        case TweenDrive::PunchScale:
            return glm::vec4(node->LocalScale(), 0);
        default:
            return record.Start;
    }
}

glm::quat TweenRunner::ReadRotation(const Record& record) const {
    const Node* node = record.TargetNode.Get();
    if (!node) return record.RotationStart;
    return record.Drive == TweenDrive::Rotation ? node->Rotation() : node->LocalRotation();
}

// Sends a value to the target, after rounding, axis and additive handling. Rounding comes first,
// so an additive tween counts in Written exactly what it has added.
void TweenRunner::Write(Record& record, glm::vec4 value) {
    if (record.Snapping) value = glm::round(value);
    const unsigned all = (1u << record.Components) - 1;
    const unsigned axes = record.Axes & all;
    // Unselected axes and additive tweens need the target's present value, which is read anew at
    // each write so that changes made by others are kept.
    if (record.Additive || axes != all) {
        const glm::vec4 current = Read(record);
        glm::vec4 combined = current;
        for (int i = 0; i < record.Components; ++i) {
            if (!(axes & (1u << i))) continue;
            // If this tween has added 3 so far, should now have added 5, and the target stands at
            // 10, the target gets 12.
            combined[i] = record.Additive ? current[i] + (value[i] - record.Written[i]) : value[i];
        }
        if (record.Additive) record.Written = value;
        value = combined;
    }
    // A setter that throws a std::exception is logged, and the tween carries on.
    try {
        switch (record.Drive) {
            case TweenDrive::Value:
                std::visit(
                    [&](const auto& access) {
                        using Access = std::decay_t<decltype(access)>;
                        if constexpr (!std::is_same_v<Access, std::monostate>) {
                            using T = std::decay_t<decltype(access.Get())>;
                            if (access.Set) access.Set(UnpackTweenValue<T>(value));
                        }
                    },
                    record.Access);
                return;
            case TweenDrive::Reference:
                for (int i = 0; i < record.Components; ++i) record.Reference[i] = value[i];
                return;
            default:
                break;
        }
    } catch (const std::exception& failure) {
        Log::Error("A tween's setter failed: {}", failure.what());
        return;
    }
    // The node is looked up at each write. Once it is gone nothing is written, but the tween's
    // time and callbacks go on.
    Node* node = record.TargetNode.Get();
    if (!node) return;
    const glm::vec3 vector(value);
    switch (record.Drive) {
        case TweenDrive::LocalPosition:
        case TweenDrive::PunchPosition:
            node->SetLocalPosition(vector);
            break;
        case TweenDrive::Position:
            node->SetPosition(vector);
            break;
        case TweenDrive::LocalEuler:
            node->SetLocalEulerAngles(vector);
            break;
        case TweenDrive::Euler:
            node->SetEulerAngles(vector);
            break;
        case TweenDrive::LocalScale:
        case TweenDrive::PunchScale:
            node->SetLocalScale(vector);
            break;
        default:
            break;
    }
}

void TweenRunner::WriteRotation(Record& record, const glm::quat& rotation) {
    Node* node = record.TargetNode.Get();
    if (!node) return;
    if (record.Drive == TweenDrive::Rotation)
        node->SetRotation(rotation);
    else
        node->SetLocalRotation(rotation);
}

// For an additive tween Start is 0, so this takes back what it added: with 3 written and the
// target at 10, the target returns to 7. Sequences and delayed calls have nothing to write.
void TweenRunner::WriteStart(Record& record) {
    if (IsRotation(record.Drive) || record.Drive == TweenDrive::PunchRotation)
        WriteRotation(record, record.RotationStart);
    else if (IsVector(record.Drive) || IsPunch(record.Drive))
        Write(record, record.Start);
}

// Works through a sequence from its last item to its first, so that of several tweens on one
// target the earliest restores its start last. Tweens that have not started are left alone.
void TweenRunner::RestoreStart(Record& record) {
    if (record.Drive != TweenDrive::Sequence) {
        if (record.Started) WriteStart(record);
        return;
    }
    for (std::size_t i = record.Items.size(); i-- > 0;)
        if (record.Items[i].Child != NoTween) RestoreStart(_records[record.Items[i].Child]);
}

// Returns the record and its children to the state before the delay. Clearing Started makes them
// capture their start values again on the next run.
void TweenRunner::ResetProgress(Record& record) {
    record.Time = 0;
    record.Loop = 0;
    record.LoopsDone = 0;
    record.SequencePosition = -1;
    record.Started = false;
    record.Completed = false;
    for (const SequenceItem& item : record.Items)
        if (item.Child != NoTween) ResetProgress(_records[item.Child]);
}

// ---------------------------------------------------------------------------------------------------------------
// Control.

void TweenRunner::Complete(std::uint32_t index) {
    Busy busy(*this);
    Record& record = _records[index];
    if (!record.InUse || record.Parent != NoTween) return;
    // Raised before this call takes its own guard, so an update already under way on this tween
    // stops while this one goes on.
    ++record.Moves;
    const int loops = record.Loops;
    if (EffectiveLoops(record) < 0) {
        // Endless: this loop becomes the last.
        double current = 0;
        if (record.Started && std::isfinite(record.Duration))
            current = std::floor(std::max(0.0, record.Time - record.Delay) / record.Duration);
        // With no delay, a duration of 2 and a time of 5, two loops are over and the third is
        // playing, so Loops becomes 3 and the end lies at 6.
        record.Loops = int(std::min(current, 1e9)) + 1;
    }
    const Guard guard = GuardOf(record);
    if (!Goto(record, Forever, false, guard)) {
        // The tween is still alive, for instance because a callback rewound it, so it gets back
        // the loop count it had.
        if (record.InUse && record.Generation == guard.Generation) record.Loops = loops;
        return;
    }
    Kill(index, true);
}

// The record is marked dead before OnKill runs, so its handle is already stale inside the callback
// and a second kill does nothing. Its contents stay readable until Flush, which the callback and
// Settle depend on.
void TweenRunner::Kill(std::uint32_t index, bool callbacks) {
    Busy busy(*this);
    Record& record = _records[index];
    if (!record.InUse) return;
    const bool completed = record.Completed;
    MarkDead(record);
    if (callbacks) Invoke(record.OnKill);
    Settle(record, completed);
}

// Resumes the awaiters with a result or a cancellation. Children that completed audibly gave up
// their source in Goto, so false does not reach those.
void TweenRunner::Settle(Record& record, bool completed) {
    // Tweens inside that had not completed yet are cancelled with it.
    for (const SequenceItem& item : record.Items)
        if (item.Child != NoTween) Settle(_records[item.Child], false);
    if (!record.Completion) return;
    TaskCompletionSource<> source = *record.Completion;
    // The source leaves the record before it is settled, so settling the same record again finds
    // nothing.
    record.Completion.reset();
    if (completed)
        source.TrySetResult();
    else
        source.TrySetCanceled();
}

// Ends a record and everything nested in it without running callbacks. Generation goes up here and
// not in Flush, so handles fail at once. The slot goes on the dead list and not on the free list,
// because code further up may still be using the record.
void TweenRunner::MarkDead(Record& record) {
    if (!record.InUse) return;
    record.InUse = false;
    ++record.Generation;
    record.Hook.Unlink();
    if (record.RootSlot != NoTween) {
        _roots[record.RootSlot] = NoTween;
        record.RootSlot = NoTween;
        _rootHoles = true;
    }
    --_live;
    _dead.push_back(record.Hook.Index);
    for (const SequenceItem& item : record.Items)
        if (item.Child != NoTween) MarkDead(_records[item.Child]);
}

void TweenRunner::Rewind(std::uint32_t index, bool callback) {
    Busy busy(*this);
    Record& record = _records[index];
    if (!record.InUse || record.Parent != NoTween) return;
    ++record.Moves;
    // Must come before ResetProgress, which clears the Started flags that RestoreStart goes by.
    RestoreStart(record);
    ResetProgress(record);
    record.Paused = true;
    if (callback) Invoke(record.OnRewind);
}

// When the owner of a nested tween ends, its whole sequence is killed. OnKill is not run, but
// awaiters are still settled.
void TweenRunner::OwnerEnded(std::uint32_t index) {
    Busy busy(*this);
    Record& record = _records[index];
    if (!record.InUse) return;
    Kill(RootOf(record).Hook.Index, false);
}

template <typename Match>
int TweenRunner::KillMatching(Match match, bool complete) {
    Busy busy(*this);
    // Handles are gathered first because the callbacks run below can change the list of top-level
    // tweens. Nested tweens are not in that list and so are not matched by themselves.
    std::vector<TweenHandle> matched;
    for (const std::uint32_t index : _roots)
        if (index != NoTween && match(_records[index])) matched.push_back(HandleOf(index));
    for (const TweenHandle& handle : matched) {
        // A callback of an earlier match may already have killed this one, so the handle is
        // checked again before each call.
        if (complete && Resolve(handle._index, handle._generation)) Complete(handle._index);
        // After a normal Complete the tween is already gone. This catches one that a callback kept
        // alive by rewinding it.
        if (Resolve(handle._index, handle._generation)) Kill(handle._index, true);
    }
    // Counts the matches, including those that a callback killed first.
    return int(matched.size());
}

int TweenRunner::KillAll(bool complete) {
    return KillMatching([](const Record&) { return true; }, complete);
}

int TweenRunner::KillTarget(const void* target, bool complete) {
    // Null means no target, so it must not match the tweens that have none.
    if (!target) return 0;
    return KillMatching([&](const Record& record) { return record.Target == target; }, complete);
}

int TweenRunner::KillOwnedBy(const Lifetime& owner, bool complete) {
    return KillMatching([&](const Record& record) { return record.Owner == &owner; }, complete);
}

// ---------------------------------------------------------------------------------------------------------------
// Sequences.

TweenRunner::Record* TweenRunner::EditableSequence(const TweenHandle& handle) {
    Record* sequence = handle._runner == _serial ? Resolve(handle._index, handle._generation) : nullptr;
    if (!sequence || sequence->Drive != TweenDrive::Sequence) return nullptr;
    // Time above 0 also rules out a sequence that is still within its delay.
    if (sequence->Started || sequence->Time > 0) {
        Log::Warning("A sequence can be built only before it starts");
        return nullptr;
    }
    return sequence;
}

// Places an item and stretches the sequence to hold it. At the end of a 2-second sequence, a child
// spanning 1.5 starts at 2 and makes the duration 3.5; an item placed with the last one then
// starts at 2 as well. A callback has no length.
void TweenRunner::InsertItem(Record& sequence, SequenceItem item, Place place, double at) {
    item.Start = place == Place::End ? sequence.Duration : place == Place::WithLast ? sequence.LastInsert : at;
    item.Start = std::max(item.Start, 0.0);
    double end = item.Start;
    if (item.Child != NoTween) end += Span(_records[item.Child]);
    sequence.Duration = std::max(sequence.Duration, end);
    sequence.LastInsert = item.Start;
    // upper_bound finds the spot after equal starts, which keeps them in the order they were
    // added.
    const auto spot = std::upper_bound(sequence.Items.begin(), sequence.Items.end(), item.Start,
                                       [](double start, const SequenceItem& other) { return start < other.Start; });
    sequence.Items.insert(spot, std::move(item));
}

void TweenRunner::AddToSequence(const TweenHandle& handle, const TweenHandle& tween, Place place, double at) {
    Busy busy(*this);
    Record* sequence = EditableSequence(handle);
    Record* child = tween._runner == _serial ? Resolve(tween._index, tween._generation) : nullptr;
    if (!sequence || !child) return;
    // The last test refuses a sequence that is, or contains, the one it would go into.
    if (child->Parent != NoTween || child->Started || child->Time > 0 || &RootOf(*sequence) == child) {
        Log::Warning("Only a new top-level tween can go into a sequence");
        return;
    }
    // An endless child would leave the sequence without an end to place later items at.
    if (child->Loops < 0) child->Loops = 1;
    // The layout needs the length now. Clearing SpeedBased keeps StartRecord from measuring it
    // again and upsetting the times of the items.
    if (child->SpeedBased) {
        Capture(*child);
        child->Duration = SpeedDuration(*child);
        child->SpeedBased = false;
    }
    // Off the top-level list, the child is no longer advanced by Update; its sequence moves it
    // through Render.
    _roots[child->RootSlot] = NoTween;
    child->RootSlot = NoTween;
    _rootHoles = true;
    child->Parent = handle._index;
    child->Paused = false;
    InsertItem(*sequence, {0, tween._index, {}}, place, at);
}

void TweenRunner::AddCallback(const TweenHandle& handle, std::function<void()> callback, Place place, double at) {
    if (Record* sequence = EditableSequence(handle))
        InsertItem(*sequence, {0, NoTween, std::move(callback)}, place, at);
}

void TweenRunner::AddInterval(const TweenHandle& handle, double seconds, bool prepend) {
    Record* sequence = EditableSequence(handle);
    if (!sequence) return;
    seconds = std::max(seconds, 0.0);
    if (prepend) {
        // All items shift by the same amount, so they stay sorted. LastInsert shifts too and keeps
        // pointing at the same item.
        for (SequenceItem& item : sequence->Items) item.Start += seconds;
        sequence->LastInsert += seconds;
    } else {
        // An appended gap counts as the last insert: with a duration of 2 and a gap of 1,
        // LastInsert is 2 and the next item at the end starts at 3.
        sequence->LastInsert = sequence->Duration;
    }
    sequence->Duration += seconds;
}

// ---------------------------------------------------------------------------------------------------------------

void TweenRunner::Invoke(std::function<void()>& callback) {
    if (!callback) return;
    // Held aside while it runs, so that it may replace itself; put back unless it did.
    std::function<void()> running = std::move(callback);
    // A moved-from std::function is in an unspecified state, so it is emptied for the check at the
    // end to be reliable.
    callback = nullptr;
    // A failing callback is logged and goes no further, so the bookkeeping of the update that
    // called it still finishes.
    try {
        running();
    } catch (const std::exception& failure) {
        Log::Error("A tween callback failed: {}", failure.what());
    } catch (...) {
        Log::Error("A tween callback failed");
    }
    if (!callback) callback = std::move(running);
}

// Resets dead slots for reuse and closes the holes in the top-level list. Both would break code
// that is still going through the records or that list, so it must not run in the middle of an
// update.
void TweenRunner::Flush() {
    ++_busy;
    // Releasing frees the callbacks' captures, whose destructors may kill more.
    for (std::size_t i = 0; i < _dead.size(); ++i) {
        const std::uint32_t index = _dead[i];
        Record& record = _records[index];
        // The emptied vector is handed back to the slot, so its memory serves the next sequence
        // there.
        std::vector<SequenceItem> items = std::move(record.Items);
        items.clear();
        const std::uint32_t generation = record.Generation;
        record = Record{};
        // The default record would set Generation back to 1 and bring old handles of this slot
        // back to life.
        record.Generation = generation;
        record.Items = std::move(items);
        _free.push_back(index);
    }
    _dead.clear();
    // Closes the holes in place and keeps the order: 4, hole, 7 becomes 4, 7, and the RootSlot of
    // record 7 goes from 2 to 1. It follows the release loop, which may have made new holes.
    if (_rootHoles) {
        std::size_t kept = 0;
        for (const std::uint32_t index : _roots) {
            if (index == NoTween) continue;
            _records[index].RootSlot = std::uint32_t(kept);
            _roots[kept++] = index;
        }
        _roots.resize(kept);
        _rootHoles = false;
    }
    --_busy;
}

}  // namespace engine
