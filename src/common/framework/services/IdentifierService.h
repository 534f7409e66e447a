// Hands out increasing integer ids, from 1.
#pragma once

#include <cstdint>

#include "engine/inject/Deps.h"

namespace common {

class IIdentifierService {
public:
    virtual ~IIdentifierService() = default;
    virtual std::int32_t Next() = 0;
};

class IdentifierService final : public IIdentifierService {
public:
    using Interfaces = engine::Implements<IIdentifierService>;
    // Increments before returning: the first call gives 1, the second 2. The counter has no lock,
    // so calls must not overlap across threads.
    std::int32_t Next() override { return ++_lastId; }

private:
    std::int32_t _lastId = 0;
};

}  // namespace common
