// What the loopback mixer renders: pitch, gain, groups, placement, voices and clean starts and stops.
#include <gtest/gtest.h>

#include "engine/audio/SoundTestSupport.h"

namespace {

using namespace engine;
using namespace engine::testing;

// Whole cycles of every tone fit its 0.5 s sample, so the loops are seamless.
constexpr std::string_view MixBank = R"({
  "Groups": [{"Path": "vca:/Sounds"}, {"Path": "vca:/Music"}],
  "Events": [
    {"Path": "event:/Car/engine", "Samples": ["t480.wav"], "Loop": true, "Group": "vca:/Sounds",
     "Parameters": [{"Name": "Force", "Pitch": [[0, 1], [1, 2]], "Gain": [[0, 0.25], [1, 1]]},
                    {"Name": "Slow", "Min": -1, "Max": 1, "SeekSpeed": 2}]},
    {"Path": "event:/Music/theme", "Samples": ["t480.wav"], "Loop": true, "Group": "vca:/Music", "Volume": 0.5},
    {"Path": "event:/Tone/a", "Samples": ["t400.wav"], "Loop": true},
    {"Path": "event:/Tone/b", "Samples": ["t600.wav"], "Loop": true},
    {"Path": "event:/Tone/c", "Samples": ["t900.wav"], "Loop": true},
    {"Path": "event:/Tone/chord", "Samples": ["t400.wav", "t900.wav"], "Layered": true, "Loop": true},
    {"Path": "event:/Tone/either", "Samples": ["t400.wav", "t900.wav"], "Loop": true},
    {"Path": "event:/Tone/loud", "Samples": ["loud.wav"], "Loop": true, "FadeOutSeconds": 0.25},
    {"Path": "event:/Tone/placed", "Samples": ["t480.wav"], "Loop": true, "Spatial": true,
     "MinDistance": 1, "MaxDistance": 11},
    {"Path": "event:/Tone/blip", "Samples": ["blip.wav"], "Spatial": true},
    {"Path": "event:/Hit", "Samples": ["t600.wav"], "MaxInstances": 2}
  ]})";

// Opens the loopback mixer with just two voices, so that a test with three sounds can watch them
// compete. The ASSERT in SetUp makes gtest skip the test body when the bank does not load.
class SoundMixTest : public SoundFixture {
protected:
    void SetUp() override {
        for (const float hz : {400.0f, 480.0f, 600.0f, 900.0f})
            WriteSample(fmt::format("t{}.wav", static_cast<int>(hz)), Sine(hz, 0.5f));
        // 446 Hz, so that updates do not fall on its zero crossings.
        WriteSample("loud.wav", Sine(446, 0.5f, 0.9f));
        WriteSample("blip.wav", Sine(480, 0.1f));
        WriteBank(MixBank);
        Open(SoundOutput::Loopback, 2);
        ASSERT_TRUE(_sound->LoadBank("Test"));
    }
    // Priority is set before Start, because Start itself applies MaxInstances and may stop an
    // instance by its priority. It also replaces any priority the bank gives.
    SoundInstance Play(std::string_view path, int priority = 128) {
        SoundInstance instance = _sound->CreateInstance(path, _owner);
        instance.SetPriority(priority);
        instance.Start();
        return instance;
    }
};

TEST_F(SoundMixTest, AParameterRaisesPitchAndGainAlongItsPoints) {
    SoundInstance engine = Play("event:/Car/engine");
    // Force starts at 0, where Gain is 0.25, so this level is the reference for the ratios below.
    // Force 0.5 lies halfway: pitch 1.5 gives 480 * 1.5 = 720 Hz, and gain 0.25 + 0.5 * 0.75 =
    // 0.625 makes the ratio 2.5. Force 7 is held at 1, for 960 Hz and a ratio of 4.
    const float quiet = Rms(Settled(Run(12)));
    ASSERT_GT(quiet, 0.01f);
    struct Case {
        float Force;
        float Hz;
        float Gain;
    };
    for (const Case c : {Case{0, 480, 0.25f}, {0.5f, 720, 0.625f}, {1, 960, 1}, {7, 960, 1}}) {
        SCOPED_TRACE(c.Force);
        EXPECT_TRUE(engine.SetParameter("Force", c.Force, true));
        const std::vector<float> heard = Settled(Run(12));
        EXPECT_NEAR(Frequency(heard), c.Hz, c.Hz * 0.01f);
        EXPECT_NEAR(Rms(heard) / quiet, c.Gain / 0.25f, 0.05f * c.Gain / 0.25f);
    }
    EXPECT_EQ(engine.Parameter("Force"), 1.0f);  // Clamped to the range.
    EXPECT_FALSE(engine.SetParameter("Nothing", 1));
}

