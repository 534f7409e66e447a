/*
 * Forwards each building step to the tween runner, which does the placing on the timeline. Without
 * a runner a step does nothing, yet still returns the sequence so that a chain of calls can go on.
 */
#include "engine/async/Sequence.h"

#include <utility>

#include "engine/async/TweenRunner.h"

namespace engine {

// The final 0 is a filler for the time argument, as the place is given by `End`.
Sequence& Sequence::Append(const TweenHandle& tween) {
    if (TweenRunner* runner = Runner()) runner->AddToSequence(*this, tween, TweenRunner::Place::End, 0);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (TweenRunner* runner = Runner()) runner->AddToSequence(*this, tween, TweenRunner::Place::WithLast, 0);
    return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenHandle& tween) {
    if (TweenRunner* runner = Runner()) runner->AddToSequence(*this, tween, TweenRunner::Place::At, seconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenRunner* runner = Runner()) runner->AddInterval(*this, seconds, false);
    return *this;
}

// Differs from AppendInterval just in the last argument, where true puts the time at the start.
Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenRunner* runner = Runner()) runner->AddInterval(*this, seconds, true);
    return *this;
}

// With no runner the callback is destroyed without being called.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenRunner* runner = Runner()) runner->AddCallback(*this, std::move(callback), TweenRunner::Place::End, 0);
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (TweenRunner* runner = Runner())
        runner->AddCallback(*this, std::move(callback), TweenRunner::Place::At, seconds);
    return *this;
}

}  // namespace engine
