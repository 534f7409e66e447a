// Instance handles and their owners, and the silent system that runs where there is no audio device.
#include <gtest/gtest.h>

#include "engine/audio/SoundTestSupport.h"

namespace {

using namespace engine;
using namespace engine::testing;

// The engine event gives no Priority, so a test that reads it sees the default of 128.
constexpr std::string_view Bank = R"({
  "Groups": [{"Path": "vca:/Sounds"}],
  "Events": [
    {"Path": "event:/UI/menu_click", "Samples": ["blip.wav"], "Group": "vca:/Sounds", "Priority": 40},
    {"Path": "event:/Car/engine", "Samples": ["tone.wav"], "Loop": true, "Parameters": [{"Name": "Force"}]}
  ]})";

class SoundInstanceTest : public SoundFixture {
protected:
    void OpenWithBank(SoundOutput output) {
        WriteSample("blip.wav", Sine(480, 0.1f));
        WriteSample("tone.wav", Sine(480, 0.5f));
        WriteBank(Bank);
        Open(output);
        ASSERT_TRUE(_sound->LoadBank("Test"));
    }

    /// Every call on a dead handle does nothing and reads neutral.
    static void ExpectInert(SoundInstance instance) {
        // The setters run first and the reads follow, so a call that did take effect would show: a
        // priority of 3 or a volume of 0.5 instead of 0.
        instance.Start();
        instance.SetVolume(0.5f);
        instance.SetPriority(3);
        instance.SetPaused(true);
        instance.SetPosition({1, 2, 3});
        instance.SetPositionSource([](glm::vec3&) { return true; });
        EXPECT_FALSE(instance.SetParameter("Force", 1));
        instance.Stop();
        instance.Stop(StopMode::Immediate);
        EXPECT_FALSE(instance.Valid());
        EXPECT_EQ(instance.State(), PlaybackState::Stopped);
        EXPECT_FALSE(instance.IsVirtual());
        EXPECT_FALSE(instance.Paused());
        EXPECT_EQ(instance.Volume(), 0.0f);
        EXPECT_EQ(instance.Priority(), 0);
        EXPECT_EQ(instance.Parameter("Force"), std::nullopt);
        EXPECT_EQ(instance.Position(), glm::vec3(0));
        EXPECT_EQ(instance.EventPath(), "");
        instance.Release();
        instance.Release();
    }
};

TEST_F(SoundInstanceTest, APreparedInstanceReportsWhatWasSetAndWaitsForStart) {
    OpenWithBank(SoundOutput::Loopback);
    SoundInstance engine = _sound->CreateInstance("event:/Car/engine", _owner);
    ASSERT_TRUE(engine.Valid());
    EXPECT_EQ(engine.Priority(), 128);
    engine.SetPriority(100);
    engine.SetVolume(0.5f);
    EXPECT_EQ(engine.Priority(), 100);
    EXPECT_EQ(engine.Volume(), 0.5f);
    EXPECT_EQ(engine.EventPath(), "event:/Car/engine");
    Run(2);
    EXPECT_EQ(engine.State(), PlaybackState::Stopped);
    // Start only asks for playback: the state is Starting until the next update, which makes it
    // Playing.
    engine.Start();
    EXPECT_EQ(engine.State(), PlaybackState::Starting);
    Run(1);
    EXPECT_EQ(engine.State(), PlaybackState::Playing);
    EXPECT_EQ(_sound->CreateInstance("event:/UI/menu_click", _owner).Priority(), 40);
}

TEST_F(SoundInstanceTest, DeadHandlesAreHarmless) {
    OpenWithBank(SoundOutput::Loopback);
    ExpectInert(SoundInstance());
    ExpectInert(_sound->CreateInstance("event:/No/such", _owner));
    // The one error comes from the failed creation; the calls ExpectInert made on the handle added
    // no further line for this path.
    EXPECT_EQ(_errors.Count({"event:/No/such"}), 1);

    // Released through one copy: every copy is dead, and a new instance in the freed slot is not reachable by them.
    SoundInstance engine = _sound->CreateInstance("event:/Car/engine", _owner);
    engine.Start();
    SoundInstance copy = engine;
    // Release makes the handle invalid at once, while the loop itself still needs the updates
    // below to fade out and give up its slot.
    engine.Release();
    EXPECT_FALSE(engine.Valid());
    Run(30);  // The released loop fades out and frees its slot.
    EXPECT_EQ(_sound->LiveInstances(), 0);
    SoundInstance next = _sound->CreateInstance("event:/Car/engine", _owner);
    next.Start();
    ExpectInert(copy);
    // Shows that the stale copy did not reach the slot: ExpectInert stopped it and set its volume
    // to 0.5, yet next is still Starting at volume 1.
    EXPECT_EQ(next.State(), PlaybackState::Starting);
    EXPECT_EQ(next.Volume(), 1.0f);

    // Outliving the system.
    _sound.reset();
    ExpectInert(next);
}

