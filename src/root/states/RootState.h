// The base of the application machine's states, which both the machine and the application container dispose.
#pragma once

#include "common/framework/states/BaseState.h"
#include "engine/inject/LifecycleHooks.h"

namespace root {

namespace detail {

/// The container's dispose hook under another name: `BaseState::Dispose` is final, so a state cannot override the
/// hook's `Dispose` itself.
class ContainerDisposable : public engine::IDisposable {
public:
    void Dispose() final { DisposeFromContainer(); }

protected:
    virtual void DisposeFromContainer() = 0;
};

}  // namespace detail

/// At the end of the run the container disposes each state directly and then the machine, which disposes its active
/// state once more; both reach `DisposeInternal`, which must be harmless the second time.
class RootState : public common::BaseState, public detail::ContainerDisposable {
protected:
    void DisposeFromContainer() final { common::BaseState::Dispose(); }
};

}  // namespace root
