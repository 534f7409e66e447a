// A state that can be left: the common face of every state that a state machine keeps.
#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

namespace common {

class IExitableState {
public:
    virtual ~IExitableState() = default;
    /// Completes when the state has been left.
    virtual engine::Task<> Exit(engine::CancellationToken token) = 0;
    virtual void Dispose() = 0;
};

/// A state entered with a payload.
template <typename TPayload>
class IPaylodedState : public virtual IExitableState {
public:
    virtual engine::Task<> Enter(TPayload payload, engine::CancellationToken token) = 0;
};

}  // namespace common
