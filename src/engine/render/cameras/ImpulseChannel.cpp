/*
 * Keeps a fixed pool of impulses and works out their summed shake on demand. Add fills a slot with
 * a shape, a start time and a random seed; Sample derives everything else from the impulse's age,
 * so nothing is advanced per frame and repeated calls at the same time agree. Remaining decides
 * for Add, Sample and Active alike whether a slot is still in use.
 */
#include "engine/render/cameras/ImpulseChannel.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr float AttackSeconds = 0.02f;  // The rise to the peak: a jolt, not a fade in.

// Hashes seed and salt to a repeatable value from 0 up to but not including 1. The shift by 40
// leaves 24 bits, which a float holds exactly.
float Unit(std::uint64_t seed, int salt) {
    std::uint64_t x = seed + std::uint64_t(salt) * 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return float((x ^ (x >> 31)) >> 40) / float(1u << 24);
}

// Two detuned waves per channel, peaking at 1 at most.
float Wave(std::uint64_t seed, int channel, float frequency, float seconds) {
    // A frequency of 12 gives a first wave of 9.6 to 14.4 shakes per second and a second of 20.4
    // to 27.6. Each channel uses four salts of its own, so the channels do not move in step.
    const float tau = glm::two_pi<float>();
    const float f1 = frequency * (0.8f + 0.4f * Unit(seed, channel * 4));
    const float f2 = frequency * (1.7f + 0.6f * Unit(seed, channel * 4 + 1));
    return 0.65f * std::sin(tau * (f1 * seconds + Unit(seed, channel * 4 + 2))) +
           0.35f * std::sin(tau * (f2 * seconds + Unit(seed, channel * 4 + 3)));
}

}  // namespace

ImpulseChannel& ImpulseChannel::Of(World& world) {
    if (ImpulseChannel* channel = world.FindSystem<ImpulseChannel>()) return *channel;
    return world.AddSystem<ImpulseChannel>(world);
}

double ImpulseChannel::Now(const Impulse& impulse) const {
    const Time& time = _world->GetTime();
    return impulse.Shape.UseUnscaledTime ? time.UnscaledSeconds : time.Seconds;
}

float ImpulseChannel::Remaining(const Impulse& impulse) const {
    if (!impulse.Used) return 0;
    const double age = Now(impulse) - impulse.Start;
    return float(double(AttackSeconds + std::max(impulse.Shape.SettleSeconds, 0.0f)) - age);
}

void ImpulseChannel::Add(const ImpulseShape& shape, float strength) {
    // Written this way round so that NaN is turned away too.
    if (!(strength > 0)) return;
    Impulse* slot = &_impulses[0];
    for (Impulse& impulse : _impulses) {
        if (Remaining(impulse) <= 0) {
            slot = &impulse;
            break;
        }
        if (Remaining(impulse) < Remaining(*slot)) slot = &impulse;
    }
    slot->Shape = shape;
    slot->Strength = strength;
    slot->Used = true;
    // The shape must already be in the slot, because Now reads from it which clock to use.
    slot->Start = Now(*slot);
    slot->Seed = Random::Shared().NextBits();
}

ImpulseOffset ImpulseChannel::Sample() const {
    ImpulseOffset sum;
    for (const Impulse& impulse : _impulses) {
        if (Remaining(impulse) <= 0) continue;
        const ImpulseShape& shape = impulse.Shape;
        const float age = float(Now(impulse) - impulse.Start);
        // The floor avoids dividing by zero when SettleSeconds is 0.
        const float settle = std::max(shape.SettleSeconds, 1e-4f);
        // Rises in a straight line, then falls as a square. With 0.3 seconds to settle, age 0.01
        // gives 0.5 and age 0.17 gives 0.5 squared, 0.25.
        const float envelope = age < AttackSeconds
                                   ? age / AttackSeconds
                                   : std::pow(std::clamp(1 - (age - AttackSeconds) / settle, 0.0f, 1.0f), 2.0f);
        const float move = envelope * impulse.Strength * shape.Amplitude;
        const float turn = envelope * impulse.Strength * shape.RotationAmplitude;
        for (int axis = 0; axis < 3; ++axis) {
            sum.Position[axis] += move * shape.Axes[axis] * Wave(impulse.Seed, axis, shape.Frequency, age);
            sum.Rotation[axis] += turn * shape.Axes[axis] * Wave(impulse.Seed, axis + 3, shape.Frequency, age);
        }
    }
    return sum;
}

int ImpulseChannel::Active() const {
    return int(
        std::count_if(_impulses.begin(), _impulses.end(), [this](const Impulse& i) { return Remaining(i) > 0; }));
}

}  // namespace engine