TEST_F(SoundMixTest, AParameterSeeksAtItsSpeedUnlessImmediate) {
    SoundInstance engine = Play("event:/Car/engine");
    // Slow moves 2 units a second. Asking for 1 changes nothing until time passes; 0.25 s brings
    // it to 0.5, and the next 0.5 s would add another 1 but stops at the target.
    engine.SetParameter("Slow", 1);
    EXPECT_EQ(engine.Parameter("Slow"), 0.0f);
    _sound->Update(0.25f, Listener, {0, 0, 1});
    EXPECT_FLOAT_EQ(*engine.Parameter("Slow"), 0.5f);
    _sound->Update(0.5f, Listener, {0, 0, 1});
    EXPECT_FLOAT_EQ(*engine.Parameter("Slow"), 1.0f);
    engine.SetParameter("Slow", -1, true);
    EXPECT_FLOAT_EQ(*engine.Parameter("Slow"), -1.0f);
}

TEST_F(SoundMixTest, VolumeGroupAndInstanceVolumeScaleTheOutput) {
    SoundInstance engine = Play("event:/Car/engine");
    engine.SetParameter("Force", 1, true);
    const float full = Rms(Settled(Run(12)));
    ASSERT_GT(full, 0.05f);
    struct Case {
        float Group;
        float Volume;
    };
    // The two volumes multiply: 0.5 and 0.5 give a quarter of full. The last case puts both back
    // to 1, which the checks after the loop rely on.
    for (const Case c : {Case{0.5f, 1}, {1, 0.25f}, {0.5f, 0.5f}, {1, 1}}) {
        SCOPED_TRACE(fmt::format("group {} volume {}", c.Group, c.Volume));
        ASSERT_TRUE(_sound->SetGroupVolume("vca:/Sounds", c.Group));
        engine.SetVolume(c.Volume);
        EXPECT_NEAR(Rms(Settled(Run(12))) / full, c.Group * c.Volume, 0.03f);
    }
    EXPECT_EQ(engine.Volume(), 1.0f);

    // Another group's fader leaves it alone; its own at 0 silences it and frees the voice.
    SoundInstance music = Play("event:/Music/theme");
    _sound->SetGroupVolume("vca:/Music", 0);
    Run(4);
    EXPECT_TRUE(music.IsVirtual());
    EXPECT_FALSE(engine.IsVirtual());
    _sound->SetGroupVolume("vca:/Sounds", 0);
    EXPECT_EQ(Rms(Settled(Run(12))), 0.0f);
    EXPECT_EQ(_sound->ActiveVoices(), 0);
    // An inaudible loop gives up its voice but not its state: silence is not a stop.
    EXPECT_EQ(engine.State(), PlaybackState::Playing);
}

// Three tones compete for two voices. Lower numbers matter more, so c at 200 goes virtual. The
// tones differ in pitch, so ToneAmplitude can tell which of them is heard.
TEST_F(SoundMixTest, TheLeastImportantInstanceLosesItsVoiceAndTakesOneBackWhenFree) {
    SoundInstance a = Play("event:/Tone/a", 0);
    SoundInstance b = Play("event:/Tone/b", 100);
    SoundInstance c = Play("event:/Tone/c", 200);
    std::vector<float> heard = Settled(Run(10));
    EXPECT_EQ(_sound->ActiveVoices(), 2);
    EXPECT_GT(ToneAmplitude(heard, 400), 0.1f);
    EXPECT_GT(ToneAmplitude(heard, 600), 0.1f);
    EXPECT_LT(ToneAmplitude(heard, 900), 0.01f);
    EXPECT_TRUE(c.IsVirtual());
    EXPECT_EQ(c.State(), PlaybackState::Playing);

    a.Stop(StopMode::Immediate);
    heard = Settled(Run(10));
    EXPECT_LT(ToneAmplitude(heard, 400), 0.01f);
    EXPECT_GT(ToneAmplitude(heard, 600), 0.1f);
    EXPECT_GT(ToneAmplitude(heard, 900), 0.1f);
    EXPECT_FALSE(c.IsVirtual());

    // At equal priority the newest start wins.
    a.SetPriority(100);
    a.Start();
    c.SetPriority(100);
    heard = Settled(Run(10));
    EXPECT_GT(ToneAmplitude(heard, 400), 0.1f);
    EXPECT_TRUE(b.IsVirtual());
}

