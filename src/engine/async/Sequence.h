// A tween made of tweens and callbacks laid out on a timeline, played, looped and controlled as one.
#pragma once

#include <functional>

#include "engine/async/TweenHandle.h"

namespace engine {

/// Made by `Tween::NewSequence()`. It is built before it starts, that is in the frame it is made: a tween added to it
/// must be new (top level and not yet started), and a sequence that has started takes nothing more. A tween added
/// leaves the runner's own list and moves only with the sequence; its delay and loops shift and lengthen its place
/// (endless loops count as one). The sequence is killed, silently, as soon as the owner of any tween in it ends.
///
/// A sequence's own ease warps its whole timeline; it is linear unless set. Callbacks on the timeline run when the
/// timeline passes them going forwards, each loop.
class Sequence final : public TweenHandle {
public:
    Sequence() = default;

    /// At the end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    /// Starting with the tween, callback or interval added last.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float seconds, const TweenHandle& tween);
    /// Empty time at the end.
    Sequence& AppendInterval(float seconds);
    /// Empty time at the start: everything added so far moves later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    friend class Tween;
    explicit Sequence(const TweenHandle& handle) : TweenHandle(handle) {}
};

}  // namespace engine
