// Makes the states of a machine from the container that holds the machine.
#pragma once

#include "engine/inject/Container.h"

namespace common {

class IStateFactory {
public:
    virtual ~IStateFactory() = default;
    /// The state bound in the factory's container; a type it cannot resolve fails with the container's error.
    template <typename T>
    T& CreateState() {
        return StateContainer().Resolve<T>();
    }

protected:
    virtual engine::Container& StateContainer() = 0;
};

class StateFactory final : public IStateFactory {
public:
    using Inject = engine::Deps<engine::Container&>;
    using Interfaces = engine::Implements<IStateFactory>;
    explicit StateFactory(engine::Container& container) : _container(&container) {}

protected:
    engine::Container& StateContainer() override { return *_container; }

private:
    engine::Container* _container;
};

}  // namespace common