// No update runs in this test: Start applies the limit of 2 at once, which is why the survivors
// still read Starting.
TEST_F(SoundMixTest, AStartPastMaxInstancesStopsTheLeastImportantOldest) {
    SoundInstance first = Play("event:/Hit");
    SoundInstance second = Play("event:/Hit");
    SoundInstance third = Play("event:/Hit");
    EXPECT_EQ(first.State(), PlaybackState::Stopped);
    EXPECT_EQ(second.State(), PlaybackState::Starting);
    EXPECT_EQ(third.State(), PlaybackState::Starting);

    SoundInstance minor = Play("event:/Hit", 200);
    EXPECT_EQ(minor.State(), PlaybackState::Stopped);  // Less important than all: it gives way itself.
    third.SetPriority(50);
    SoundInstance major = Play("event:/Hit", 0);
    EXPECT_EQ(second.State(), PlaybackState::Stopped);
    EXPECT_EQ(third.State(), PlaybackState::Starting);
    EXPECT_EQ(major.State(), PlaybackState::Starting);
}

TEST_F(SoundMixTest, LayersPlayTogetherAndAChoiceVariesBetweenStarts) {
    Play("event:/Tone/chord");
    const std::vector<float> chord = Settled(Run(10));
    EXPECT_GT(ToneAmplitude(chord, 400), 0.1f);
    EXPECT_GT(ToneAmplitude(chord, 900), 0.1f);
    EXPECT_EQ(_sound->ActiveVoices(), 2);

    // Ending the owner removes the chord and frees both voices. Restart is needed before the next
    // CreateInstance, as an ended owner takes no new instances.
    _owner.End();
    _owner.Restart();
    SoundInstance either = _sound->CreateInstance("event:/Tone/either", _owner);
    int low = 0, high = 0;
    for (int start = 0; start < 16; ++start) {
        either.Start();
        const std::vector<float> heard = Settled(Run(6), 3);
        // Each comparison adds 0 or 1. If a start plays exactly one of the two samples, the counts
        // add up to 16; neither may be zero, so the choice has to change at least once.
        low += ToneAmplitude(heard, 400) > 0.1f;
        high += ToneAmplitude(heard, 900) > 0.1f;
    }
    EXPECT_EQ(low + high, 16);
    EXPECT_GT(low, 0);
    EXPECT_GT(high, 0);
}

TEST_F(SoundMixTest, StopsAndPausesDoNotClick) {
    // The tone's own steepest step is 2 pi 446 / 48000 of its peak; a hard cut would step by up to the peak itself.
    SoundInstance loud = Play("event:/Tone/loud");
    std::vector<float> mix = Run(10);
    const float peak = *std::max_element(mix.begin(), mix.end());
    // About 0.058 of the peak per sample. The limit at the end is 1.5 times that, about 0.088 of
    // the peak, still far below a hard cut.
    const float ownStep = peak * 2 * std::numbers::pi_v<float> * 446 / MixRate;
    // Appends to one recording, so that LargestStep also sees the joins between updates, where a
    // pause, resume or stop takes effect.
    const auto more = [&](int updates) {
        for (const float value : Run(updates)) mix.push_back(value);
    };
    // A brief pause: the first voice is still ramping down, so the sound resumes mid-wave on a voice never used.
    loud.SetPaused(true);
    more(1);
    loud.SetPaused(false);
    more(9);
    loud.SetPaused(true);
    more(10);
    // 10 + 1 + 9 + 10 updates have been rendered, and the long pause began at update 20. The
    // window from 26 to 30 leaves six updates for the ramp; the later windows follow the same
    // pattern at 36 and 46.
    EXPECT_EQ(Rms(Channel(mix, 0, 26 * FramesPerUpdate, 30 * FramesPerUpdate)), 0.0f);
    loud.SetPaused(false);
    more(10);
    EXPECT_GT(Rms(Channel(mix, 0, 36 * FramesPerUpdate, 40 * FramesPerUpdate)), 0.1f);
    loud.Stop(StopMode::Immediate);
    EXPECT_EQ(loud.State(), PlaybackState::Stopped);
    more(10);
    EXPECT_EQ(Rms(Channel(mix, 0, 46 * FramesPerUpdate, 50 * FramesPerUpdate)), 0.0f);
    EXPECT_LT(LargestStep(Channel(mix, 0, 0, mix.size() / 2)), ownStep * 1.5f);
}

TEST_F(SoundMixTest, AFadeOutStopLowersTheSoundOverItsSeconds) {
    SoundInstance loud = Play("event:/Tone/loud");
    const float before = Rms(Settled(Run(8)));
    loud.Stop();
    EXPECT_EQ(loud.State(), PlaybackState::Stopping);
    const std::vector<float> fade = Run(8);
    EXPECT_LT(Rms(Channel(fade, 0, 0, 4 * FramesPerUpdate)), before);
    EXPECT_LT(Rms(Channel(fade, 0, 4 * FramesPerUpdate, 8 * FramesPerUpdate)),
              Rms(Channel(fade, 0, 0, 4 * FramesPerUpdate)));
    Run(8);  // 0.25 s in all.
    EXPECT_EQ(loud.State(), PlaybackState::Stopped);
    EXPECT_EQ(_sound->ActiveVoices(), 0);
}

