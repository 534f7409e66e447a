// The shipped bank: it has every event the game names, its samples do not clip and its loops join, the fire and
// overheat loops are silent at rest, and the engine climbs in pitch with its load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "common/platform/sound/SoundConstants.h"
#include "engine/audio/SampleDecoder.h"
#include "engine/audio/SoundBankData.h"
#include "engine/audio/SoundTestSupport.h"

namespace {

using namespace common;
using namespace engine::testing;

// Checks the shipped sounds in two ways. Peaks, ends and loop seams are measured on samples
// decoded straight from disk, so no mixer gain can hide a bad file. Loudness and pitch are
// measured by playing loops on a loopback sound system, which SetUp builds and loads with the bank
// before each test body runs. Measurements within one test share that system, so each stops its
// loop and lets the mix drain before the next one begins.
const std::filesystem::path Folder = std::filesystem::path(MILEPOST_ASSETS_DIR) / "sounds";
// Decibels of amplitude divide by 20, so this is 10 to the power of -0.05, about 0.891 of full
// scale.
const float MinusOneDecibel = std::pow(10.0f, -1.0f / 20);

class MasterBankTest : public SoundFixture {
protected:
    void SetUp() override {
        // The system has to be in place first: assigning _sound destroys the one it held, along
        // with whatever was loaded into it.
        SoundSystemOptionsForMaster();
        ASSERT_TRUE(_sound->LoadBank(SoundConstants::MasterBank));
        ASSERT_TRUE(_errors.Lines.empty()) << _errors.Lines.front();
    }
    void SoundSystemOptionsForMaster() {
        engine::SoundSystemOptions options;
        options.Folder = Folder;
        options.Output = engine::SoundOutput::Loopback;
        _sound = std::make_unique<engine::SoundSystem>(options);
        ASSERT_EQ(_sound->Output(), engine::SoundOutput::Loopback);
    }
    /// The level of a loop held at `force` once it has settled.
    float LevelAt(std::string_view path, float force) {
        // The force is set before Start, so the loop never sounds at another value that the
        // measurement could pick up.
        engine::SoundInstance loop = _sound->CreateInstance(path, _owner);
        EXPECT_TRUE(loop.SetParameter(SoundConstants::ForceParameter, force, true));
        loop.Start();
        const float level = Rms(Settled(Run(20)));
        // The loop is cut, released and drained with four more runs because the next measurement
        // uses the same mix. After a reading at full force, any remainder would break the exact
        // comparison with 0 for the next path.
        loop.Stop(engine::StopMode::Immediate);
        loop.Release();
        Run(4);
        return level;
    }
};

TEST_F(MasterBankTest, HoldsExactlyTheEventsTheGameNamesAndBothGroups) {
    const engine::SoundBankData bank =
        engine::SoundBankData::Load(Folder / "Master.bank.json", "assets/sounds/Master.bank.json");
    std::set<std::string_view> inBank;
    // The set keeps views of the paths, not copies, so it relies on bank staying alive and on the
    // loop taking its events by reference.
    for (const engine::SoundEventData& event : bank.Events) inBank.insert(event.Path);
    const std::set<std::string_view> named(SoundConstants::Events.begin(), SoundConstants::Events.end());
    // Equal sets check both directions: an event in the bank that the constants lack fails here
    // just like a named event the bank lacks.
    EXPECT_EQ(inBank, named);
    for (const std::string_view path : SoundConstants::Events) EXPECT_TRUE(_sound->HasEvent(path)) << path;
    EXPECT_TRUE(_sound->HasGroup(SoundConstants::SoundVCAPath));
    EXPECT_TRUE(_sound->HasGroup(SoundConstants::MusicVCAPath));
    for (const std::string_view path : SoundConstants::ForcedLoops) {
        engine::SoundInstance loop = _sound->CreateInstance(path, _owner);
        EXPECT_TRUE(loop.Parameter(SoundConstants::ForceParameter).has_value()) << path;
    }
}

TEST_F(MasterBankTest, SamplesStayBelowMinusOneDecibelAndLoopsJoinWithoutAStep) {
    const engine::SoundBankData bank = engine::SoundBankData::Load(Folder / "Master.bank.json", "Master");
    for (const engine::SoundEventData& event : bank.Events) {
        for (const std::string& name : event.Samples) {
            const engine::PcmSamples samples = engine::SampleDecoder::Decode(Folder / name);
            const std::span<const float> data(samples.Data);
            float peak = 0;
            for (const float value : data) peak = std::max(peak, std::abs(value));
            EXPECT_LT(peak, MinusOneDecibel) << name;
            for (int c = 0; c < samples.Channels; ++c) {
                // Samples are interleaved, so a channel's last value lies in the last frame at
                // offset c. With 2 channels and 100 frames, channel 1 begins at index 1 and ends
                // at 99 * 2 + 1 = 199.
                const std::size_t last = (samples.Frames() - 1) * samples.Channels + c;
                const float first = data[c], end = data[last];
                // A one-shot starts from silence and ends in it, so both ends must be near zero. A
                // loop may cross its seam at any level, as long as the two sides match.
                if (!event.Loop) {
                    EXPECT_LT(std::max(std::abs(first), std::abs(end)), 0.01f) << name << " starts or ends on a jump";
                    continue;
                }
                // A seam no bigger than the loop's own steps at the 99th percentile.
                std::vector<float> steps;
                for (std::size_t i = c + samples.Channels; i < data.size(); i += samples.Channels)
                    steps.push_back(std::abs(data[i] - data[i - samples.Channels]));
                // Places the 99th percentile at its sorted position without sorting the rest. With
                // 200 steps the index is 198, so at most one step is larger, and a single sharp
                // transient cannot raise the limit for the seam.
                std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
                EXPECT_LE(std::abs(first - end), steps[steps.size() * 99 / 100]) << name << " channel " << c;
            }
        }
    }
}

TEST_F(MasterBankTest, FireAndOverheatAreSilentAtZeroForceAndHeardAtFull) {
    for (const std::string_view path : SoundConstants::SilentAtZeroForce) {
        // Exact zero is intended: a loop that is merely very quiet at rest fails.
        EXPECT_EQ(LevelAt(path, 0), 0.0f) << path;
        EXPECT_GT(LevelAt(path, 1), 0.02f) << path;
    }
}

TEST_F(MasterBankTest, TheEngineClimbsInPitchAndLevelWithItsForce) {
    // Zero crossings a second follow the playback rate of a sample with a steady spectrum.
    const auto crossingsAt = [&](float force, float& level) {
        engine::SoundInstance engine = _sound->CreateInstance(SoundConstants::EngineEvent, _owner);
        engine.SetParameter(SoundConstants::ForceParameter, force, true);
        engine.Start();
        const std::vector<float> mix = Settled(Run(64));
        // The local variable named engine does not get in the way here, as a name before :: is
        // looked up among namespaces and types only.
        engine.Stop(engine::StopMode::Immediate);
        engine.Release();
        Run(4);
        level = Rms(mix);
        int crossings = 0;
        // Zero counts as non-negative, so the run -0.1, 0, 0.1 is one crossing and not two.
        for (std::size_t i = 1; i < mix.size(); ++i) crossings += (mix[i - 1] < 0) != (mix[i] < 0);
        return crossings;
    };
    float idleLevel = 0, fullLevel = 0;
    const int idle = crossingsAt(0, idleLevel);
    const int full = crossingsAt(1, fullLevel);
    // Both mixes cover the same number of updates, so raw counts compare like rates: 300 crossings
    // at idle would call for more than 600 at full force.
    EXPECT_GT(static_cast<float>(full), 2.0f * static_cast<float>(idle));
    EXPECT_GT(fullLevel, 1.3f * idleLevel);
}

}  // namespace
