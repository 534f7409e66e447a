// Seeds the shared random source for one test and puts the previous one back afterwards.
#pragma once

#include <cstdint>

#include "engine/core/Random.h"

namespace common::testing {

class SeededRandom final {
public:
    explicit SeededRandom(std::uint64_t seed = 2024) : _saved(engine::Random::Shared()) {
        engine::Random::Shared().Seed(seed);
    }
    ~SeededRandom() { engine::Random::Shared() = _saved; }
    SeededRandom(const SeededRandom&) = delete;
    SeededRandom& operator=(const SeededRandom&) = delete;

    /// A copy of the shared source as it is now, to predict its next draws.
    static engine::Random Copy() { return engine::Random::Shared(); }
    /// Whether the shared source is where `expected` is: both give the same next numbers and identifiers.
    static bool SameState(engine::Random expected) {
        engine::Random actual = engine::Random::Shared();
        return actual.NextBits() == expected.NextBits() && actual.NewId() == expected.NewId();
    }

private:
    engine::Random _saved;
};

}  // namespace common::testing
