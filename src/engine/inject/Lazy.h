// A dependency resolved on first use, for a service that needs another only later or that would close a cycle.
#pragma once

#include "engine/inject/Container.h"

namespace engine {

/// The single instance bound as T, asked of the container the first time it is used and kept after that. Copies made
/// before the first use resolve on their own. The container must outlive it, as it does for the services it makes.
template <typename T>
class Lazy final {
public:
    explicit Lazy(Container& container) : _container(&container) {}

    T& Get() {
        if (!_value) _value = &_container->Resolve<T>();
        return *_value;
    }
    T& operator*() { return Get(); }
    T* operator->() { return &Get(); }
    bool Resolved() const { return _value != nullptr; }

private:
    Container* _container;
    T* _value = nullptr;
};

}  // namespace engine
