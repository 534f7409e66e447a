/*
 * Makes 32-bit seeds from a raw word of the system source, from the wall clock, or from a new
 * identifier mixed with the steady clock. Wider values are folded, so both of their halves affect
 * the seed.
 */
#include "common/extensions/RandomSeed.h"

#include <chrono>
#include <random>

#include "engine/core/Uuid.h"

namespace common {
namespace {

// The system's strong source, made once for the whole run.
std::random_device& StrongSource() {
    static std::random_device device;
    return device;
}

// Exclusive-ors the high half into the low one: 0x0000000100000003 gives 1 ^ 3 = 2.
std::int32_t Fold(std::uint64_t bits) {
    return std::int32_t(std::uint32_t(bits ^ (bits >> 32)));
}

}  // namespace

std::int32_t RandomSeed::Crypto() {
    const std::uint32_t word = StrongSource()();
    return std::int32_t(word);
}

std::int32_t RandomSeed::Time() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return Fold(std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

std::int32_t RandomSeed::Guid() {
    std::random_device& source = StrongSource();
    const auto high = (std::uint64_t(source()) << 32) | source();
    const auto low = (std::uint64_t(source()) << 32) | source();
    const engine::Uuid id = engine::Uuid::FromRandomBits(high, low);
    const auto ticks =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    // The cast keeps the low 32 bits of the tick count, which therefore wraps about every 49.7
    // days.
    return std::int32_t(std::uint32_t(ticks.count())) ^ Fold(id.High() ^ id.Low());
}

}  // namespace common
