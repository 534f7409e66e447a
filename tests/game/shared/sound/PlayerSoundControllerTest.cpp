// The player car's sounds over a loopback sound system: starting the loops, their parameters, the bark and engine
// fades, disposal, a second Setup, and which event each one-shot plays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/data/FakeStaticData.h"
#include "common/data/configs/PlayerSoundConfig.h"
#include "common/platform/sound/WorldSoundFixture.h"
#include "engine/async/Cancellation.h"
#include "engine/scene/Node.h"
#include "game/shared/sound/PlayerSoundController.h"

namespace {

using common::PlayerSoundConfig;
using engine::PlaybackState;
using engine::SoundInstance;
using game::shared::PlayerSoundController;

// Four loops on the fixture's 480 Hz tone, each with a parameter that moves at 1 a second unless set at once.
constexpr std::string_view CarBank = R"({
  "Groups": [{"Path": "vca:/Sounds"}],
  "Events": [
    {"Path": "event:/Car/engine", "Samples": ["tone.wav"], "Loop": true,
     "Parameters": [{"Name": "Force", "SeekSpeed": 1}]},
    {"Path": "event:/Car/fire", "Samples": ["tone.wav"], "Loop": true,
     "Parameters": [{"Name": "Force", "SeekSpeed": 1}]},
    {"Path": "event:/Car/overheat", "Samples": ["tone.wav"], "Loop": true,
     "Parameters": [{"Name": "Force", "SeekSpeed": 1}]},
    {"Path": "event:/Car/bark", "Samples": ["tone.wav"], "Loop": true,
     "Parameters": [{"Name": "Force", "SeekSpeed": 1}]},
    {"Path": "event:/Test/long", "Samples": ["long.wav"]}
  ]})";

// A config with the four loops named and their volumes set. All four share the parameter name
// "Force", so a test that updates one loop can tell from the other three whether the value went to
// the wrong instance.
PlayerSoundConfig CarSounds() {
    PlayerSoundConfig config;
    config.Engine = {"event:/Car/engine", 1};
    config.FiringCar = {"event:/Car/fire", 0.9f};
    config.OverheatSound = {"event:/Car/overheat", 0.8f};
    config.Bark = {"event:/Car/bark", 1};
    config.EngineForceParameterName = config.FiringCarParameterName = config.OverheatForceParameterName =
        config.BarkForceParameterName = "Force";
    return config;
}

// Holds a controller that reads its config through _staticData. Tests edit _config and call Setup
// again to get loops made from the new values.
class PlayerSoundControllerTest : public common::testing::WorldSoundFixture {
protected:
    void SetUp() override {
        // The bank has to be on disk before Open loads it by name.
        _scratch.Write("sounds/Car.bank.json", CarBank);
        Open("Car");
        // A pointer, not a copy: an edit to _config is what the controller finds at the next
        // Setup.
        _staticData.Sounds = &_config;
    }

    /// Frames of the game's loop, without the sound system's update that ends a start.
    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) _world.RunFrame(seconds);
    }
    // Asks the controller for its current instances at each call, so after a Setup it returns the
    // new loops. A vector kept from an earlier call still refers to the old ones.
    std::vector<SoundInstance> Loops() const {
        return {_sounds.EngineInstance(), _sounds.FireInstance(), _sounds.OverheatInstance(), _sounds.BarkInstance()};
    }
    // The -1 keeps a loop without the parameter apart from one whose parameter is 0, so a check
    // for 0 fails on a missing loop.
    static float Force(const SoundInstance& loop) { return loop.Parameter("Force").value_or(-1); }

    PlayerSoundConfig _config = CarSounds();
    common::testing::FakeStaticData _staticData;
    // Takes _staticData in its constructor, so it must stay declared after it; it is also
    // destroyed before the data it reads.
    PlayerSoundController _sounds{_staticData};
};

