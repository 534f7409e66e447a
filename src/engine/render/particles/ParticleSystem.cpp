/*
 * Simulates a particle emitter and hands the result to a `ParticleBatch` for drawing. Each
 * `LateUpdate` runs `Advance`, which moves and ages the living particles before it emits new ones,
 * and then `Draw`. Emission passes from `Advance` through `EmitDuring` and `EmitAt` to `Spawn`,
 * which ages a newcomer by the part of the step it has already lived. `Restart` puts a stopped
 * system back to the start of its cycle: it seeds the generator and resets the clock, credits and
 * bursts. Prewarming and `Simulate` reuse the same `Advance` in slices.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Interpolated.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleBatch.h"
#include "engine/scene/Node.h"
#include "engine/scene/OriginShift.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float Gravity = 9.81f;         // Units per second squared.
constexpr float ShortestCycle = 0.001f;  // Seconds; a shorter duration would loop without end.
constexpr float ShortestLifetime = 0.001f;
constexpr int MostCyclesPerStep = 64;  // A tiny looping cycle in a long step emits this many cycles' worth.
// Bounds the slicing loops of `Simulate` and prewarming. With a huge time, taking off a small
// slice can round to no change at all, and the loop would not end by itself.
constexpr int MostSimulatedSteps = 100000;

// Each step can be undone, so different inputs give different outputs. Besides the noise lattice,
// it turns a particle's seed into values that stay fixed for its life.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// A value in -1..1 on the integer lattice.
float Lattice(int x, int y, int z) {
    const std::uint32_t h =
        Hash(std::uint32_t(x) * 0x8DA6B343u ^ std::uint32_t(y) * 0xD8163841u ^ std::uint32_t(z) * 0xCB1AB31Fu);
    return float(h >> 8) / float(1u << 23) - 1;
}

// Smooth value noise in -1..1 with features one unit apart.
float ValueNoise(const glm::vec3& p) {
    // Rounding down rather than towards zero keeps cells even across the origin: -0.25 lies in
    // cell -1 at fraction 0.75.
    const glm::vec3 floor = glm::floor(p);
    const glm::vec3 f = p - floor;
    const glm::vec3 s = f * f * (3.0f - 2.0f * f);
    const int x = int(floor.x), y = int(floor.y), z = int(floor.z);
    const auto row = [&](int dy, int dz) {
        return glm::mix(Lattice(x, y + dy, z + dz), Lattice(x + 1, y + dy, z + dz), s.x);
    };
    return glm::mix(glm::mix(row(0, 0), row(1, 0), s.y), glm::mix(row(0, 1), row(1, 1), s.y), s.z);
}

glm::vec3 NoiseField(const glm::vec3& p) {
    // The offsets read the same noise at far-apart places, so the three axes do not move in step.
    return {ValueNoise(p), ValueNoise(p + glm::vec3(31.4f, 17.7f, 5.3f)),
            ValueNoise(p + glm::vec3(-11.1f, 43.2f, 27.9f))};
}

}  // namespace

ParticleSystem::ParticleSystem() = default;
// Defined here, where `ParticleBatch` is a complete type, because the `unique_ptr` to it has to be
// able to delete it.
ParticleSystem::~ParticleSystem() = default;

// Const so that `IsAlive` can share it with the calls that change state. `_family` is a reused
// buffer that is walked while `action` runs, so an action must not call `ForFamily` on this same
// system.
template <typename Action>
void ParticleSystem::ForFamily(bool withChildren, Action action) const {
    if (!withChildren) {
        action(const_cast<ParticleSystem&>(*this));
        return;
    }
    _family.clear();
    GetNode().GetComponentsInChildren(_family, true);
    for (ParticleSystem* system : _family) action(*system);
}

void ParticleSystem::Awake() {
    Reserve();
    OriginShift::Of(GetWorld())
        .Shifted()
        .Subscribe([this](const glm::vec3& offset) { FollowShift(offset); })
        .AddTo(Life());
}

void ParticleSystem::FollowShift(const glm::vec3& offset) {
    if (!OriginShift::Of(GetWorld()).Moves(GetNode().GetScene())) return;
    // Emission between the last pose and the next must not fill the jump.
    _lastPose.Position += offset;
    // Local-space particles are stored relative to the node and need no offset of their own.
    if (Main.SimulationSpace != ParticleSpace::World) return;
    for (Particle& particle : _particles) particle.Position += offset;
}

void ParticleSystem::OnEnable() {
    // The node may have moved while disabled; without a last pose the next step emits from where
    // the node is now instead of along the gap.
    _lastPoseValid = false;
    if (Main.PlayOnAwake) {
        _particles.clear();
        _paused = false;
        Restart();
    }
}

void ParticleSystem::OnDisable() {
    // Only the drawing goes. The particles stay in the list, and without `PlayOnAwake` the system
    // carries on with them once enabled again.
    if (_batch) _batch->Hide();
}

void ParticleSystem::OnDestroy() {
    _batch.reset();
}

void ParticleSystem::Reserve() {
    // A negative limit would turn into a huge size when cast, so it counts as zero.
    const auto most = std::size_t(std::max(Main.MaxParticles, 0));
    if (_particles.capacity() < most) _particles.reserve(most);
}

float ParticleSystem::ClockSeconds() const {
    const engine::Time& time = GetWorld().GetTime();
    const float seconds = (Main.UseUnscaledTime ? time.UnscaledDeltaTime : time.DeltaTime) * Main.SimulationSpeed;
    // A negative speed or an invalid product stops the clock; the simulation never runs backwards.
    return seconds > 0 ? seconds : 0;
}

void ParticleSystem::LateUpdate() {
    Advance(ClockSeconds());
    Draw();
}

void ParticleSystem::Draw() {
    if (!Rendering.Enabled) {
        if (_batch) _batch->Hide();
        return;
    }
    if (!_batch) {
        // The batch is put off until there is something to show and a renderer to show it. Once it
        // exists, `Build` runs even with no particles left.
        if (_particles.empty() || !GetWorld().FindSystem<Renderer>()) return;
        _batch = std::make_unique<ParticleBatch>();
    }
    _batch->Build(*this);
}

void ParticleSystem::Play(bool withChildren) {
    ForFamily(withChildren, [](ParticleSystem& system) {
        const bool wasPlaying = system._playing;
        // Has to come before `Restart`, whose prewarming goes through `Advance`, and that returns
        // at once while paused.
        system._paused = false;
        if (!wasPlaying) system.Restart();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStop stop) {
    ForFamily(withChildren, [stop](ParticleSystem& system) {
        system._playing = false;
        // Lifting the pause lets the remaining particles live out their lives, since `Advance`
        // goes on for as long as any are left.
        system._paused = false;
        if (stop == ParticleStop::StopEmittingAndClear) system._particles.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForFamily(withChildren, [](ParticleSystem& system) { system._paused = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForFamily(withChildren, [](ParticleSystem& system) {
        system._particles.clear();
        // Drops the fractions already owed too, so emission begins afresh from a whole particle.
        system._timeCredit = system._distanceCredit = 0;
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
    ForFamily(withChildren, [&](ParticleSystem& system) {
        if (restart) {
            system._particles.clear();
            system.Restart();
        } else if (!system._playing) {
            system.Restart();
        }
        system._paused = false;
        const float fixed = system.GetWorld().GetTime().FixedDeltaTime;
        // With a fixed step of 0.02, 0.05 seconds run as slices of 0.02, 0.02 and 0.01. Without
        // fixed steps the one slice is the whole time.
        const float step = fixedTimeStep ? (fixed > 0 ? fixed : 0.02f) : seconds;
        float left = seconds;
        for (int steps = 0; left > 0 && steps < MostSimulatedSteps; ++steps) {
            const float slice = std::min(step, left);
            system.Advance(slice);
            left -= slice;
        }
        // Also reached when `seconds` is zero or less: nothing is advanced, but the system is
        // still left paused.
        system._paused = true;
    });
}

void ParticleSystem::Emit(int count) {
    Reserve();
    const Pose pose = DrawnPose();
    // `Spawn` does not check the limit itself, so the loop does. An age of 0 puts the particles
    // exactly at the pose.
    for (int i = 0; i < count && int(_particles.size()) < Main.MaxParticles; ++i) Spawn(pose, 0);
}

bool ParticleSystem::OwnAlive() const {
    return !_particles.empty() || (_playing && (Main.Looping || _delay > 0 || _time < Main.Duration));
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = false;
    ForFamily(withChildren, [&alive](ParticleSystem& system) { alive = alive || system.OwnAlive(); });
    return alive;
}

bool ParticleSystem::IsEmitting() const {
    return _playing && !_paused && Emission.Enabled && (Main.Looping || _time < Main.Duration);
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t count = std::min(out.size(), _particles.size());
    std::copy_n(_particles.begin(), count, out.begin());
    return int(count);
}

// Particles beyond the limit are dropped from the end. The span must not view this system's own
// list, which is reallocated or overwritten here.
void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    Reserve();
    const std::size_t count = std::min(particles.size(), std::size_t(std::max(Main.MaxParticles, 0)));
    _particles.assign(particles.begin(), particles.begin() + std::ptrdiff_t(count));
}

glm::vec4 ParticleSystem::CurrentColor(const Particle& particle) const {
    glm::vec4 color = particle.StartColor;
    if (ColorOverLifetime.Enabled) color *= ColorOverLifetime.Color.Evaluate(particle.NormalizedAge());
    return color;
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    float size = particle.StartSize;
    // A curve without keys leaves the start size as it is.
    if (SizeOverLifetime.Enabled && !SizeOverLifetime.Size.Keys.empty())
        size *= SizeOverLifetime.Size.Evaluate(particle.NormalizedAge());
    return std::max(size, 0.0f);
}

int ParticleSystem::CurrentFrame(const Particle& particle) const {
    const glm::ivec2 tiles = glm::max(TextureSheet.Tiles, glm::ivec2(1));
    const int frames = tiles.x * tiles.y;
    if (!TextureSheet.Enabled || frames < 2) return 0;
    const float start = std::clamp(
        TextureSheet.StartFrame.At(float(Hash(particle.RandomSeed ^ 0x5BD1E995u) >> 8) / float(1u << 24)), 0.0f, 1.0f);
    float frame = start * float(frames - 1);
    if (TextureSheet.Animate) frame += particle.NormalizedAge() * std::max(TextureSheet.Cycles, 0.0f) * float(frames);
    // Wraps past the last frame. On a 4 by 4 sheet, a start of 0.5 gives 7.5; at a quarter of its
    // life with one cycle the particle adds 4, and 11.5 shows frame 11.
    return int(std::floor(frame)) % frames;
}

std::shared_ptr<Material> ParticleSystem::SharedMaterial() const {
    if (_material) return _material;
    // Null until the first batch exists, if no material was given.
    return _batch ? _batch->OwnMaterial() : nullptr;
}

void ParticleSystem::SetMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
}

void ParticleSystem::SetTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
}

// Neither clears the particles nor lifts a pause; callers that want that do it themselves.
void ParticleSystem::Restart() {
    Reserve();
    // Seeding comes before the first `Pick`. The delay and then the cycle's rate are drawn next,
    // so changing that order changes what a given seed produces.
    _random.Seed(Main.AutoRandomSeed ? Random::Shared().NextBits() : Main.RandomSeed);
    _playing = true;
    _time = 0;
    _delay = std::max(Main.StartDelay.Pick(_random), 0.0f);
    _timeCredit = _distanceCredit = 0;
    _noiseClock = 0;
    _lastPoseValid = false;
    BeginCycle();
    if (Main.Prewarm && Main.Looping) {
        // One whole cycle run beforehand, its start delay left for after it.
        const float delay = std::exchange(_delay, 0.0f);
        const float fixed = GetWorld().GetTime().FixedDeltaTime;
        const float step = fixed > 0 ? fixed : 0.02f;
        const float cycle = std::max(Main.Duration, ShortestCycle);
        float left = cycle;
        for (int steps = 0; left > 0 && steps < MostSimulatedSteps; ++steps) {
            const float slice = std::min(step, left);
            Advance(slice);
            left -= slice;
        }
        // Put back only now, so the wait applies to further emission while the prewarmed particles
        // already move and age.
        _delay = delay;
    }
}

void ParticleSystem::BeginCycle() {
    // Drawn once per cycle, so a random rate stays constant until the next loop.
    _rate = std::max(Emission.RateOverTime.Pick(_random), 0.0f);
    _burstsFired.assign(Emission.Bursts.size(), 0);
}

ParticleSystem::Pose ParticleSystem::DrawnPose() const {
    const glm::mat4 world = Interpolated::DrawnLocalToWorld(GetNode());
    Pose pose;
    pose.Position = glm::vec3(world[3]);
    glm::mat3 turn(world);
    for (int axis = 0; axis < 3; ++axis) {
        pose.Scale[axis] = glm::length(turn[axis]);
        // The length of each column is its scale, and dividing by it leaves a pure turn. A column
        // of length zero is left alone to avoid dividing by zero.
        if (pose.Scale[axis] > 0) turn[axis] /= pose.Scale[axis];
    }
    pose.Rotation = glm::quat_cast(turn);
    return pose;
}

void ParticleSystem::Advance(float seconds) {
    if (_paused || !(seconds > 0)) return;
    if (!_playing && _particles.empty()) {
        // An idle system forgets its pose, so movement made in the meantime is not filled with
        // particles later.
        _lastPoseValid = false;
        return;
    }
    const Pose now = DrawnPose();
    const Pose before = _lastPoseValid ? _lastPose : now;
    const glm::mat4 localToWorld =
        glm::scale(glm::translate(glm::mat4(1), now.Position) * glm::mat4_cast(now.Rotation), now.Scale);
    // Runs before emission: the dead make room under `MaxParticles`, and newcomers, already aged
    // by `Spawn`, are not moved twice in one step.
    UpdateParticles(seconds, glm::inverse(localToWorld), glm::mat3(localToWorld));

    if (_playing) {
        const float cycle = std::max(Main.Duration, ShortestCycle);
        float left = seconds, at = 0;  // Seconds of this step still to emit, and already gone by.
        // The delay uses up the step first. With 0.01 of delay left in a step of 0.02, emission
        // covers only the second half.
        const float wait = std::min(_delay, left);
        _delay -= wait;
        left -= wait;
        at += wait;
        // Taken before the loop moves `_time`, so a one-shot that ends within this step still gets
        // its particles for the distance.
        const bool emitting = left > 0 && (Main.Looping || _time < cycle);
        for (int cycles = 0; left > 0 && cycles < MostCyclesPerStep; ++cycles) {
            if (!Main.Looping && _time >= cycle) break;
            // Cuts the step at the cycle's end. Looping with a duration of 1, at 0.9 with a step
            // of 0.3, this emits for 0.9 to 1, then starts a new cycle and emits for 0 to 0.2.
            const float end = std::min(_time + left, cycle);
            EmitDuring(_time, end, seconds, at, before, now);
            at += end - _time;
            left -= end - _time;
            _time = end;
            if (_time < cycle) break;
            if (!Main.Looping) break;
            _time = 0;
            BeginCycle();
        }
        if (emitting && Emission.Enabled && Emission.RateOverDistance > 0) {
            // Spread along the way the node came, so a fast emitter leaves an even trail.
            const float travelled = glm::distance(before.Position, now.Position);
            const float owed = _distanceCredit + travelled * Emission.RateOverDistance;
            const int room = std::max(Main.MaxParticles - int(_particles.size()), 0);
            const int count = int(std::min(owed, float(room)));
            for (int i = 0; i < count; ++i) {
                // With 0.4 owed, 2 per unit and 1.25 units travelled, 2.9 are due: two come out at
                // 0.24 and 0.64 of the way and 0.9 carries over. A node at rest owes less than
                // one, so this never divides by zero.
                const float fraction = (float(i) + 1 - _distanceCredit) / (travelled * Emission.RateOverDistance);
                EmitAt(std::clamp(fraction, 0.0f, 1.0f) * seconds, seconds, before, now);
            }
            // What did not fit under the limit is forgotten; otherwise it would burst out as soon
            // as room appeared.
            _distanceCredit = count < int(owed) ? 0 : owed - float(count);
        }
        // A one-shot counts as playing until its last particle has died.
        if (!Main.Looping && _time >= cycle && _particles.empty()) _playing = false;
    }
    _lastPose = now;
    _lastPoseValid = true;
}

void ParticleSystem::UpdateParticles(float seconds, const glm::mat4& worldToLocal, const glm::mat3& localToWorldTurn) {
    const bool local = Main.SimulationSpace == ParticleSpace::Local;
    glm::vec3 gravity(0, -Gravity * Main.GravityModifier, 0);
    // The inverse carries the scale too: under a node scaled by 2, gravity is halved in local
    // units and looks the same in the world.
    if (local) gravity = glm::mat3(worldToLocal) * gravity;
    glm::vec3 linear(0);
    const bool velocity = VelocityOverLifetime.Enabled;
    if (velocity) {
        linear = VelocityOverLifetime.Linear;
        if (VelocityOverLifetime.Space != Main.SimulationSpace)
            linear = local ? glm::mat3(worldToLocal) * linear : localToWorldTurn * linear;
    }
    const bool speedCurve = velocity && !VelocityOverLifetime.SpeedModifier.Keys.empty();
    // The exponential makes drag independent of the step length: two half steps slow a particle by
    // the same factor as one whole step.
    const float drag = velocity && VelocityOverLifetime.Drag > 0 ? std::exp(-VelocityOverLifetime.Drag * seconds) : 1;
    const bool noise = Noise.Enabled && Noise.Strength != 0;
    _noiseClock += seconds;
    const glm::vec3 scroll(0, Noise.ScrollSpeed * _noiseClock, 0);

    for (std::size_t i = 0; i < _particles.size();) {
        Particle& particle = _particles[i];
        particle.RemainingLifetime -= seconds;
        if (!(particle.RemainingLifetime > 0)) {
            // The last particle fills the gap, which is cheap but does not keep the order. `i`
            // stays put because the one moved in has not been updated yet.
            particle = _particles.back();
            _particles.pop_back();
            continue;
        }
        particle.Velocity = (particle.Velocity + gravity * seconds) * drag;
        // The curve, linear velocity and noise change only this step's movement. Written into
        // `Velocity`, they would pile up from step to step.
        glm::vec3 move = particle.Velocity;
        if (speedCurve) move *= VelocityOverLifetime.SpeedModifier.Evaluate(particle.NormalizedAge());
        move += linear;
        if (noise) move += NoiseField(particle.Position * Noise.Frequency + scroll) * Noise.Strength;
        particle.Position += move * seconds;
        particle.Rotation += particle.AngularVelocity * seconds;
        ++i;
    }
}

// `from` and `to` are times within the cycle, while `stepStart` is where that stretch begins
// within the step.
void ParticleSystem::EmitDuring(float from, float to, float stepSeconds, float stepStart, const Pose& before,
                                const Pose& after) {
    if (!Emission.Enabled) return;
    const float span = to - from;
    if (_rate > 0 && span > 0) {
        const float owed = _timeCredit + _rate * span;
        const int count = int(owed);
        for (int i = 0; i < count; ++i)
            EmitAt(stepStart + (float(i) + 1 - _timeCredit) / _rate, stepSeconds, before, after);
        _timeCredit = owed - float(count);
    }
    // The second bound matters when bursts are added in mid-cycle: they have no counter until
    // `BeginCycle` makes one.
    for (std::size_t b = 0; b < Emission.Bursts.size() && b < _burstsFired.size(); ++b) {
        const ParticleBurst& burst = Emission.Bursts[b];
        // With an interval of zero, a burst that repeats without limit would never get past `to`.
        const float interval = std::max(burst.Interval, 0.0001f);
        while (burst.Cycles <= 0 || _burstsFired[b] < burst.Cycles) {
            const float when = burst.Time + float(_burstsFired[b]) * interval;
            // The end is left out, so a repeat due exactly at `to` waits for the next stretch and
            // does not fire twice.
            if (when >= to) break;
            // Counted before the roll, so a failed roll uses up the repeat instead of being tried
            // again.
            ++_burstsFired[b];
            if (burst.Probability < 1 && _random.Value() >= burst.Probability) continue;
            const int count = int(std::lround(std::max(burst.Count.Pick(_random), 0.0f)));
            const float at = stepStart + std::max(when - from, 0.0f);
            for (int i = 0; i < count; ++i) EmitAt(at, stepSeconds, before, after);
        }
    }
}

void ParticleSystem::EmitAt(float along, float stepSeconds, const Pose& before, const Pose& after) {
    // A full system returns before anything is drawn from the generator, and the particle is lost,
    // not put off.
    if (int(_particles.size()) >= Main.MaxParticles) return;
    const float t = stepSeconds > 0 ? std::clamp(along / stepSeconds, 0.0f, 1.0f) : 1.0f;
    Pose pose;
    pose.Position = glm::mix(before.Position, after.Position, t);
    pose.Rotation = glm::slerp(before.Rotation, after.Rotation, t);
    pose.Scale = glm::mix(before.Scale, after.Scale, t);
    // The rest of the step is the newcomer's age: emitted at 0.005 of a 0.02 step, it takes the
    // pose a quarter of the way along and starts 0.015 old.
    Spawn(pose, std::max(stepSeconds - along, 0.0f));
}

void ParticleSystem::Spawn(const Pose& pose, float preAge) {
    // Always the same draws in the same order, so a seed gives the same particles whatever is switched on.
    const ShapeSample sample = SampleShape(Shape, _random);
    const float speed = Main.StartSpeed.Pick(_random);
    const float lifetime = std::max(Main.StartLifetime.Pick(_random), ShortestLifetime);
    Particle particle;
    particle.StartSize = std::max(Main.StartSize.Pick(_random), 0.0f);
    particle.Rotation = Main.StartRotation.Pick(_random);
    particle.StartColor = Main.StartColor.Pick(_random);
    particle.RandomSeed = std::uint32_t(_random.NextBits() >> 32);
    if (RotationOverLifetime.Enabled)
        particle.AngularVelocity =
            RotationOverLifetime.AngularVelocity.At(float(Hash(particle.RandomSeed) >> 8) / float(1u << 24));
    if (Main.SimulationSpace == ParticleSpace::World) {
        // The node's scale widens the shape but leaves the speed alone.
        particle.Position = pose.Position + pose.Rotation * (pose.Scale * sample.Position);
        particle.Velocity = pose.Rotation * sample.Direction * speed;
    } else {
        particle.Position = sample.Position;
        particle.Velocity = sample.Direction * speed;
    }
    particle.StartLifetime = particle.RemainingLifetime = lifetime;
    if (preAge > 0) {
        // Leaves only after all the draws are made, so a particle that dies within its first step
        // does not change the ones after it.
        if (preAge >= lifetime) return;
        particle.Position += particle.Velocity * preAge;
        particle.Rotation += particle.AngularVelocity * preAge;
        particle.RemainingLifetime -= preAge;
    }
    _particles.push_back(particle);
}

}  // namespace engine
