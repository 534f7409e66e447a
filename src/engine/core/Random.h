// The game's random source: one shared instance, seedable, so that the same seed and touches give the same game.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Uuid.h"

namespace engine {

/// A deterministic generator (xoshiro256**) with two independent streams seeded together: one for numbers and one for
/// identifiers, so that drawing identifiers (sort keys of shuffles) never shifts the numbers the game draws next.
/// A plain value: copying it copies both streams, so a test or a replay can save and restore the whole state.
/// Main thread only.
class Random final {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    /// The process-wide source. Seeded from the system's entropy at first use; `Seed` it, or assign another
    /// `Random` to it, to replay a game.
    static Random& Shared();

    /// Restarts both streams from `seed`.
    void Seed(std::uint64_t seed);
    /// The seed last given (or chosen at start-up for the shared source).
    std::uint64_t Seed() const { return _seed; }

    /// Uniform between `min` and `max`, both included; either order of bounds works. One draw.
    float Range(float min, float max);
    /// Uniform from `min` (included) towards `max` (excluded); `min` when they are equal. Bounds given the other way
    /// round give a value from `max` (excluded) to `min` (included). One draw, whatever the bounds.
    int Range(int min, int max);
    /// Uniform in 0..1, both included, in steps of 1 / (2^24 - 1). One draw.
    float Value();
    /// Uniform in 0..bound - 1; 0 for a bound of 0 or 1, still drawing once. `Range(int, int)` is built on it.
    std::uint64_t Below(std::uint64_t bound);
    /// 64 raw bits from the number stream.
    std::uint64_t NextBits() { return _numbers.Next(); }

    /// A random version-4 identifier from the identifier stream; the number stream is left untouched.
    Uuid NewId();

    /// A seed from the system's entropy source, for a game nobody asked to replay.
    static std::uint64_t EntropySeed();

private:
    struct Stream {
        std::array<std::uint64_t, 4> State{};
        void Seed(std::uint64_t seed);
        std::uint64_t Next();
    };

    std::uint64_t _seed = 0;
    Stream _numbers;
    Stream _ids;
};

}  // namespace engine