TEST_F(SoundInstanceTest, AnInstanceEndsWithItsOwnerWithoutCallingBack) {
    OpenWithBank(SoundOutput::Loopback);
    Lifetime scene;
    int polls = 0;
    SoundInstance engine = _sound->CreateInstance("event:/Car/engine", scene);
    engine.SetPositionSource([&](glm::vec3&) {
        ++polls;
        return true;
    });
    engine.Start();
    EXPECT_GT(Rms(Settled(Run(6))), 0.05f);
    const int pollsBefore = polls;
    // Ending the owner drops the instance straight away, before another update. The position
    // source must not be polled after that, since what its lambda captured may have gone with the
    // owner.
    scene.End();
    EXPECT_FALSE(engine.Valid());
    EXPECT_EQ(_sound->LiveInstances(), 0);
    EXPECT_EQ(Rms(Settled(Run(6))), 0.0f);
    EXPECT_EQ(polls, pollsBefore);
    EXPECT_FALSE(_sound->CreateInstance("event:/Car/engine", scene).Valid());  // An ended owner takes nothing.
}

TEST_F(SoundInstanceTest, SilentModeKeepsStateAndNeverWaits) {
    OpenWithBank(SoundOutput::Silent);
    EXPECT_TRUE(_sound->IsBankLoaded("Test"));
    // In silent mode a bank nobody loaded also counts as loaded, so code that waits for a bank
    // does not wait forever.
    EXPECT_TRUE(_sound->IsBankLoaded("Never Loaded"));
    EXPECT_TRUE(_sound->SetGroupVolume("vca:/Sounds", 0.3f));
    EXPECT_EQ(_sound->GroupVolume("vca:/Sounds"), 0.3f);

    SoundInstance engine = _sound->CreateInstance("event:/Car/engine", _owner);
    engine.SetVolume(0.5f);
    engine.SetParameter("Force", 0.7f);
    engine.Start();
    EXPECT_EQ(engine.State(), PlaybackState::Starting);
    _sound->Update(UpdateSeconds, {}, {0, 0, 1});
    EXPECT_EQ(engine.State(), PlaybackState::Playing);
    EXPECT_EQ(engine.Volume(), 0.5f);
    EXPECT_EQ(engine.Parameter("Force"), 0.7f);

    SoundInstance click = _sound->CreateInstance("event:/UI/menu_click", _owner);
    click.Start();
    _sound->PlayOneShot("event:/UI/menu_click");
    _sound->Update(UpdateSeconds, {}, {0, 0, 1});
    // The click is Playing after one update and Stopped after the next, so code that waits for a
    // sound to finish moves on quickly.
    EXPECT_EQ(click.State(), PlaybackState::Playing);
    _sound->Update(UpdateSeconds, {}, {0, 0, 1});
    EXPECT_EQ(click.State(), PlaybackState::Stopped);
    EXPECT_EQ(_sound->LiveInstances(), 2);  // The one-shot is gone; the engine and the click remain.

    engine.Stop();
    // The stop may take several updates to fade; the cap of 60 makes the test fail instead of hang
    // if Stopped is never reached.
    for (int i = 0; i < 60 && engine.State() != PlaybackState::Stopped; ++i)
        _sound->Update(UpdateSeconds, {}, {0, 0, 1});
    EXPECT_EQ(engine.State(), PlaybackState::Stopped);
    const std::vector<float> mix = _sound->Render(256);
    // 256 frames of two channels give 512 values; silent mode still returns a buffer of full size,
    // filled with zeros.
    EXPECT_EQ(mix.size(), 512u);
    EXPECT_EQ(Rms(mix), 0.0f);
    EXPECT_TRUE(_errors.Lines.empty());
}

}  // namespace
