// The idle loop's entry: touch input stays off while the car sets off, whatever switched it on before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/framework/input/IInputService.h"
#include "common/framework/scenes/ILoadingCurtain.h"
#include "common/framework/ticks/PausableTimeService.h"
#include "common/framework/ticks/UpdateRunner.h"
#include "common/platform/PlatformTestKit.h"
#include "common/platform/ads/ADSService.h"
#include "common/platform/ads/LocalAdsMediation.h"
#include "common/platform/rating/IRatingPrompt.h"
#include "common/platform/rating/RateMeService.h"
#include "engine/device/Platform.h"
#include "game/idle/IdleTestKit.h"
#include "game/idle/bonuses/IdleStatsBonusHandler.h"
#include "game/idle/chests/IIdleChestService.h"
#include "game/idle/road/IdleRoadService.h"
#include "game/idle/road/IdleTrafficControllerFactory.h"
#include "game/idle/states/IdleGameLoopState.h"
#include "game/idle/traffic/IdleMainPackSpawnDataHandler.h"
#include "game/idle/traffic/IdleNPCController.h"
#include "game/idle/traffic/IdleNPCService.h"
#include "game/idle/tutorial/IIdleTutorial.h"
#include "game/shared/road/RoadTrackFactory.h"
#include "game/shared/road/RoadTrackSubstituteService.h"
#include "game/shared/signals/IdleTuningOpenedSignal.h"
#include "game/shared/signals/IdleTuningPreviewSignal.h"
#include "game/shared/traffic/NPCColorProvider.h"
#include "game/shared/traffic/NPCFactory.h"
#include "game/shared/traffic/NPCPoolingService.h"
#include "game/shared/traffic/NPCSpawnDataHandler.h"

namespace game::idle {
namespace {

/// Raises a press only while switched on, as the touch input does.
class SwitchedInput final : public common::IInputService {
public:
    // Public so that the test can read the switch directly. It starts off, and Enable is what
    // changes it afterwards.
    bool Enabled = false;

    // Stands for a finger going down. While the input is off the press is dropped, not kept for
    // later, so switching on does not replay it.
    void Press() {
        if (Enabled) _start.OnNext();
    }

