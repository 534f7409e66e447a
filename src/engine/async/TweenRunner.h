// Runs every live tween once a frame, and keeps them in a pool so that tweening allocates nothing frame to frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/async/Ease.h"
#include "engine/async/TweenHandle.h"
#include "engine/async/TweenRecord.h"

namespace engine {

class Lifetime;
struct Time;

/// Owned by the world, which calls `Update` after the frame's tasks. Tweens are made with `Tween`; this is where
/// they live, are advanced and can be killed in bulk. Killed tweens go back to the pool once no tween callback is
/// running.
class TweenRunner final {
public:
    TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;
    ~TweenRunner();

    /// Advances scaled tweens by the frame's scaled time and unscaled ones by real time. Tweens made during the pass
    /// wait for the next one.
    void Update(const Time& time);
    /// Active tweens and sequences, those inside sequences included.
    std::size_t Live() const { return _live; }

    /// Kills every top-level tween there is now; with `complete`, each is completed first. Returns how many.
    int KillAll(bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    int KillOwnedBy(const Lifetime& owner, bool complete = false);

    /// Given to each new tween (not to sequences and delayed calls).
    Ease DefaultEase = Ease::OutQuad;

private:
    friend class Tween;
    friend class TweenHandle;
    friend class Sequence;
    friend struct detail::TweenOwnerHook;
    using Record = detail::TweenRecord;

    // Holds back releasing killed tweens while callbacks may still be running.
    struct Busy {
        explicit Busy(TweenRunner& runner) : Runner(runner) { ++Runner._busy; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        ~Busy() {
            if (--Runner._busy == 0) Runner.Flush();
        }
        TweenRunner& Runner;
    };
    // Tells an update in progress that its top-level tween was killed or moved from elsewhere.
    struct Guard {
        const Record* Root;
        std::uint32_t Generation;
        std::uint32_t Moves;
        bool Ok() const { return Root->InUse && Root->Generation == Generation && Root->Moves == Moves; }
    };

    static TweenRunner* FromSerial(std::uint32_t serial);
    Record& At(std::uint32_t index) { return _records[index]; }
    Record* Resolve(std::uint32_t index, std::uint32_t generation);
    Record& RootOf(Record& record);
    Guard GuardOf(Record& record);
    TweenHandle HandleOf(std::uint32_t index) { return {_serial, index, _records[index].Generation}; }

    // Making. `init` fills in the new record before it is given to `owner`.
    template <typename Init>
    TweenHandle Create(detail::TweenDrive drive, float duration, Lifetime& owner, const void* target, Init&& init) {
        Busy busy(*this);
        const std::uint32_t index = Allocate(drive, duration);
        _records[index].Target = target;
        init(_records[index]);
        const TweenHandle handle = HandleOf(index);
        Attach(index, owner);  // An owner that has ended kills it at once.
        return handle;
    }
    std::uint32_t Allocate(detail::TweenDrive drive, float duration);
    void Attach(std::uint32_t index, Lifetime& owner);

    // Playing.
    void Advance(std::uint32_t index, double seconds);
    bool Goto(Record& record, double time, bool silent, const Guard& guard);
    bool GotoSequence(Record& sequence, int loop, double local, bool silent, const Guard& guard);
    bool Render(Record& sequence, double from, double to, bool silent, const Guard& guard);
    void StartRecord(Record& record);
    void Capture(Record& record);
    double SpeedDuration(const Record& record) const;
    void ApplyLeaf(Record& record, int loop, double fraction);
    glm::vec4 Read(const Record& record) const;
    glm::quat ReadRotation(const Record& record) const;
    void Write(Record& record, glm::vec4 value);
    void WriteRotation(Record& record, const glm::quat& rotation);
    void WriteStart(Record& record);
    void RestoreStart(Record& record);
    void ResetProgress(Record& record);
    float EaseOf(const Record& record, double progress) const;

    // Control.
    void Complete(std::uint32_t index);
    void Kill(std::uint32_t index, bool callbacks);
    void MarkDead(Record& record);
    // Resumes or cancels the awaiters of the record and of those inside it.
    void Settle(Record& record, bool completed);
    void Rewind(std::uint32_t index, bool callback);
    void OwnerEnded(std::uint32_t index);
    template <typename Match>
    int KillMatching(Match match, bool complete);

    // Sequences. Each does nothing when the sequence is not active.
    enum class Place { End, WithLast, At };
    void AddToSequence(const TweenHandle& sequence, const TweenHandle& tween, Place place, double at);
    void AddCallback(const TweenHandle& sequence, std::function<void()> callback, Place place, double at);
    void AddInterval(const TweenHandle& sequence, double seconds, bool prepend);
    Record* EditableSequence(const TweenHandle& sequence);
    void InsertItem(Record& sequence, detail::SequenceItem item, Place place, double at);

    void Invoke(std::function<void()>& callback);
    void Flush();

    std::uint32_t _serial;
    std::deque<Record> _records;  // Never shrinks; records keep their address, which their owner hooks need.
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _roots;  // Top-level tweens in the order made; NoTween where one was removed.
    bool _rootHoles = false;
    std::vector<std::uint32_t> _dead;  // Killed, waiting to be released.
    std::size_t _live = 0;
    int _busy = 0;
};

}  // namespace engine