TEST_F(SoundMixTest, ASpatialSoundPansAndFadesWithDistanceAndFollowsItsSource) {
    SoundInstance placed = Play("event:/Tone/placed");
    // Places the sound, renders ten updates and measures each channel after the first four, so
    // that the change from the last position does not count. Returns left, then right.
    const auto heardAt = [&](glm::vec3 position) {
        placed.SetPosition(position);
        const std::vector<float> mix = Run(10);
        const auto skip = static_cast<std::size_t>(4 * FramesPerUpdate);
        return std::pair(Rms(Channel(mix, 0, skip, mix.size() / 2)), Rms(Channel(mix, 1, skip, mix.size() / 2)));
    };
    // Volume falls in a straight line from 1 at distance 1 to 0 at distance 11: (11 - 3) / 10 =
    // 0.8, (11 - 8) / 10 = 0.3, and at 12 nothing is left.
    const auto [nearLeft, nearRight] = heardAt({3, 0, 0});  // To the right, at 0.8 of full volume.
    EXPECT_GT(nearRight, 0.1f);
    EXPECT_LT(nearLeft, nearRight * 0.2f);
    const auto [farLeft, farRight] = heardAt({8, 0, 0});  // At 0.3.
    EXPECT_NEAR(farRight / nearRight, 0.3f / 0.8f, 0.03f);
    const auto [behindLeft, behindRight] = heardAt({-8, 0, 0});
    EXPECT_NEAR(behindLeft / farRight, 1, 0.05f);
    EXPECT_LT(behindRight, behindLeft * 0.2f);
    const auto [goneLeft, goneRight] = heardAt({12, 0, 0});
    EXPECT_EQ(goneLeft + goneRight, 0.0f);
    EXPECT_TRUE(placed.IsVirtual());

    // Following: the listener moving along with the source keeps it where it was heard.
    int polls = 0;
    // The source gives the position through its argument and returns false to end the following.
    // Poll 21 returns false without writing, so the last position stays in force.
    placed.SetPositionSource([&](glm::vec3& position) {
        ++polls;
        if (polls > 20) return false;
        position = Listener + glm::vec3(3, 0, 0);
        return true;
    });
    // The source reads Listener whenever it is polled, so moving it now moves both: 100 + 3 gives
    // the x of 103 below.
    Listener = {100, 0, 50};
    const std::vector<float> followed = Settled(Run(10));
    EXPECT_NEAR(Rms(followed), nearLeft, 0.01f);
    EXPECT_EQ(placed.Position(), glm::vec3(103, 0, 50));
    Run(20);
    EXPECT_EQ(polls, 21);  // Dropped once it said its target was gone.
    EXPECT_EQ(placed.Position(), glm::vec3(103, 0, 50));
}

TEST_F(SoundMixTest, AOneShotPlaysOutAndFreesItself) {
    int polls = 0;
    // The test keeps no handle, so it watches LiveInstances to see the sound end. The source puts
    // it straight ahead, where the left channel carries it as well.
    _sound->PlayOneShotAttached("event:/Tone/blip", [&](glm::vec3& position) {
        ++polls;
        position = {0, 0, 2};
        return true;
    });
    EXPECT_EQ(_sound->LiveInstances(), 1);
    const std::vector<float> mix = Run(12);  // 0.2 s for a 0.1 s sound.
    EXPECT_GT(Rms(Channel(mix, 0, 0, 3 * FramesPerUpdate)), 0.05f);
    EXPECT_EQ(Rms(Channel(mix, 0, 9 * FramesPerUpdate, 12 * FramesPerUpdate)), 0.0f);
    EXPECT_EQ(_sound->LiveInstances(), 0);
    EXPECT_EQ(_sound->ActiveVoices(), 0);
    EXPECT_GT(polls, 1);
}

TEST_F(SoundMixTest, ARecordingWritesTheMixAsAWavFile) {
    Play("event:/Tone/b");
    const std::vector<float> mix = Run(6);
    ASSERT_TRUE(WavFile::Write(_scratch.Path() / "listen.wav", mix, 2, _sound->Rate()));
    const PcmSamples read = WavFile::Read(_scratch.Path() / "listen.wav");
    EXPECT_EQ(read.Channels, 2);
    EXPECT_EQ(read.Rate, MixRate);
    // The samples must come back exactly, which needs the file to store them as floats; 16-bit
    // values would be rounded.
    EXPECT_EQ(read.Data, mix);
}

}  // namespace
