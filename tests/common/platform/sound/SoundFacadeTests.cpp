// The sound facade over a loopback sound system: one-shots, player sound instances, disposal and empty events.
#include <gtest/gtest.h>

#include <functional>

#include "common/data/configs/PlayerSoundConfig.h"
#include "common/platform/sound/SoundFacade.h"
#include "common/platform/sound/SoundInstanceExtensions.h"
#include "common/platform/sound/WorldSoundFixture.h"

namespace {

using namespace common;
using namespace common::testing;
using engine::PlaybackState;
using engine::SoundInstance;
using engine::testing::ToneAmplitude;

// Exercises the facade's calls by listening to what reaches the mix, alongside the state each
// returned handle reports. Open puts a loopback system and the tone bank into the world, and the
// facade finds that system without being handed it. Time passes only when Mix or LevelAfter is
// called, so the order of state checks and mixing matters: a sound started since the last mix has
// not been heard yet.
constexpr float Heard = 0.05f;
constexpr float Silent = 1e-4f;

class SoundFacadeTest : public WorldSoundFixture {
protected:
    engine::Node& MakeNode(const glm::vec3& position) {
        engine::Node& node = _world.Active().CreateNode("Car");
        node.SetPosition(position);
        return node;
    }
};

TEST_F(SoundFacadeTest, APlayerSoundIsMadeWithItsPriorityAndVolumeAndWaitsForItsStart) {
    Open();
    SoundInstance engine = SoundFacade::CreateInstance({"event:/Test/loop", 0.5f}, 100, _owner);
    ASSERT_TRUE(engine.Valid());
    EXPECT_EQ(engine.Priority(), 100);
    EXPECT_EQ(engine.Volume(), 0.5f);
    // Five updates pass without a Start, which shows that creating the instance does not play it.
    EXPECT_LT(LevelAfter(5), Silent);
    EXPECT_EQ(engine.State(), PlaybackState::Stopped);

    engine.Start();
    const std::vector<float> mix = Mix(10);
    EXPECT_EQ(engine.State(), PlaybackState::Playing);
    // Measures the last four of the ten updates, leaving out the beginning of the sound.
    const float halfVolume = ToneAmplitude(std::span(mix).last(FramesPerUpdate * 4), 480);

    SoundInstance full = SoundFacade::CreateAndPlay({"event:/Test/loop", 1}, _owner);
    // Has to be checked before the next mix, since the state moves on to Playing once updates run,
    // as it did for the first instance.
    EXPECT_EQ(full.State(), PlaybackState::Starting);
    // Both loops are the same 480 Hz tone and would add up in the mix, so the half-volume one is
    // cut before the full one is measured.
    engine.Stop(engine::StopMode::Immediate);
    const std::vector<float> fullMix = Mix(10);
    // Comparing the two amplitudes cancels the tone's own level: 0.25 against 0.5 gives 0.5.
    EXPECT_NEAR(halfVolume / ToneAmplitude(std::span(fullMix).last(FramesPerUpdate * 4), 480), 0.5f, 0.02f);
}

TEST_F(SoundFacadeTest, AnEmptyEventPlaysNothingAndOnlyTheCallsThatPlayComplain) {
    Open();
    engine::Node& car = MakeNode({0, 0, 0});
    struct Case {
        const char* Name;
        std::function<SoundInstance()> Call;
        std::string Error;  // The whole line; empty for none.
    };
    // The comma in the one-shot cases runs the call and then yields an empty instance, so calls
    // that return no handle fit the same signature as those that do.
    const std::vector<Case> cases = {
        {"one-shot", [] { return SoundFacade::PlayOneShot(""), SoundInstance(); },
         "SoundSystem: the sound event is null - "},
        {"attached one-shot", [&] { return SoundFacade::PlayOneShotAttached("", car), SoundInstance(); },
         "SoundSystem: the sound event is null - "},
        {"attached data", [&] { return SoundFacade::PlayOneShotAttached(PlayerSoundData{}, car), SoundInstance(); },
         "SoundSystem: the sound event is null - "},
        {"create and play", [&] { return SoundFacade::CreateAndPlay({"", 0.5f}, _owner); },
         R"(SoundSystem: the sound event is null - {"Sound":"","Volume":0.5})"},
        {"instance", [&] { return SoundFacade::CreateInstance({"", 0.5f}, 100, _owner); }, ""},
        {"attached instance", [&] { return SoundFacade::CreateInstanceAttached({"", 0.5f}, car, 100, _owner); }, ""},
    };
    for (const Case& c : cases) {
        _errors.Lines.clear();
        SoundInstance instance = c.Call();
        EXPECT_FALSE(instance.Valid()) << c.Name;
        instance.SetPriority(3);
        instance.Start();
        EXPECT_EQ(instance.State(), PlaybackState::Stopped) << c.Name;
        // The whole log is compared, so this also shows that SetPriority and Start on an empty
        // handle add no line of their own.
        EXPECT_EQ(_errors.Lines, c.Error.empty() ? std::vector<std::string>{} : std::vector{c.Error}) << c.Name;
        EXPECT_EQ(_sound->LiveInstances(), 0) << c.Name;
    }
    EXPECT_LT(LevelAfter(4), Silent);
}

TEST_F(SoundFacadeTest, DisposingSilencesAtOnceWhereAStopWouldFadeOut) {
    Open();
    SoundInstance disposed = SoundFacade::CreateInstance({"event:/Test/loop", 1}, 0, _owner);
    SoundInstance faded = SoundFacade::CreateInstance({"event:/Test/loop", 1}, 0, _owner);
    // The second loop stays unstarted until the first has been checked; its sound would otherwise
    // hide the silence expected after the disposal.
    disposed.Start();
    ASSERT_GT(LevelAfter(4), Heard);

    // Copies of a handle refer to the same instance, so disposing through one must invalidate the
    // other as well.
    const SoundInstance copy = disposed;
    SoundInstanceExtensions::Dispose(disposed);
    EXPECT_FALSE(disposed.Valid());
    EXPECT_FALSE(copy.Valid());
    // Three updates are 0.05 s, well inside the 0.25 s fade-out, so silence this early cannot be
    // the result of a fading stop.
    EXPECT_LT(LevelAfter(3), Silent);

    faded.Start();
    Mix(4);
    faded.Stop();
    EXPECT_GT(LevelAfter(3), Heard) << "the event's fade-out of 0.25 s is still running";

    SoundInstance never;
    // Disposing a handle that never had an instance, or one already disposed, must do nothing.
    SoundInstanceExtensions::Dispose(never);
    SoundInstanceExtensions::Dispose(disposed);
    EXPECT_FALSE(never.Valid());
}

TEST_F(SoundFacadeTest, AttachedSoundsFollowTheirNode) {
    Open();
    engine::Node& car = MakeNode({100, 0, 0});
    SoundInstance horn = SoundFacade::CreateInstanceAttached({"event:/Test/near", 1}, car, 100, _owner);
    EXPECT_EQ(horn.Position(), glm::vec3(100, 0, 0));
    EXPECT_EQ(horn.State(), PlaybackState::Stopped);
    horn.Start();
    EXPECT_LT(LevelAfter(4), Silent) << "beyond its 10 units";
    // The mix listens from the origin, so this brings the horn from 100 units to 2, inside its
    // limit of 10. The new position is checked after mixing, once updates have run.
    car.SetPosition({0, 0, 2});
    EXPECT_GT(LevelAfter(4), Heard);
    EXPECT_EQ(horn.Position(), glm::vec3(0, 0, 2));
    // The horn would still be audible 2 units away and spoil the silence expected of the one-shot
    // next.
    SoundInstanceExtensions::Dispose(horn);

    engine::Node& far = MakeNode({60, 0, 0});
    SoundFacade::PlayOneShotAttached("event:/Test/near", far);
    EXPECT_LT(LevelAfter(4), Silent);
    // The one-shot has kept running out of earshot. It lasts 2 s, or 120 updates, so it is far
    // from finished when its node comes near.
    far.SetPosition({0, 0, 3});
    EXPECT_GT(LevelAfter(4), Heard);
    far.Destroy();
    EXPECT_GT(LevelAfter(4), Heard) << "where its node was last";
}

TEST_F(SoundFacadeTest, OneShotsEndWithTheSceneTheyWereHeardIn) {
    Open();
    _world.ReplaceActive(std::make_unique<engine::Scene>(_world, "Idle"));
    SoundFacade::PlayOneShot("event:/Test/long");
    EXPECT_GT(LevelAfter(4), Heard);
    // The sound has about 1.9 s left at this point, so the silence can only come from the change
    // of scene.
    _world.ReplaceActive(std::make_unique<engine::Scene>(_world, "Race"));
    EXPECT_LT(LevelAfter(3), Silent);
    EXPECT_EQ(_sound->LiveInstances(), 0);
}

TEST_F(SoundFacadeTest, TheButtonClickIsTheMenuClickEvent) {
    Open();
    SoundFacade::PlayButtonClick();
    const std::vector<float> mix = Mix(4);
    EXPECT_GT(ToneAmplitude(mix, 960), 0.2f);
    // The other events in the bank are 480 Hz tones, so their absence tells the click from any of
    // them.
    EXPECT_LT(ToneAmplitude(mix, 480), 0.02f);
    EXPECT_TRUE(_errors.Lines.empty());
}

TEST_F(SoundFacadeTest, WithoutASoundSystemNothingPlaysAndNothingIsMade) {
    // Open is deliberately not called here, so the world has no sound system. Each call must then
    // return quietly, without an error line.
    EXPECT_EQ(SoundFacade::System(), nullptr);
    SoundFacade::PlayButtonClick();
    SoundFacade::PlayOneShot("event:/Test/long");
    EXPECT_FALSE(SoundFacade::CreateInstance({"event:/Test/loop", 1}, 0, _owner).Valid());
    EXPECT_FALSE(SoundFacade::CreateAndPlay({"event:/Test/loop", 1}, _owner).Valid());
    EXPECT_FALSE(SoundFacade::IsBankLoaded("Test"));
    EXPECT_TRUE(_errors.Lines.empty());
}

}  // namespace
