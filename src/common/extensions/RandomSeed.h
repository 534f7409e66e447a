// Seeds for generators that nobody asked to replay: from the system's strong random source, the clock, or both.
#pragma once

#include <cstdint>

namespace common {

struct RandomSeed final {
    /// Four bytes from the system's strong random source, read as a little-endian signed integer.
    static std::int32_t Crypto();
    /// A 32-bit hash of the current UTC date and time.
    static std::int32_t Time();
    /// The millisecond tick count, exclusive-or a 32-bit hash of a new random identifier from the system.
    static std::int32_t Guid();
};

}  // namespace common
