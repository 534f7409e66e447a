// The base of states entered without a payload, and of those entered with one.
#pragma once

#include "common/framework/states/IExitableState.h"

namespace common {

class BaseState : public virtual IExitableState {
public:
    virtual engine::Task<> Enter(engine::CancellationToken token) = 0;
    engine::Task<> Exit(engine::CancellationToken token) override = 0;
    /// Only calls `DisposeInternal`.
    void Dispose() final { DisposeInternal(); }

protected:
    virtual void DisposeInternal() {}
};

template <typename TPayload>
class BasePayloadedState : public IPaylodedState<TPayload> {
public:
    engine::Task<> Enter(TPayload payload, engine::CancellationToken token) override = 0;
    engine::Task<> Exit(engine::CancellationToken token) override = 0;
    void Dispose() override {}
};

}  // namespace common
