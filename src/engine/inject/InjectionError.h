// The error thrown for a mistake in wiring services or signals: a missing binding, a cycle, an undeclared signal.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// Always a programming error: the message names the types involved and, for a resolution, the whole chain.
class InjectionError final : public std::runtime_error {
public:
    explicit InjectionError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
