/*
 * Checks particle simulation by counting and reading particles after an exact number of world
 * frames, with nothing drawn. Make builds a quiet system with known settings, a test's callback
 * changes what it needs, and Run advances the shared world, so all the systems alive in a test age
 * together. Some tests skip the simulation and ask a system directly for a hand-made particle's
 * colour, size or sheet frame. The last one fills a system from JSON through the component
 * registry.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/JsonReader.h"
#include "engine/core/Random.h"
#include "engine/render/particles/ParticleComponents.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr double Frame = 1.0 / 64;  // A binary fraction, so frame times add up exactly.

/// A world with no renderer: particle systems simulate all the same.
class ParticleSystemTest : public ::testing::Test {
protected:
    /// A system that emits nothing by itself, lives long and does not move its particles, set up by `configure`
    /// while its node is inactive and then played by becoming active.
    ParticleSystem& Make(const std::function<void(ParticleSystem&)>& configure = {}, Node* parent = nullptr) {
        Node& node = parent ? parent->CreateChild("Child") : world.Active().CreateNode("Effect");
        node.SetActive(false);
        auto& system = node.AddComponent<ParticleSystem>();
        // Longer than any test runs, so unless a test shortens it, the count equals all that was
        // ever emitted.
        system.Main.StartLifetime = 10;
        system.Main.StartSpeed = 0;
        system.Main.AutoRandomSeed = false;
        system.Emission.RateOverTime = 0;
        if (configure) configure(system);
        node.SetActive(true);
        return system;
    }
    void Run(double seconds) {
        // Runs whole frames and rounds a partial one up: 0.375 s is 24 frames, while 0.6 s is 38.4
        // and so becomes 39. The small margin keeps a rounding error in `seconds` from adding a
        // frame.
        for (double t = 0; t < seconds - 1e-9; t += Frame) world.RunFrame(Frame);
    }

    World world;
};

// By default the burst takes place once and with certainty. The interval matters only with more
// than one cycle, and a cycle count of 0 repeats without end.
ParticleBurst Burst(float time, float count, int cycles = 1, float interval = 0.01f, float probability = 1) {
    ParticleBurst burst;
    burst.Time = time;
    burst.Count = count;
    burst.Cycles = cycles;
    burst.Interval = interval;
    burst.Probability = probability;
    return burst;
}

}  // namespace

TEST_F(ParticleSystemTest, BurstsEmitTheirCountAtTheirTimes) {
    struct Case {
        const char* Name;
        std::vector<ParticleBurst> Bursts;
        int MaxParticles;
        double Seconds;
        int Expected;
    };
    // Cycles start at Time and follow at each Interval: three at 0.25 s fall on 0, 0.25 and 0.5,
    // so 0.375 s has seen two of them, 20 particles. Endless cycles at 0.5 s fall on 0 to 4.0
    // within 4.5 s, nine times 2 = 18; the one due at exactly 4.5 belongs to the next frame.
    const Case cases[] = {
        {"one at the start", {Burst(0, 30)}, 1000, Frame, 30},
        {"not yet due", {Burst(0.5f, 30)}, 1000, 0.25, 0},
        {"due", {Burst(0.5f, 30)}, 1000, 0.75, 30},
        {"three cycles", {Burst(0, 10, 3, 0.25f)}, 1000, 1, 30},
        {"two cycles of three so far", {Burst(0, 10, 3, 0.25f)}, 1000, 0.375, 20},
        {"endless cycles over the duration", {Burst(0, 2, 0, 0.5f)}, 1000, 4.5, 18},
        {"never taking place", {Burst(0, 30, 1, 0.01f, 0)}, 1000, 1, 0},
        {"capped by the maximum", {Burst(0, 50)}, 20, 1, 20},
        {"two bursts add up", {Burst(0, 5), Burst(0.25f, 7)}, 1000, 0.5, 12},
    };
    for (const Case& c : cases) {
        ParticleSystem& system = Make([&](ParticleSystem& s) {
            s.Emission.Bursts = c.Bursts;
            s.Main.MaxParticles = c.MaxParticles;
            // Looping is off so that a second pass through the duration can never add bursts to a
            // count.
            s.Main.Duration = 5;
            s.Main.Looping = false;
        });
        Run(c.Seconds);
        EXPECT_EQ(system.ParticleCount(), c.Expected) << c.Name;
        // Removes the system so that later cases do not go on simulating it.
        system.GetNode().Destroy();
    }
}

TEST_F(ParticleSystemTest, ALoopingBurstRepeatsEachCycle) {
    ParticleSystem& system = Make([](ParticleSystem& s) {
        s.Main.Duration = 1;
        s.Emission.Bursts = {Burst(0.5f, 4)};
    });
    Run(3);
    // Bursts fall at 0.5, 1.5 and 2.5 s, 3 × 4 = 12. This relies on Looping being on by default
    // and on no particle dying within 3 s.
    EXPECT_EQ(system.ParticleCount(), 12);
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsItsCountEachSecond) {
    ParticleSystem& system = Make([](ParticleSystem& s) { s.Emission.RateOverTime = 20; });
    Run(1);
    // One particle of slack, because the last one may fall just on either side of the final frame.
    EXPECT_NEAR(system.ParticleCount(), 20, 1);
    Run(1);
    EXPECT_NEAR(system.ParticleCount(), 40, 1);
}

TEST_F(ParticleSystemTest, RateOverDistanceEmitsAlongTheWayTheNodeMoved) {
    ParticleSystem& system = Make([](ParticleSystem& s) {
        s.Emission.RateOverDistance = 2;
        // World space keeps each particle where it was born; in local space they would all travel
        // with the node. The shape is off so that nothing shifts them off the path.
        s.Main.SimulationSpace = ParticleSpace::World;
        s.Shape.Enabled = false;
    });
    // One frame at the origin first, so that the move to z = 1 is measured from there.
    world.RunFrame(Frame);
    for (int i = 1; i <= 10; ++i) {
        system.GetNode().SetPosition({0, 0, float(i)});
        world.RunFrame(Frame);
    }
    // Ten units at 2 per unit give 20.
    ASSERT_NEAR(system.ParticleCount(), 20, 1);
    // Spread evenly along the path, not heaped where the node stood each frame.
    std::vector<float> along;
    for (const Particle& particle : system.Particles()) along.push_back(particle.Position.z);
    std::sort(along.begin(), along.end());
    // Each frame covers one unit and emits two particles. Spread evenly they are 0.5 apart, while
    // heaped at the node's stops the gaps would be 0 and 1.
    for (std::size_t i = 1; i < along.size(); ++i) EXPECT_NEAR(along[i] - along[i - 1], 0.5f, 0.05f) << i;
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem& system = Make([](ParticleSystem& s) {
        s.Main.StartLifetime = 0.5f;
        s.Main.Duration = 1;
        s.Main.Looping = false;
        s.Emission.Bursts = {Burst(0, 10)};
    });
    Run(0.375);
    EXPECT_EQ(system.ParticleCount(), 10);
    EXPECT_TRUE(system.IsPlaying());
    // At 0.625 s all ten are past their 0.5 s of life, but the 1 s cycle is still going. The next
    // half second takes it to 1.125 s, past the end.
    Run(0.25);
    EXPECT_EQ(system.ParticleCount(), 0);
    // A one-shot system is still playing until its cycle has ended, then it stops by itself.
    EXPECT_TRUE(system.IsAlive());
    Run(0.5);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_TRUE(system.IsStopped());
}

TEST_F(ParticleSystemTest, ColourAndSizeChangeOverEachParticlesLife) {
    ParticleSystem& system = Make([](ParticleSystem& s) {
        s.ColorOverLifetime.Enabled = true;
        s.ColorOverLifetime.Color.ColorKeys = {{{1, 0, 0}, 0}, {{0, 0, 1}, 1}};
        s.ColorOverLifetime.Color.AlphaKeys = {{1, 0}, {0, 1}};
        s.SizeOverLifetime.Enabled = true;
        s.SizeOverLifetime.Size = Curve::Linear(0, 1, 1, 0);
    });
    // Never emitted: the system only evaluates its curves for it, so the result depends on these
    // fields alone.
    Particle particle;
    particle.StartColor = {1, 1, 1, 0.8f};
    particle.StartSize = 2;
    particle.StartLifetime = 4;
    struct Case {
        float Remaining;
        glm::vec4 Color;
        float Size;
    };
    // Age is what has been used of the 4 s. With 1 left, three quarters are gone: the colour is a
    // quarter red and three quarters blue, alpha is 0.25 × 0.8 = 0.2 and size 0.25 × 2 = 0.5.
    for (const Case& c :
         {Case{4, {1, 0, 0, 0.8f}, 2}, Case{2, {0.5f, 0, 0.5f, 0.4f}, 1}, Case{1, {0.25f, 0, 0.75f, 0.2f}, 0.5f}}) {
        particle.RemainingLifetime = c.Remaining;
        const glm::vec4 color = system.CurrentColor(particle);
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(color[channel], c.Color[channel], 1e-5f)
                << "remaining " << c.Remaining << " channel " << channel;
        EXPECT_NEAR(system.CurrentSize(particle), c.Size, 1e-5f) << "remaining " << c.Remaining;
    }
}

TEST_F(ParticleSystemTest, TheSheetFrameRunsThroughTheSheetOverLife) {
    ParticleSystem& system = Make([](ParticleSystem& s) {
        s.TextureSheet.Enabled = true;
        s.TextureSheet.Tiles = {4, 2};
    });
    struct Case {
        float StartFrame;
        bool Animate;
        float Cycles;
        float Age;  // Of a lifetime of 1.
        int Frame;
    };
    // The sheet has 4 × 2 = 8 frames. Two cycles at age 0.75 are 1.5 passes, so half a sheet in,
    // frame 4. StartFrame is a fraction of the sheet: 1 is the last frame, 7, and does not wrap to
    // 0, while 0.5 is frame 3. Animated from there, half a life adds 4 and gives 7.
    const Case cases[] = {
        {0, true, 1, 0, 0},     {0, true, 1, 0.5f, 4},  {0, true, 1, 0.99f, 7}, {0, true, 2, 0.5f, 0},
        {0, true, 2, 0.75f, 4}, {1, false, 1, 0.5f, 7}, {0.5f, false, 1, 0, 3}, {0.5f, true, 1, 0.5f, 7},
    };
    Particle particle;
    particle.StartLifetime = 1;
    for (const Case& c : cases) {
        system.TextureSheet.StartFrame = c.StartFrame;
        system.TextureSheet.Animate = c.Animate;
        system.TextureSheet.Cycles = c.Cycles;
        particle.RemainingLifetime = 1 - c.Age;
        EXPECT_EQ(system.CurrentFrame(particle), c.Frame) << c.StartFrame << " " << c.Animate << " " << c.Age;
    }
    system.TextureSheet.Enabled = false;
    // With the module off, the leftover StartFrame and Animate settings no longer count.
    EXPECT_EQ(system.CurrentFrame(particle), 0);
}

TEST_F(ParticleSystemTest, LiveParticlesCopyIntoAnotherSystem) {
    ParticleSystem& source = Make([](ParticleSystem& s) {
        s.Main.StartSpeed = ParticleRange(1, 3);
        s.Shape.Type = ParticleShapeType::Sphere;
        s.Emission.Bursts = {Burst(0, 25)};
    });
    // Does not start by itself, so it holds nothing but what SetParticles puts in.
    ParticleSystem& target = Make([](ParticleSystem& s) { s.Main.PlayOnAwake = false; });
    Run(0.25);
    ASSERT_EQ(source.ParticleCount(), 25);

    // Room for as many particles as the source can hold. Only the first `count` entries are
    // filled, so only those are passed on.
    std::vector<Particle> buffer(std::size_t(source.Main.MaxParticles));
    const int count = source.GetParticles(buffer);
    target.SetParticles(std::span(buffer.data(), std::size_t(count)));
    ASSERT_EQ(target.ParticleCount(), 25);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(target.Particles()[std::size_t(i)].Position, source.Particles()[std::size_t(i)].Position);
        EXPECT_EQ(target.Particles()[std::size_t(i)].RemainingLifetime,
                  source.Particles()[std::size_t(i)].RemainingLifetime);
    }
    // The copies live on in the target: moving and ageing there, not started over.
    target.Simulate(1, true, false, true);
    target.Play();
    ASSERT_EQ(target.ParticleCount(), 25);
    // Only the target was advanced, so the same particle is now 1 s older there.
    EXPECT_NEAR(target.Particles()[0].Age(), source.Particles()[0].Age() + 1, 1e-3f);

    // A target holds no more than its maximum.
    target.Main.MaxParticles = 10;
    target.SetParticles(std::span(buffer.data(), std::size_t(count)));
    // Exactly 10 also shows that SetParticles replaces the 25 from before and does not add to
    // them.
    EXPECT_EQ(target.ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, StoppingLetsParticlesLiveOutWhileClearingRemovesThem) {
    // Returns a pointer because a lambda's deduced return type drops the reference and would
    // return a system by value.
    const auto make = [&] {
        return &Make([](ParticleSystem& s) {
            s.Main.StartLifetime = 0.6f;
            s.Emission.RateOverTime = 30;
        });
    };
    ParticleSystem& stopped = *make();
    ParticleSystem& cleared = *make();
    // Shorter than the 0.6 s lifetime, so none of the roughly 15 particles has died before the
    // stop.
    Run(0.5);
    const int count = stopped.ParticleCount();
    ASSERT_GT(count, 10);
    stopped.Stop(true, ParticleStop::StopEmitting);
    cleared.Stop(true, ParticleStop::StopEmittingAndClear);

    EXPECT_EQ(stopped.ParticleCount(), count);
    EXPECT_FALSE(stopped.IsPlaying());
    EXPECT_TRUE(stopped.IsAlive());
    EXPECT_EQ(cleared.ParticleCount(), 0);
    EXPECT_FALSE(cleared.IsAlive());

    // At 0.75 s the particles born before about 0.15 s are gone and the later ones remain. The
    // youngest, born just before 0.5 s, die by about 1.1 s, well within the next Run.
    Run(0.25);
    EXPECT_LT(stopped.ParticleCount(), count) << "stopped systems emit no more";
    EXPECT_GT(stopped.ParticleCount(), 0);
    EXPECT_EQ(cleared.ParticleCount(), 0);
    Run(1);
    EXPECT_EQ(stopped.ParticleCount(), 0);
    EXPECT_FALSE(stopped.IsAlive());
}

TEST_F(ParticleSystemTest, ChildrenPlayStopAndCountAsAliveWithTheirParent) {
    ParticleSystem& parent = Make([](ParticleSystem& s) {
        s.Main.PlayOnAwake = false;
        s.Main.Looping = false;
        s.Main.Duration = 0.25f;
    });
    ParticleSystem& child = Make(
        [](ParticleSystem& s) {
            s.Main.PlayOnAwake = false;
            s.Main.Looping = false;
            s.Main.Duration = 0.25f;
            s.Emission.Bursts = {Burst(0, 5)};
        },
        &parent.GetNode());

    // Passing false plays the parent alone, without the child.
    parent.Play(false);
    Run(0.125);
    EXPECT_EQ(child.ParticleCount(), 0) << "played alone";
    parent.Play();
    Run(0.5);
    ASSERT_EQ(child.ParticleCount(), 5);
    EXPECT_EQ(parent.ParticleCount(), 0);
    // Both 0.25 s cycles are over by now. The parent has no particles, so only the child's five,
    // which live 10 s, keep the tree alive.
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive(true));

    parent.Stop(false, ParticleStop::StopEmittingAndClear);
    EXPECT_EQ(child.ParticleCount(), 5);
    // Without arguments, Clear reaches the children as well. The child's cycle has already ended,
    // so nothing is left alive.
    parent.Clear();
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(ParticleSystemTest, PauseFreezesAndSimulateRunsAheadThenPauses) {
    ParticleSystem& system = Make([](ParticleSystem& s) {
        s.Main.StartSpeed = 2;
        s.Emission.RateOverTime = 10;
    });
    Run(0.5);
    system.Pause();
    // A copy, because Particles() gives access to the live particles, and comparing those with
    // themselves would prove nothing.
    const std::vector<Particle> frozen(system.Particles().begin(), system.Particles().end());
    Run(0.5);
    ASSERT_EQ(system.ParticleCount(), int(frozen.size()));
    EXPECT_EQ(system.Particles()[0].Position, frozen[0].Position);
    EXPECT_TRUE(system.IsPaused());

    // Restarts by default: the 5 particles from before are dropped, and a second at 10 per second
    // gives 10, not 15.
    system.Simulate(1);
    EXPECT_NEAR(system.ParticleCount(), 10, 1) << "restarted, then one second of emission";
    EXPECT_TRUE(system.IsPaused());
    system.Play();
    Run(0.5);
    // Play resumes from the simulated state, so half a second more adds 5 to the 10.
    EXPECT_NEAR(system.ParticleCount(), 15, 1);
}

TEST_F(ParticleSystemTest, ScaledTimeOfZeroHoldsItUnlessItRunsOnRealTime) {
    ParticleSystem& scaled = Make([](ParticleSystem& s) { s.Emission.RateOverTime = 32; });
    ParticleSystem& real = Make([](ParticleSystem& s) {
        s.Emission.RateOverTime = 32;
        s.Main.UseUnscaledTime = true;
    });
    // Set after both systems have started, so only the time passed to them differs: 32 a second
    // for 1 s of real time gives 32, and for no scaled time gives none.
    world.GetTime().TimeScale = 0;
    Run(1);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_NEAR(real.ParticleCount(), 32, 1);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameEffect) {
    const auto record = [&](bool autoSeed) {
        // Puts the shared generator in the same state before each recording, which matters in the
        // pass where the system does not use its fixed seed of 99.
        Random::Shared().Seed(7);
        ParticleSystem& system = Make([&](ParticleSystem& s) {
            s.Main.AutoRandomSeed = autoSeed;
            s.Main.RandomSeed = 99;
            s.Main.StartSpeed = ParticleRange(1, 4);
            s.Main.StartSize = ParticleRange(0.5f, 1.5f);
            s.Shape.Type = ParticleShapeType::Cone;
            s.Noise.Enabled = true;
            s.Emission.RateOverTime = 40;
        });
        Run(0.5);
        // Copied out before the node that owns them is destroyed.
        std::vector<Particle> particles(system.Particles().begin(), system.Particles().end());
        system.GetNode().Destroy();
        return particles;
    };
    for (bool autoSeed : {false, true}) {
        const auto first = record(autoSeed), second = record(autoSeed);
        ASSERT_EQ(first.size(), second.size());
        ASSERT_FALSE(first.empty());
        for (std::size_t i = 0; i < first.size(); ++i) {
            // Exact equality is meant: the same seed and the same frames must repeat the same
            // arithmetic, noise included.
            EXPECT_EQ(first[i].Position, second[i].Position) << i;
            EXPECT_EQ(first[i].StartSize, second[i].StartSize) << i;
        }
    }
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheNodeAndWorldOnesStay) {
    // Born at the node standing at x = 2, which then moves on to x = 5.
    for (ParticleSpace space : {ParticleSpace::Local, ParticleSpace::World}) {
        ParticleSystem& system = Make([&](ParticleSystem& s) {
            s.Main.SimulationSpace = space;
            s.Emission.Bursts = {Burst(0, 1)};
            s.Shape.Enabled = false;
            // Done in the callback, while the node is inactive, so that the particle is born at x
            // = 2.
            s.GetNode().SetPosition({2, 0, 0});
        });
        Run(Frame);
        system.GetNode().SetPosition({5, 0, 0});
        Run(Frame);
        ASSERT_EQ(system.ParticleCount(), 1);
        // A local particle is stored relative to its node and stays at 0 wherever the node goes. A
        // world one keeps its birthplace, x = 2. Neither has any speed, so exact comparison works.
        const glm::vec3 expected = space == ParticleSpace::Local ? glm::vec3(0) : glm::vec3(2, 0, 0);
        EXPECT_EQ(system.Particles()[0].Position, expected) << "stored in its simulation space";
        system.GetNode().Destroy();
    }
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
    ParticleSystem& system = Make([](ParticleSystem& s) {
        s.Main.GravityModifier = 1;
        s.Emission.Bursts = {Burst(0, 1)};
        s.Shape.Enabled = false;
    });
    Run(1);
    ASSERT_EQ(system.ParticleCount(), 1);
    // Fallen half of g t² over the second, give or take the stepping.
    EXPECT_NEAR(system.Particles()[0].Position.y, -0.5f * 9.81f, 0.2f);
    EXPECT_NEAR(system.Particles()[0].Velocity.y, -9.81f, 0.2f);
}

TEST_F(ParticleSystemTest, ContentWritesRangesAsNumbersOrPairs) {
    ComponentRegistry& registry = ComponentRegistry::Of(world);
    RegisterParticleComponents(registry);
    // A range may be a single number, a two-element array or an object with Min and Max; a number
    // means both ends are equal. Enum values are written by name.
    const auto json = nlohmann::json::parse(R"({
        "Type": "ParticleSystem",
        "Main": {"StartLifetime": [1, 2], "StartSpeed": 3, "StartColor": {"Min": [1, 0, 0, 1], "Max": [1, 1, 0, 1]},
                 "SimulationSpace": "World", "MaxParticles": 64},
        "Emission": {"RateOverTime": {"Min": 4, "Max": 6}, "Bursts": [{"Time": 0.5, "Count": [2, 3], "Cycles": 2}]},
        "Shape": {"Type": "Edge", "Radius": 0.5},
        "Rendering": {"Mode": "Stretched", "Blend": "Additive", "Sprite": "Streak"}
    })");
    const JsonReadOptions options{.Source = "effects.json"};
    Node& node = world.Active().CreateNode("Read");
    // Kept inactive, so the system does not start playing while its settings are read.
    node.SetActive(false);
    auto& system = node.AddComponent<ParticleSystem>();
    ComponentRegistry::Read(*registry.Find("ParticleSystem"), JsonReader(json, options), system);

    EXPECT_EQ(system.Main.StartLifetime, ParticleRange(1, 2));
    EXPECT_EQ(system.Main.StartSpeed, ParticleRange(3));
    EXPECT_EQ(system.Main.StartColor, ParticleColorRange({1, 0, 0, 1}, {1, 1, 0, 1}));
    EXPECT_EQ(system.Main.SimulationSpace, ParticleSpace::World);
    EXPECT_EQ(system.Main.MaxParticles, 64);
    EXPECT_EQ(system.Emission.RateOverTime, ParticleRange(4, 6));
    ASSERT_EQ(system.Emission.Bursts.size(), 1u);
    EXPECT_EQ(system.Emission.Bursts[0].Count, ParticleRange(2, 3));
    EXPECT_EQ(system.Emission.Bursts[0].Cycles, 2);
    EXPECT_EQ(system.Shape.Type, ParticleShapeType::Edge);
    EXPECT_EQ(system.Rendering.Mode, ParticleRenderMode::Stretched);
    EXPECT_EQ(system.Rendering.Sprite, ParticleSprite::Streak);
}