    const engine::Subject<common::CustomTouchPhase>& OnDifferentTouchState() const override { return _phases; }
    const engine::Subject<>& OnTouchStart() const override { return _start; }
    const engine::Subject<>& OnTouchHold() const override { return _hold; }
    const engine::Subject<>& OnTouchEnd() const override { return _end; }
    glm::vec2 GetWorldTouchPosition() override { return {}; }
    glm::vec3 GetScreenTouchPosition() override { return {}; }
    void Enable(bool enabled) override { Enabled = enabled; }
    bool IsPointerOverUI() override { return false; }
    void SetRenderCamera(engine::Handle<engine::Camera>) override {}
    // Raises the end whether or not the input is enabled, unlike Press.
    void ForciblyEndInput() override { _end.OnNext(); }
    float GetHorizontalInput() override { return 0; }
    float GetVerticalInput() override { return 0; }
    void Tick(float) override {}

private:
    engine::Subject<common::CustomTouchPhase> _phases;
    engine::Subject<> _start, _hold, _end;
};

struct Curtain final : common::ILoadingCurtain {
    // Starts shown, so finding it hidden at the end proves that the loop's entry hid it.
    bool Shown = true;
    void Show() override { Shown = true; }
    void Hide() override { Shown = false; }
    void HideImmediate() override { Shown = false; }
};

/// Counts the steps and keeps the pause reasons.
struct CountedChests final : IIdleChestService {
    int Steps = 0;
    std::vector<std::string> Reasons;
    void Setup() override {}
    void Update() override { ++Steps; }
    void AddBlockReason(const std::string& reason) override { Reasons.push_back(reason); }
    // Erases every equal entry, so one removal undoes any number of additions of the same reason.
    void RemoveBlockReason(const std::string& reason) override { std::erase(Reasons, reason); }
};

struct SilentPrompt final : common::IRatingPrompt {
    void TryShow(AnswerCallback) override {}
    void IncreaseCustomEventCount() override {}
};

struct NoTutorial final : IIdleTutorial {
    void ProcessCurrentState() override {}
};

TEST(IdleLoopState, TouchInputStaysOffUntilTheCarHasSetOffEvenWhenTheHudSwitchedItOn) {
    testing::DrivingRig drive;
    // Both signals may be fired with nobody listening, as no tuning panel exists in this test.
    drive.bus->DeclareSignal<shared::IdleTuningPreviewSignal>(engine::NoSubscribers::Allow);
    drive.bus->DeclareSignal<shared::IdleTuningOpenedSignal>(engine::NoSubscribers::Allow);
    SwitchedInput input;
    Curtain curtain;
    SilentPrompt prompt;
    common::RateMeService rateMe{prompt};
    common::PausableTimeService time;
    common::FixedUpdateRunner steps{time};
    shared::RoadTrackFactory factory;
    shared::RoadTrackSubstituteService streaming{factory};
    // The main-road traffic, set up with no cars: the loop is not ticked here.
    engine::Container traffic;
    // FromInstance hands the container the rig's own objects, so the traffic works on the same
    // progress, stats and player model as the car being driven. Separate ones would leave it with
    // a model that never moves.
    traffic.Bind<common::IPlayerProgressProvider>().To<shared::testing::FakeProgress>().FromInstance(
        drive.rig.progress);
    traffic.Bind<IdlePlayerStatsProvider>().ToSelf().FromInstance(drive.rig.idleStats);
    traffic.Bind<IdlePlayerModel>().ToSelf().FromInstance(drive.model);
    traffic.BindGeneric<shared::NPCPoolingService>();
    traffic.BindGeneric<shared::NPCSpawnDataHandler>();
    traffic.Bind<shared::NPCColorProvider>().ToSelf();
    traffic.Bind<shared::NPCFactory>().ToSelf();
    traffic.Bind<IdleMainPackSpawnDataHandler>().ToSelf();
    traffic.Bind<IdleNPCService>().ToSelf();
    IdleTrafficControllerFactory sideTraffic{traffic, factory};
    IdleRoadService road{streaming, sideTraffic};
    common::testing::FakeHud hud;
    common::testing::FakeWindows windows;
    common::LocalAdsMediation mediation{engine::Platform::Of(drive.road.world)};
    common::ADSService ads{hud, windows, mediation};
    IdleStatsBonusHandler bonuses{time, ads, drive.rig.bonuses};
    CountedChests chests;
    NoTutorial tutorial;
    // Built last from the objects above. Locals are destroyed in reverse order, so the loop goes
    // before everything it was given.
    IdleGameLoopState loop{bonuses,  road,        drive.player, traffic.Resolve<IdleNPCService>(),
                           tutorial, rateMe,      chests,       steps,
                           input,    drive.model, curtain,      *drive.bus};

    // The car must be started before the loop is entered, since the entry lasts as long as the
    // setting off does.
    drive.Start(100);
    input.Enable(true);  // The HUD's set-up closes the tuning panel, which lets the finger in.
    // The first check below comes before any step, so Enter has to switch the input off before it
    // first waits. The task is kept in a local and polled while the steps run.
    engine::Task<> entry = loop.Enter({});
    int frames = 0;
    // Stops at 120 steps, so an entry that never completes fails at the assertion below and does
    // not hang the test.
    for (; !entry.IsCompleted() && frames < 120; ++frames) {
        EXPECT_FALSE(input.Enabled) << "frame " << frames;
        // A press in each step, as from an impatient player. Were the input on even for one of
        // them, the car would accelerate and the later check on IsAccelerating would fail.
        input.Press();
        drive.Step();
    }
    ASSERT_TRUE(entry.IsCompleted());
    EXPECT_FALSE(entry.IsFaulted());
    // The rig steps at 0.02 s, so 25 steps make 0.5 s. A lower count would mean that the entry did
    // not wait for the car.
    EXPECT_GE(frames, 25) << "half a second of setting off";
    EXPECT_FALSE(drive.speed.IsAccelerating()) << "no press came through";
    EXPECT_TRUE(input.Enabled);
    EXPECT_FALSE(curtain.Shown);

    // The same call that had no effect during the entry now reaches the player, which shows that
    // the earlier presses were held back by the switch and not by a missing subscription.
    input.Press();
    EXPECT_TRUE(drive.speed.IsAccelerating());
    // Disposal goes through the base type, the way a state machine holds its states.
    common::BaseState& state = loop;
    state.Dispose();
    EXPECT_FALSE(input.Enabled);
    // A second disposal has to be harmless, so whatever Dispose releases must tolerate being
    // released already.
    state.Dispose();  // The machine disposes its active state once more.
}

}  // namespace
}  // namespace game::idle