// The type of a stored exception shows only when it is thrown again and caught. A task that is
// still running, ended well or failed with something else gives false.
bool EndedCancelled(const engine::Task<>& task) {
    if (!task.IsFaulted()) return false;
    try {
        std::rethrow_exception(task.Error());
    } catch (const engine::OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

TEST_F(PlayerSoundControllerTest, TheStartWaitsWhileAnyLoopIsStartingAndADisposeCancelsIt) {
    _sounds.Setup();
    // The task is kept so that its end can be examined; it completes once the loops have left the
    // Starting state.
    engine::Task<> start = _sounds.StartSoundPlay();
    Frames(10);  // Their data is not ready: the sound system has not had its update.
    EXPECT_FALSE(start.IsCompleted());
    for (const SoundInstance& loop : Loops()) EXPECT_EQ(loop.State(), PlaybackState::Starting);

    _sounds.DisposeAllSounds();
    // The cancelled wait is resumed by the game's loop, so one frame is run before the task's end
    // is checked.
    Frames(1);
    EXPECT_TRUE(EndedCancelled(start));
    for (const SoundInstance& loop : Loops()) EXPECT_FALSE(loop.Valid());
    EXPECT_LT(LevelAfter(2), 1e-4f);

    // A new start after a new Setup is not cancelled by the old source.
    _sounds.Setup();
    engine::Task<> again = _sounds.StartSoundPlay();
    // Frames alone cannot finish the start, which shows that the later completion comes from the
    // sound system's update.
    Frames(3);
    EXPECT_FALSE(again.IsCompleted());
    // The order matters: Mix gives the sound system the update that ends the loops' start, then
    // the frame lets the waiting task see it.
    Mix(1);
    Frames(1);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.IsFaulted());
    for (const SoundInstance& loop : Loops()) EXPECT_EQ(loop.State(), PlaybackState::Playing);
    EXPECT_GT(LevelAfter(2), 0.05f);
}

TEST_F(PlayerSoundControllerTest, ALoopTheConfigLeavesOutNeitherPlaysNorHoldsTheStart) {
    // An empty event name leaves the bark without an instance. The start then waits for the other
    // three, and updating or reading the missing loop does no harm: its volume reads 0.
    _config.Bark.Sound.clear();
    _sounds.Setup();
    EXPECT_FALSE(_sounds.BarkInstance().Valid());
    engine::Task<> start = _sounds.StartSoundPlay();
    Mix(1);
    Frames(1);
    EXPECT_TRUE(start.IsCompleted() && !start.IsFaulted());
    _sounds.UpdateBarkingSound(1, 0.5f, true);
    EXPECT_EQ(_sounds.BarkInstance().Volume(), 0);
}

TEST_F(PlayerSoundControllerTest, EachLoopTakesItsOwnParameterNameAtOnce) {
    using Member = std::string PlayerSoundConfig::*;
    // Pairs the config field holding a loop's parameter name with the call that sets the parameter
    // and the getter of the loop that should receive it.
    struct Case {
        const char* Name;
        Member Parameter;
        std::function<void(PlayerSoundController&, float)> Update;
        std::function<SoundInstance(const PlayerSoundController&)> Loop;
    };
    const std::vector<Case> cases = {
        {"engine", &PlayerSoundConfig::EngineForceParameterName,
         [](PlayerSoundController& s, float v) { s.UpdateEngineSound(v); },
         [](const PlayerSoundController& s) { return s.EngineInstance(); }},
        {"fire", &PlayerSoundConfig::FiringCarParameterName,
         [](PlayerSoundController& s, float v) { s.UpdateFireSound(v); },
         [](const PlayerSoundController& s) { return s.FireInstance(); }},
        {"overheat", &PlayerSoundConfig::OverheatForceParameterName,
         [](PlayerSoundController& s, float v) { s.UpdateOverheatSound(v); },
         [](const PlayerSoundController& s) { return s.OverheatInstance(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The case before left one parameter name empty, so the whole config is restored first.
        _config = CarSounds();
        _sounds.Setup();
        c.Update(_sounds, 0.75f);
        // No time passes between the update and this check, so a value moving at the seek speed
        // would still be at 0. The exact comparison holds because 0.75 has an exact float form.
        EXPECT_EQ(Force(c.Loop(_sounds)), 0.75f) << "set at once, not at the parameter's seek speed";
        for (const SoundInstance& loop : Loops())
            if (!(loop == c.Loop(_sounds))) EXPECT_EQ(Force(loop), 0);

        // Without its own name it does nothing, whatever the other loops' names are.
        _config.*c.Parameter = "";
        // A new Setup makes new loops with their parameters at 0, so the 0.75 of the first half
        // cannot hide in the check below.
        _sounds.Setup();
        c.Update(_sounds, 0.75f);
        for (const SoundInstance& loop : Loops()) EXPECT_EQ(Force(loop), 0);
    }
}

TEST_F(PlayerSoundControllerTest, TheBarkFadesInAtTwoAndOutAtFourWithinItsConfiguredVolume) {
    _sounds.Setup();
    SoundInstance bark = _sounds.BarkInstance();
    bark.Start();
    // Starting at 0.9 tests the upper limit: 0.9 + 2 * 0.1 is 1.1, which is held at the configured
    // volume of 1.
    bark.SetVolume(0.9f);
    _sounds.UpdateBarkingSound(0.5f, 0.1f, true);
    EXPECT_FLOAT_EQ(bark.Volume(), 1.0f);
    Mix(30);  // Half a second at a seek speed of 1.
    EXPECT_NEAR(Force(bark), 0.5f, 0.02f);
    // Fading out is twice as fast: 1 - 4 * 0.1 = 0.6. The next call, with a whole second, would
    // reach 0.6 - 4 and is held at 0.
    _sounds.UpdateBarkingSound(0.5f, 0.1f, false);
    EXPECT_FLOAT_EQ(bark.Volume(), 0.6f);
    _sounds.UpdateBarkingSound(0.5f, 1, false);
    EXPECT_EQ(bark.Volume(), 0);

    _config.Bark.Volume = 0.7f;
    _sounds.Setup();
    // The last Setup released the earlier loop, so the handle has to be fetched again.
    bark = _sounds.BarkInstance();
    _sounds.UpdateBarkingSound(1, 1, true);
    EXPECT_FLOAT_EQ(bark.Volume(), 0.7f);

    _config.BarkForceParameterName.clear();
    _sounds.Setup();
    bark = _sounds.BarkInstance();
    // Without a parameter name the call leaves the volume alone as well: a fade out would have
    // given 0.7 - 4 * 0.1 = 0.3.
    _sounds.UpdateBarkingSound(1, 0.1f, false);
    EXPECT_FLOAT_EQ(bark.Volume(), 0.7f);
}

TEST_F(PlayerSoundControllerTest, TheEngineFadesOutOverTwoSecondsWhileItsParameterFallsToZero) {
    for (const bool broken : {true, false}) {
        SCOPED_TRACE(broken ? "broken" : "whole");
        _sounds.Setup();
        SoundInstance engineLoop = _sounds.EngineInstance();
        _sounds.UpdateEngineSound(0.9f);
        _sounds.StopEngineSound(broken);
        // A broken car's engine stays faintly audible at 0.2, while a whole one goes silent. The
        // middle of the fade is therefore 0.6 or 0.5.
        const float end = broken ? 0.2f : 0.0f;
        Frames(1, 0);  // The fade starts on the tween runner's next update.
        Frames(10, 0.1);
        // Half way, in and out sine easing is half way too.
        EXPECT_NEAR(engineLoop.Volume(), (1 + end) / 2, 0.01f);
        // The parameter falls from 1, not from the 0.9 set above: half way it is 0.5, where a fall
        // from 0.9 would read 0.45.
        EXPECT_NEAR(Force(engineLoop), 0.5f, 0.01f);
        // Eleven frames rather than ten carry the total to 2.1 seconds, so rounding in the sum of
        // tenths cannot leave the fade just short of its end.
        Frames(11, 0.1);
        EXPECT_FLOAT_EQ(engineLoop.Volume(), end);
        EXPECT_EQ(Force(engineLoop), 0);
    }
}

TEST_F(PlayerSoundControllerTest, ASecondSetupReleasesTheLoopsOfTheFirst) {
    _sounds.Setup();
    // The old handles are kept because after the next Setup the controller gives out only the new
    // ones.
    const std::vector<SoundInstance> first = Loops();
    engine::Task<> start = _sounds.StartSoundPlay();
    Mix(1);
    Frames(1);
    ASSERT_GT(LevelAfter(2), 0.05f);

    _sounds.Setup();
    for (const SoundInstance& loop : first) EXPECT_FALSE(loop.Valid());
    EXPECT_LT(LevelAfter(3), 1e-4f) << "the new loops are not started yet";
    // Four, not eight: the first set is gone from the sound system, not merely silent.
    EXPECT_EQ(_sound->LiveInstances(), 4);
    for (const SoundInstance& loop : Loops()) EXPECT_EQ(loop.State(), PlaybackState::Stopped);
}

TEST_F(PlayerSoundControllerTest, EachOneShotPlaysTheEventOfItsOwnField) {
    engine::Node& car = _world.Active().CreateNode("Car");
    using Member = std::string PlayerSoundConfig::*;
    // Pairs a config field with the one-shot that should read it; the node is used by those played
    // at a place.
    struct Shot {
        Member Field;
        std::function<void(PlayerSoundController&, engine::Node&)> Play;
    };
    const std::vector<Shot> shots = {
        {&PlayerSoundConfig::IncomeBase, [](auto& s, auto& n) { s.PlayBaseIncomeSound(n); }},
        {&PlayerSoundConfig::IncomeOvertake, [](auto& s, auto& n) { s.PlayOvertakeIncomeSound(n); }},
        {&PlayerSoundConfig::DetailChange, [](auto& s, auto&) { s.PlayDetailChangeSound(); }},
        {&PlayerSoundConfig::SteamOutcome, [](auto& s, auto&) { s.PlaySteamOutcomeSound(); }},
        {&PlayerSoundConfig::ChestAppear, [](auto& s, auto&) { s.PlayIdleChestAppearSound(); }},
        {&PlayerSoundConfig::ChestOpen, [](auto& s, auto&) { s.PlayChestOpenSound(); }},
        {&PlayerSoundConfig::RaceWin, [](auto& s, auto&) { s.PlayRaceWinSound(); }},
        {&PlayerSoundConfig::RaceLose, [](auto& s, auto&) { s.PlayRaceLoseSound(); }},
        {&PlayerSoundConfig::SideHit, [](auto& s, auto& n) { s.PlaySideHitSound(n); }},
        {&PlayerSoundConfig::FrontHit, [](auto& s, auto& n) { s.PlayFrontHitSound(n); }},
        {&PlayerSoundConfig::CrushHit, [](auto& s, auto& n) { s.PlayCrushHitSound(n); }},
        {&PlayerSoundConfig::CardAppearInLootBox, [](auto& s, auto&) { s.PlayCardAppearSound(); }},
    };
    // Each of the 12 fields is named alone in turn and all 12 one-shots are played, 144 pairs, so
    // a one-shot that reads a neighbour's field is caught.
    for (std::size_t named = 0; named < shots.size(); ++named) {
        _config = {};
        _config.*shots[named].Field = "event:/Test/long";
        _sounds.Setup();
        for (std::size_t played = 0; played < shots.size(); ++played) {
            // Cleared after Setup and before each shot, so that only this shot's error is counted.
            _errors.Lines.clear();
            // Counted anew for each shot, because the long sound of an earlier one may still be
            // alive.
            const int before = _sound->LiveInstances();
            shots[played].Play(_sounds, car);
            const bool heard = _sound->LiveInstances() == before + 1;
            EXPECT_EQ(heard, named == played) << "field " << named << ", one-shot " << played;
            EXPECT_EQ(_errors.Count({"the sound event is null"}), named == played ? 0 : 1);
        }
    }
}

}  // namespace
