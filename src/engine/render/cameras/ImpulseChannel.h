// The world's camera impulses under way: each source adds to it, each listener reads the sum of them.
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/scene/World.h"

namespace engine {

/// One jolt: how strongly, how far and how fast it shakes, and for how long.
struct ImpulseShape {
    float Amplitude = 0.4f;          ///< World units at strength 1.
    float RotationAmplitude = 1.5f;  ///< Degrees at strength 1.
    float SettleSeconds = 0.3f;      ///< From the peak to stillness.
    float Frequency = 12;            ///< Shakes per second.
    /// Share of the shake along the listener's right, up and forward (and of the turn about them).
    glm::vec3 Axes{1, 1, 0.3f};
    bool UseUnscaledTime = false;
};
BOOST_DESCRIBE_STRUCT(ImpulseShape, (), (Amplitude, RotationAmplitude, SettleSeconds, Frequency, Axes, UseUnscaledTime))

/// A shake in a listener's own axes: x right, y up, z forward.
struct ImpulseOffset {
    glm::vec3 Position{0};  ///< World units.
    glm::vec3 Rotation{0};  ///< Degrees about x, y and z.
};

/// A world system, added by the first impulse. Impulses age on the world's clocks, scaled unless asked otherwise,
/// so with time scaled to 0 a shake holds still where it is. Up to `Capacity` at once; a new one beyond that takes
/// the place of the one nearest its end.
class ImpulseChannel final : public WorldSystem {
public:
    static constexpr std::size_t Capacity = 16;

    explicit ImpulseChannel(World& world) : _world(&world) {}
    static ImpulseChannel& Of(World& world);

    /// `strength` 0 to 1 scales the shape's amplitudes; the random phases come from the shared random source.
    void Add(const ImpulseShape& shape, float strength);
    /// The sum of every impulse under way, now.
    ImpulseOffset Sample() const;
    /// Impulses that have not yet settled.
    int Active() const;

private:
    struct Impulse {
        ImpulseShape Shape;
        float Strength = 0;
        double Start = 0;  // Seconds on its clock.
        std::uint64_t Seed = 0;
        bool Used = false;
    };
    double Now(const Impulse& impulse) const;
    float Remaining(const Impulse& impulse) const;

    World* _world;
    std::array<Impulse, Capacity> _impulses{};
};

}  // namespace engine
