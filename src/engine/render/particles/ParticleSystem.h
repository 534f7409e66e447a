// Emits, moves and draws small camera-facing sprites for effects such as sparks, smoke, fire and glows.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/particles/Particle.h"
#include "engine/render/particles/ParticleSettings.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;
class ParticleBatch;
class Texture;

/// Runs on its own clock in `LateUpdate` (scaled game time, or real time with `Main.UseUnscaledTime`), after the
/// game has moved its node, reading the node's pose as drawn so that an emitter on a car driven by physics steps
/// leaves an even trail. Every random value comes from the system's own generator, seeded from `engine::Random`'s
/// shared source (or from `Main.RandomSeed`) at each play from the start, so the same seed gives the same effect.
///
/// Particle systems on nodes below this one are its children: the calls that take `withChildren` apply to every
/// particle system of the subtree, active or not, this one first. A system plays, emits while its cycle runs (for ever
/// when looping), and is stopped when told to or when a one-shot cycle has ended and its last particle has died.
/// Particles go on living out their lives after the system stops emitting; `Pause` freezes everything.
///
/// Drawn in the transparent queue of every camera, one draw call per system, when the world has a Renderer; with
/// none it simulates all the same. The live particles can be read, changed and copied into another system.
/// After the first play, nothing allocates per frame unless `Main.MaxParticles` or the bursts grow. A shift of the
/// world's origin (OriginShift) that moves its node moves world-space particles with it.
class ParticleSystem final : public Component {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    ParticleMain Main;
    ParticleEmission Emission;
    ParticleShape Shape;
    ParticleColorOverLifetime ColorOverLifetime;
    ParticleSizeOverLifetime SizeOverLifetime;
    ParticleVelocityOverLifetime VelocityOverLifetime;
    ParticleRotationOverLifetime RotationOverLifetime;
    ParticleNoise Noise;
    ParticleTextureSheet TextureSheet;
    ParticleRendering Rendering;

    /// Starts a stopped system from the beginning of its cycle (after its start delay), keeping particles that are
    /// still out; resumes a paused one; leaves a playing one alone.
    void Play(bool withChildren = true);
    /// Ends emission. With `StopEmittingAndClear` the particles go at once too.
    void Stop(bool withChildren = true, ParticleStop stop = ParticleStop::StopEmitting);
    /// Freezes the particles and the clock until the next `Play`.
    void Pause(bool withChildren = true);
    /// Removes every particle; playing goes on.
    void Clear(bool withChildren = true);
    /// Runs `seconds` of the effect at once, in steps of the world's fixed step (or in one step), and leaves the
    /// system paused. `restart` first clears it and starts it from the beginning; without it a stopped system starts
    /// its cycle, keeping its particles, and a playing one goes on from where it is.
    void Simulate(float seconds, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    /// Emits `count` particles now from the node's current pose, whether or not the system plays.
    void Emit(int count);

    /// Has particles, or is playing and will emit more.
    bool IsAlive(bool withChildren = true) const;
    /// Playing and not paused: true until a one-shot system's last particle has died.
    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _paused; }
    /// Not playing: it emits nothing, though particles may still be out.
    bool IsStopped() const { return !_playing && !_paused; }
    bool IsEmitting() const;
    /// Seconds into the current cycle.
    float Time() const { return _time; }

    int ParticleCount() const { return int(_particles.size()); }
    std::span<const Particle> Particles() const { return _particles; }
    /// Copies as many live particles as fit into `out` and returns how many.
    int GetParticles(std::span<Particle> out) const;
    /// Replaces the live particles with these (up to `Main.MaxParticles`), in this system's simulation space.
    void SetParticles(std::span<const Particle> particles);

    /// As drawn now: the start colour and size with their over-life changes applied.
    glm::vec4 CurrentColor(const Particle& particle) const;
    float CurrentSize(const Particle& particle) const;
    /// The texture sheet's frame, counted left to right and top to bottom; 0 with the sheet off.
    int CurrentFrame(const Particle& particle) const;

    /// The material its particles draw with: its own one (shader "Particle", set from `Rendering`) unless one was
    /// given. A given material is used as it is, so it should use a shader written like Particle.glsl.
    std::shared_ptr<Material> SharedMaterial() const;
    /// Null goes back to the system's own material.
    void SetMaterial(std::shared_ptr<Material> material);
    /// Drawn instead of `Rendering.Texture` or the sprite; null goes back to them.
    void SetTexture(std::shared_ptr<Texture> texture);

private:
    friend class ParticleBatch;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void FollowShift(const glm::vec3& offset);

    struct Pose {
        glm::vec3 Position{0};
        glm::quat Rotation{1, 0, 0, 0};
        glm::vec3 Scale{1};
    };

    template <typename Action>
    void ForFamily(bool withChildren, Action action) const;
    bool OwnAlive() const;
    void Restart();
    void BeginCycle();
    void Advance(float seconds);
    void UpdateParticles(float seconds, const glm::mat4& worldToLocal, const glm::mat3& localToWorldTurn);
    void EmitDuring(float from, float to, float stepSeconds, float stepStart, const Pose& before, const Pose& after);
    void EmitAt(float along, float stepSeconds, const Pose& before, const Pose& after);
    void Spawn(const Pose& pose, float preAge);
    Pose DrawnPose() const;
    void Reserve();
    float ClockSeconds() const;
    void Draw();

    std::vector<Particle> _particles;
    Random _random;
    bool _playing = false;
    bool _paused = false;
    float _time = 0;            // Seconds into the cycle.
    float _delay = 0;           // Start delay still to run.
    float _rate = 0;            // Particles per second for this cycle.
    float _timeCredit = 0;      // Fractions of a particle owed to the rate over time.
    float _distanceCredit = 0;  // The same for the rate over distance.
    float _noiseClock = 0;
    std::vector<int> _burstsFired;  // Repeats of each burst done in this cycle.
    Pose _lastPose;
    bool _lastPoseValid = false;
    std::shared_ptr<Material> _material;  // Given by the game; null for the batch's own.
    std::shared_ptr<Texture> _texture;
    std::unique_ptr<ParticleBatch> _batch;  // Only with a renderer.
    mutable std::vector<ParticleSystem*> _family;

    BOOST_DESCRIBE_CLASS(ParticleSystem, (Component),
                         (Main, Emission, Shape, ColorOverLifetime, SizeOverLifetime, VelocityOverLifetime,
                          RotationOverLifetime, Noise, TextureSheet, Rendering),
                         (), ())
};

}  // namespace engine
