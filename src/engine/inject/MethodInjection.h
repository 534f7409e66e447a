// Injection into an object that the container did not make, such as a component of a template copy: its
// `Construct` method is called with the single instances its parameters name.
#pragma once

#include <type_traits>

#include "engine/inject/Container.h"

namespace engine {

/// Calls `(object.*method)(...)`, each parameter (`X&` or `const X&`) resolved as the single instance bound as X.
/// Throws InjectionError, calling nothing, when one of them has no binding.
template <typename T, typename... P>
void InjectMethod(Container& container, T& object, void (T::*method)(P...)) {
    static_assert((std::is_reference_v<P> && ...), "Construct takes its services by reference");
    (object.*method)(container.Resolve<std::remove_cvref_t<P>>()...);
}

}  // namespace engine
