// The shipped "Player Sounds Config" against the shipped bank: every event it names is there, one-shots do not loop,
// each loop has the parameter the config drives it by, fire and overheat are silent at rest, and the engine's pitch
// climbs with its parameter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/data/configs/PlayerSoundConfig.h"
#include "common/platform/sound/SoundConstants.h"
#include "engine/audio/SoundBankData.h"
#include "engine/audio/SoundTestSupport.h"
#include "engine/core/Json.h"

namespace {

using namespace common;
using namespace engine::testing;

// Joins three sources that must agree: the sound config, the bank's event data and the names in
// SoundConstants. SetUp reads the config and the bank as plain data, then loads the same bank into
// a loopback sound system. Questions about looping, parameters and pitch curves are answered from
// the data through Event, while silence and audibility are measured by LevelAt on a playing
// instance. A wrong name in the config therefore shows up as a null event before anything is
// played with it.
const std::filesystem::path Assets = MILEPOST_ASSETS_DIR;

class PlayerSoundsConfigTest : public SoundFixture {
protected:
    void SetUp() override {
        engine::ReadJsonFile(Assets / "configs" / "Player Sounds Config.json", _config);
        // The bank is read a second time as data because the tests need the Loop flag and the
        // parameter curves, which they take from here and not from the playing system.
        _bank = engine::SoundBankData::Load(Assets / "sounds" / "Master.bank.json", "Master");
        engine::SoundSystemOptions options;
        options.Folder = Assets / "sounds";
        options.Output = engine::SoundOutput::Loopback;
        _sound = std::make_unique<engine::SoundSystem>(options);
        ASSERT_TRUE(_sound->LoadBank(SoundConstants::MasterBank));
    }
    // Returns a pointer into _bank.Events, or null when no event has the path. The pointer holds
    // only while _bank is left unchanged.
    const engine::SoundEventData* Event(std::string_view path) const {
        const auto found = std::ranges::find(_bank.Events, path, &engine::SoundEventData::Path);
        return found == _bank.Events.end() ? nullptr : &*found;
    }
    /// The level of a loop made as the car makes it, held at `value` of its parameter once settled.
    float LevelAt(const PlayerSoundData& data, const std::string& parameter, float value) {
        engine::SoundInstance loop = _sound->CreateInstance(data.Sound, _owner);
        // The config's volume is part of the measured level, so a volume set too low can fail the
        // audibility check even when the bank itself is loud enough.
        loop.SetVolume(data.Volume);
        EXPECT_TRUE(loop.SetParameter(parameter, value, true));
        loop.Start();
        const float level = Rms(Settled(Run(20)));
        // Cut and drained at once, since the next call measures the same system and may expect
        // exact silence.
        loop.Stop(engine::StopMode::Immediate);
        loop.Release();
        Run(4);
        return level;
    }

    PlayerSoundConfig _config;
    engine::SoundBankData _bank;
};

TEST_F(PlayerSoundsConfigTest, EveryEventItNamesIsInTheBankAndLoopsOnlyWhereItShould) {
    const std::vector<std::string> oneShots = {
        _config.IncomeBase, _config.IncomeOvertake, _config.SteamOutcome, _config.DetailChange,
        _config.RaceWin,    _config.RaceLose,       _config.SideHit,      _config.FrontHit,
        _config.CrushHit,   _config.ChestOpen,      _config.ChestAppear,  _config.CardAppearInLootBox,
    };
    for (const std::string& path : oneShots) {
        SCOPED_TRACE(path);
        const engine::SoundEventData* event = Event(path);
        // Must be an ASSERT, because the next line dereferences the event. The trace above tells
        // which path was missing.
        ASSERT_NE(event, nullptr);
        EXPECT_FALSE(event->Loop);
        EXPECT_TRUE(std::ranges::find(SoundConstants::Events, path) != SoundConstants::Events.end());
    }
    // Pairs each looping sound with the parameter name the config gives for it, so a parameter
    // renamed in the bank alone is caught.
    const std::vector<std::pair<PlayerSoundData, std::string>> loops = {
        {_config.Engine, _config.EngineForceParameterName},
        {_config.FiringCar, _config.FiringCarParameterName},
        {_config.OverheatSound, _config.OverheatForceParameterName},
        {_config.Bark, _config.BarkForceParameterName},
    };
    for (const auto& [data, parameter] : loops) {
        SCOPED_TRACE(data.Sound);
        const engine::SoundEventData* event = Event(data.Sound);
        ASSERT_NE(event, nullptr);
        EXPECT_TRUE(event->Loop);
        EXPECT_TRUE(std::ranges::find(event->Parameters, parameter, &engine::SoundParameterData::Name) !=
                    event->Parameters.end());
        // The volume must lie above 0 and at most at 1: 0 would mute the loop, while 1 itself is
        // allowed.
        EXPECT_GT(data.Volume, 0);
        EXPECT_LE(data.Volume, 1);
    }
}

TEST_F(PlayerSoundsConfigTest, FireAndOverheatAreSilentAtZeroAndTheEnginesPitchFollowsItsLoad) {
    // The pairs hold copies of the config's values, and the list they form lives until the loop
    // ends, so the bindings stay valid throughout.
    for (const auto& [data, parameter] : {std::pair{_config.FiringCar, _config.FiringCarParameterName},
                                          std::pair{_config.OverheatSound, _config.OverheatForceParameterName}}) {
        SCOPED_TRACE(data.Sound);
        // The volume in the config is not what makes this zero, as the other test requires it to
        // be above 0. The silence has to come from the event's response to its parameter.
        EXPECT_EQ(LevelAt(data, parameter, 0), 0.0f);
        EXPECT_GT(LevelAt(data, parameter, 1), 0.02f);
    }
    const engine::SoundEventData* engineEvent = Event(_config.Engine.Sound);
    ASSERT_NE(engineEvent, nullptr);
    // The curve is queried directly, without playing anything. The points are spread over the
    // parameter's own range: with Min 0 and Max 1 they would be 0, 0.1, 0.2 and so on up to 1,
    // each compared with the one before.
    const auto load =
        std::ranges::find(engineEvent->Parameters, _config.EngineForceParameterName, &engine::SoundParameterData::Name);
    ASSERT_NE(load, engineEvent->Parameters.end());
    // Rising all the way: each tenth of the load plays faster than the one before.
    for (int tenth = 1; tenth <= 10; ++tenth)
        EXPECT_GT(load->PitchAt(load->Min + (load->Max - load->Min) * float(tenth) / 10),
                  load->PitchAt(load->Min + (load->Max - load->Min) * float(tenth - 1) / 10))
            << tenth;
    // Rising steps alone could add up to a barely noticeable change, so the whole range must also
    // at least double the pitch.
    EXPECT_GE(load->PitchAt(load->Max), 2 * load->PitchAt(load->Min));
}

}  // namespace
