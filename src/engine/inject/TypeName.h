// Readable C++ type names for error messages and logs, such as "engine::SignalBus".
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

/// Demangles a name from `typeid(...).name()`; returns it unchanged when it is not a mangled name.
std::string DemangleTypeName(const char* mangled);

/// The demangled name of T, made once per type and kept for the whole run.
template <typename T>
std::string_view TypeName() {
    static const std::string name = DemangleTypeName(typeid(T).name());
    return name;
}

}  // namespace engine
