#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Keeps the identifier stream apart from the number stream for the same seed.
constexpr std::uint64_t IdStreamSalt = 0x6A09E667F3BCC909ull;

}  // namespace

Random& Random::Shared() {
    static Random shared(EntropySeed());
    return shared;
}

std::uint64_t Random::EntropySeed() {
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}

void Random::Seed(std::uint64_t seed) {
    _seed = seed;
    _numbers.Seed(seed);
    _ids.Seed(seed ^ IdStreamSalt);
}

void Random::Stream::Seed(std::uint64_t seed) {
    // Splitmix never yields four zero words in a row, so the state is never all zero.
    for (std::uint64_t& word : State) word = SplitMix(seed);
}

std::uint64_t Random::Stream::Next() {
    const std::uint64_t result = RotateLeft(State[1] * 5, 7) * 9;
    const std::uint64_t t = State[1] << 17;
    State[2] ^= State[0];
    State[3] ^= State[1];
    State[1] ^= State[2];
    State[0] ^= State[3];
    State[2] ^= t;
    State[3] = RotateLeft(State[3], 45);
    return result;
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int Random::Range(int min, int max) {
    const std::int64_t span = std::int64_t(max) - std::int64_t(min);
    if (span >= 0) return int(std::int64_t(min) + std::int64_t(Below(std::uint64_t(span))));
    return int(std::int64_t(min) - std::int64_t(Below(std::uint64_t(-span))));
}

float Random::Value() {
    constexpr std::uint64_t Steps = (1u << 24) - 1;
    return float(NextBits() >> 40) / float(Steps);
}

std::uint64_t Random::Below(std::uint64_t bound) {
    // Multiply-and-shift with rejection of the few low products that would favour some results (Lemire, 2019).
    unsigned __int128 product = (unsigned __int128)NextBits() * bound;
    if (std::uint64_t(product) < bound) {
        const std::uint64_t threshold = (0 - bound) % bound;
        while (std::uint64_t(product) < threshold) product = (unsigned __int128)NextBits() * bound;
    }
    return std::uint64_t(product >> 64);
}

Uuid Random::NewId() {
    const std::uint64_t high = _ids.Next();
    return Uuid::FromRandomBits(high, _ids.Next());
}

}  // namespace engine
