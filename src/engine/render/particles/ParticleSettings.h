// The authored settings of a particle system, one record per part: timing and start values, emission, the emitter's
// shape, what changes over each particle's life, and how the particles are drawn.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"

namespace engine {

class JsonReader;
class JsonWriter;
class Random;
template <typename T>
struct JsonCodec;

/// Local particles move with the system's node; world particles stay where they were born as it moves on.
enum class ParticleSpace { Local, World };
BOOST_DESCRIBE_ENUM(ParticleSpace, Local, World)

/// Where particles are born, in the shape's own space (the system's node, moved by `ParticleShape::Position` and
/// turned by `ParticleShape::Rotation`), and which way they leave:
/// Cone: on a disc of `Radius` across x and y, leaving along +z spread out to `Angle`.
/// Sphere and Hemisphere (its +z half): in the ball of `Radius`, leaving outwards.
/// Box: inside `BoxSize`, leaving along +z.
/// Edge: on a line of length 2 × `Radius` along x, leaving along +z spread out to `Angle`.
enum class ParticleShapeType { Cone, Sphere, Hemisphere, Box, Edge };
BOOST_DESCRIBE_ENUM(ParticleShapeType, Cone, Sphere, Hemisphere, Box, Edge)

/// Billboards face the camera; stretched ones lie along their velocity (sparks); horizontal ones lie flat on the
/// ground plane of the world, facing up.
enum class ParticleRenderMode { Billboard, Stretched, Horizontal };
BOOST_DESCRIBE_ENUM(ParticleRenderMode, Billboard, Stretched, Horizontal)

/// Additive brightens what is behind (fire, sparks, glows); Alpha covers it (smoke, dust).
enum class ParticleBlend { Additive, Alpha };
BOOST_DESCRIBE_ENUM(ParticleBlend, Additive, Alpha)

/// The picture drawn when no texture is given, made in code: a soft round dot; a bright core in a wide halo; a
/// lumpy puff of smoke; a thin streak for stretched sparks.
enum class ParticleSprite { SoftDot, Glow, Smoke, Streak };
BOOST_DESCRIBE_ENUM(ParticleSprite, SoftDot, Glow, Smoke, Streak)

/// Order of the particles of one alpha-blended system: farthest from the camera first, or by age.
enum class ParticleSort { None, Distance, OldestInFront, YoungestInFront };
BOOST_DESCRIBE_ENUM(ParticleSort, None, Distance, OldestInFront, YoungestInFront)

/// What `ParticleSystem::Stop` does to the particles already out.
enum class ParticleStop { StopEmitting, StopEmittingAndClear };

/// A value drawn uniformly between two bounds for each particle; equal bounds make it a constant. Content writes a
/// constant as a number, and a range as [min, max] or {"Min": .., "Max": ..}.
struct ParticleRange {
    float Min = 0;
    float Max = 0;

    ParticleRange() = default;
    ParticleRange(float value) : Min(value), Max(value) {}
    ParticleRange(float min, float max) : Min(min), Max(max) {}

    /// One draw, even for a constant, so that a setting changed from constant to range shifts nothing else.
    float Pick(Random& random) const;
    /// Between the bounds at `t` in 0..1.
    float At(float t) const { return Min + (Max - Min) * t; }
    friend bool operator==(const ParticleRange&, const ParticleRange&) = default;
};

/// A colour between two, blended by one draw; equal ends make it a single colour. Content writes a single colour as
/// [r, g, b, a] and two as {"Min": [..], "Max": [..]}. Linear 0..1 per channel.
struct ParticleColorRange {
    glm::vec4 Min{1};
    glm::vec4 Max{1};

    ParticleColorRange() = default;
    ParticleColorRange(const glm::vec4& color) : Min(color), Max(color) {}
    ParticleColorRange(const glm::vec4& min, const glm::vec4& max) : Min(min), Max(max) {}

