// The base of the Idle scene's states, which both the idle machine and the scene's container dispose.
#pragma once

#include "common/framework/states/BaseState.h"
#include "engine/inject/LifecycleHooks.h"

namespace game::idle {

namespace detail {

/// The container's dispose hook under another name: `BaseState::Dispose` is final.
class ContainerDisposable : public engine::IDisposable {
public:
    void Dispose() final { DisposeFromContainer(); }

protected:
    virtual void DisposeFromContainer() = 0;
};

}  // namespace detail

/// When the scene goes, the container disposes each state and then the machine, which disposes its active state once
/// more: `DisposeInternal` must be harmless the second time.
class IdleState : public common::BaseState, public detail::ContainerDisposable {
protected:
    void DisposeFromContainer() final { common::BaseState::Dispose(); }
};

}  // namespace game::idle
