// Makes new objects with their dependencies injected, for a service that creates them while the game runs.
#pragma once

#include <memory>
#include <utility>

#include "engine/inject/Container.h"

namespace engine {

/// Each `Create` is `Container::Create<T>`: a new T from T's transient binding, or, when T has no binding, made
/// from its `Inject` list with the `Arguments` matched to parameters by type (`Factory<Enemy, int, Path&>`).
/// The objects belong to the caller. The container must outlive the factory.
template <typename T, typename... Arguments>
class Factory final {
public:
    explicit Factory(Container& container) : _container(&container) {}

    std::unique_ptr<T> Create(Arguments... arguments) const {
        return _container->Create<T>(std::forward<Arguments>(arguments)...);
    }

private:
    Container* _container;
};

}  // namespace engine