    glm::vec4 Pick(Random& random) const;
    friend bool operator==(const ParticleColorRange&, const ParticleColorRange&) = default;
};

template <>
struct JsonCodec<ParticleRange> {
    static void Read(const JsonReader& reader, ParticleRange& value);
    static void Write(JsonWriter& writer, const ParticleRange& value);
};
template <>
struct JsonCodec<ParticleColorRange> {
    static void Read(const JsonReader& reader, ParticleColorRange& value);
    static void Write(JsonWriter& writer, const ParticleColorRange& value);
};

/// Timing and what each particle starts with. Times are seconds of the system's clock (scaled game time, or real
/// time with `UseUnscaledTime`), times `SimulationSpeed`.
struct ParticleMain {
    float Duration = 5;  ///< One cycle of emission; bursts are placed in it.
    bool Looping = true;
    /// A looping system starts as if it had already run one whole cycle.
    bool Prewarm = false;
    ParticleRange StartDelay{0};  ///< Before the first cycle, drawn at each play.
    ParticleRange StartLifetime{5};
    ParticleRange StartSpeed{5};     ///< Units per second, along the shape's direction.
    ParticleRange StartSize{1};      ///< World units across, before the node's scale.
    ParticleRange StartRotation{0};  ///< Degrees, about the view axis (or the up axis when horizontal).
    ParticleColorRange StartColor;
    /// Times the world's gravity, 9.81 units per second squared downwards.
    float GravityModifier = 0;
    ParticleSpace SimulationSpace = ParticleSpace::Local;
    float SimulationSpeed = 1;
    bool UseUnscaledTime = false;
    /// Emission waits while this many are alive.
    int MaxParticles = 1000;
    /// Plays each time the node becomes active, from the start.
    bool PlayOnAwake = true;
    /// A fresh seed from the shared random source at each play from the start; else `RandomSeed` every time, so the
    /// effect repeats exactly.
    bool AutoRandomSeed = true;
    std::uint32_t RandomSeed = 0;
};
BOOST_DESCRIBE_STRUCT(ParticleMain, (),
                      (Duration, Looping, Prewarm, StartDelay, StartLifetime, StartSpeed, StartSize, StartRotation,
                       StartColor, GravityModifier, SimulationSpace, SimulationSpeed, UseUnscaledTime, MaxParticles,
                       PlayOnAwake, AutoRandomSeed, RandomSeed))

/// `Count` particles at `Time` seconds into each cycle, repeated `Cycles` times (0: for the rest of the cycle) every
/// `Interval` seconds, each repeat taking place with `Probability` (0 to 1).
struct ParticleBurst {
    float Time = 0;
    ParticleRange Count{30};
    int Cycles = 1;
    float Interval = 0.01f;
    float Probability = 1;
};
BOOST_DESCRIBE_STRUCT(ParticleBurst, (), (Time, Count, Cycles, Interval, Probability))

struct ParticleEmission {
    bool Enabled = true;
    ParticleRange RateOverTime{10};  ///< Particles per second, drawn again each cycle.
    float RateOverDistance = 0;      ///< Particles per world unit the node moves.
    std::vector<ParticleBurst> Bursts;
};
BOOST_DESCRIBE_STRUCT(ParticleEmission, (), (Enabled, RateOverTime, RateOverDistance, Bursts))

struct ParticleShape {
    bool Enabled = true;  ///< Off: every particle is born at the node and leaves along its +z.
    ParticleShapeType Type = ParticleShapeType::Cone;
    float Angle = 25;  ///< Degrees from the axis, 0 to 90, for cones and edges.
    float Radius = 1;  ///< World units before the node's scale.
    /// 0 emits from the outer surface only, 1 from anywhere inside.
    float RadiusThickness = 1;
    glm::vec3 BoxSize{1};
    glm::vec3 Position{0};
    glm::vec3 Rotation{0};  ///< Euler degrees.
    /// 0 keeps the shape's direction, 1 makes it random.
    float RandomDirection = 0;
};
BOOST_DESCRIBE_STRUCT(ParticleShape, (),
                      (Enabled, Type, Angle, Radius, RadiusThickness, BoxSize, Position, Rotation, RandomDirection))

/// Times the start colour, over each particle's life from 0 (birth) to 1 (death).
struct ParticleColorOverLifetime {
    bool Enabled = false;
    Gradient Color;
};
BOOST_DESCRIBE_STRUCT(ParticleColorOverLifetime, (), (Enabled, Color))

/// Times the start size, over each particle's life from 0 to 1.
struct ParticleSizeOverLifetime {
    bool Enabled = false;
    Curve Size;
};
BOOST_DESCRIBE_STRUCT(ParticleSizeOverLifetime, (), (Enabled, Size))

/// A steady velocity added to each particle's own, a speed factor over life, and drag that slows the particle's own
/// velocity (by this fraction per second, roughly; 0 none).
struct ParticleVelocityOverLifetime {
    bool Enabled = false;
    glm::vec3 Linear{0};  ///< Units per second.
    ParticleSpace Space = ParticleSpace::Local;
    /// Multiplies the particle's own velocity over its life, 0 to 1; no keys leaves it alone.
    Curve SpeedModifier;
    float Drag = 0;
};
BOOST_DESCRIBE_STRUCT(ParticleVelocityOverLifetime, (), (Enabled, Linear, Space, SpeedModifier, Drag))

/// Each particle spins at a speed drawn once for it, degrees per second.
struct ParticleRotationOverLifetime {
    bool Enabled = false;
    ParticleRange AngularVelocity{45};
};
BOOST_DESCRIBE_STRUCT(ParticleRotationOverLifetime, (), (Enabled, AngularVelocity))

/// Smooth wandering: a velocity field of `Strength` units per second whose features are 1 / `Frequency` units
/// apart and drift at `ScrollSpeed` per second.
struct ParticleNoise {
    bool Enabled = false;
    float Strength = 1;
    float Frequency = 0.5f;
    float ScrollSpeed = 0;
};
BOOST_DESCRIBE_STRUCT(ParticleNoise, (), (Enabled, Strength, Frequency, ScrollSpeed))

/// The texture as a grid of frames, left to right and top to bottom. `StartFrame` is a fraction of the sheet, 0 to 1
/// (frame = StartFrame × (frames − 1)); with `Animate` each particle then runs through the sheet `Cycles` times.
struct ParticleTextureSheet {
    bool Enabled = false;
    glm::ivec2 Tiles{1, 1};
    ParticleRange StartFrame{0};
    bool Animate = true;
    float Cycles = 1;
};
BOOST_DESCRIBE_STRUCT(ParticleTextureSheet, (), (Enabled, Tiles, StartFrame, Animate, Cycles))

struct ParticleRendering {
    /// Off: simulated but not drawn, for a canvas that draws the particles itself.
    bool Enabled = true;
    ParticleRenderMode Mode = ParticleRenderMode::Billboard;
    ParticleBlend Blend = ParticleBlend::Alpha;
    ParticleSprite Sprite = ParticleSprite::SoftDot;
    /// An image file (PNG) to draw instead of the sprite; empty for the sprite.
    std::string Texture;
    /// Colours are multiplied by this, so that additive fire can glow past the start colour's 0..1.
    float Intensity = 1;
    /// Stretched: the length is size × `LengthScale` + speed × `VelocityScale` (seconds).
    float LengthScale = 2;
    float VelocityScale = 0;
    ParticleSort Sort = ParticleSort::Distance;
    /// Fades with the scene's fog.
    bool Fog = true;
    int Layer = 0;  ///< 0 to 31, see MeshRenderer::Layer.
    /// Added to the transparent queue, to put one system in front of another at the same depth.
    int SortingOrder = 0;
};
BOOST_DESCRIBE_STRUCT(ParticleRendering, (),
                      (Enabled, Mode, Blend, Sprite, Texture, Intensity, LengthScale, VelocityScale, Sort, Fog, Layer,
                       SortingOrder))

/// A point where a particle is born and the way it leaves, in the shape's space.
struct ShapeSample {
    glm::vec3 Position{0};
    glm::vec3 Direction{0, 0, 1};  ///< Unit length.
};

/// Draws one birth place from `shape`, its position and rotation offsets applied. A disabled shape gives the origin
/// and +z without drawing.
ShapeSample SampleShape(const ParticleShape& shape, Random& random);

}  // namespace engine
