/*
 * Runs purchases through a real ResourceService and PlayerStatsHandler, with the progress,
 * analytics and windows replaced by recorders, and then drives SimpleTimer with a hand-set clock.
 * A purchase takes the price from the resources, changes the shared progress and saves it; a level
 * the player can't afford changes nothing and opens a window instead. The timer tests set a delta
 * and call Tick by hand, so each call stands for one frame.
 */
#include "game/shared/purchases/PurchaseService.h"

#include <gtest/gtest.h>

#include "common/framework/ticks/ITimeService.h"
#include "common/platform/IWindowService.h"
#include "game/shared/EconomyTestKit.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/purchases/SimpleTimer.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::shared {
namespace {

using common::DetailCategory;

// At level 0 each price is its base, so 40 buys the first Power level and 30 the first Stamina
// level.
constexpr const char* Projects = R"({"DefaultProjectOnStart": 1, "Projects": [{"_id": 1, "Model": "Ravivovu_R89",
  "Stats": {"MaxPowerLevelWithoutTuning": 10, "_basePowerPrice": "40", "PowerPriceMultiplier": 1.5,
            "_baseStaminaPrice": "30", "StaminaPriceMultiplier": 1.2, "_baseIncomePrice": "50",
            "IncomePriceMultiplier": 1.2},
  "Tunings": [{"Category": "Wheel", "_price": "150", "UnlockLevelsStatType": "Power", "UnlockLevelsCount": 5,
               "BuffStatType": "Armor", "ImmediateBuffValue": 2, "RatingAddValue": 1}]}]})";

// Records the window calls and keeps the action given to Open without running it, so a test
// decides when the window is closed.
struct RecordedWindows final : common::IWindowService {
    std::vector<common::WindowType> Opened;
    std::function<void()> CloseAction;
    std::vector<common::WindowType> Closed;

    void Open(common::WindowType type, std::function<void()> action) override {
        Opened.push_back(type);
        CloseAction = std::move(action);
    }
    void Close(common::WindowType type) override { Closed.push_back(type); }
};

class PurchaseServiceTest : public ::testing::Test {
protected:
    // Declaration order is construction order: purchases takes progress, resources, stats and
    // windows, and resources needs prefs and the bus, so each must stay above its users.
    testing::TestData data{Projects};
    testing::FakeProgress progress{data.Data()};
    testing::ScratchPreferences prefs;
    std::unique_ptr<engine::SignalBus> bus = testing::EconomyBus();
    ResourceService resources{prefs.Service, *bus};
    testing::RecordedAnalytics analytics;
    PlayerStatsHandler stats{progress, analytics};
    RecordedWindows windows;
    PurchaseService purchases{progress, resources, stats, windows};
};

TEST_F(PurchaseServiceTest, ExactlyThePriceBuysALevelAndSavesIt) {
    resources.SetResource(common::ResourceType::Dollars, 40);
    // Starts at -1, a level the progress never holds here, so a signal that is not fired fails the
    // check just as a wrong order does.
    int levelSeenBySignal = -1;
    const engine::SignalSubscription heard = bus->Subscribe<ResourcesChangedSignal>(
        [&] { levelSeenBySignal = progress.GetCurrentUpgradeProgress().PowerLevel; });
    EXPECT_TRUE(purchases.RequestPurchasePower());
    EXPECT_EQ(resources.GetDollars(), 0);
    EXPECT_EQ(progress.GetCurrentUpgradeProgress().PowerLevel, 1);
    EXPECT_EQ(levelSeenBySignal, 0) << "the payment comes before the level";
    EXPECT_EQ(progress.Saves, 1);
    EXPECT_TRUE(windows.Opened.empty());
}

TEST_F(PurchaseServiceTest, ADollarShortOpensTheWindowThatItsCloseActionCloses) {
    // One less than the Stamina price of 30.
    resources.SetResource(common::ResourceType::Dollars, 29);
    EXPECT_FALSE(purchases.RequestPurchaseStamina());
    EXPECT_EQ(resources.GetDollars(), 29);
    EXPECT_EQ(progress.GetCurrentUpgradeProgress().StaminaLevel, 0);
    EXPECT_EQ(progress.Saves, 0);
    ASSERT_EQ(windows.Opened, (std::vector{common::WindowType::NotEnoughMoney}));
    // Stops the test if no action was given, since calling an empty std::function throws.
    ASSERT_TRUE(windows.CloseAction);
    windows.CloseAction();
    EXPECT_EQ(windows.Closed, (std::vector{common::WindowType::NotEnoughMoney}));
}

TEST_F(PurchaseServiceTest, ATuningIsPaidAppliedAndRecordedOnce) {
    resources.SetResource(common::ResourceType::Dollars, 1000);
    EXPECT_TRUE(purchases.RequestPurchaseTuning(DetailCategory::Wheel));
    // 1000 - 150 = 850. The one payment raises the Power cap by 5, adds the Armor buff of 2 and
    // stores one tuning entry, all under a single save.
    EXPECT_EQ(resources.GetDollars(), 850);
    EXPECT_EQ(progress.GetCurrentUpgradeProgress().AdditionalMaxPowerLevels, 5);
    EXPECT_EQ(progress.GetCurrentUpgradeProgress().Armor, 2.0f);
    ASSERT_EQ(progress.GetCurrentTuningProgress().size(), 1u);
    EXPECT_EQ(progress.Saves, 1);

    // The 850 left would cover the price of 150 again, so it is ownership that refuses this
    // request, and no window opens for it.
    EXPECT_FALSE(purchases.RequestPurchaseTuning(DetailCategory::Wheel));
    EXPECT_EQ(resources.GetDollars(), 850) << "a tuning already owned costs nothing";
    EXPECT_EQ(progress.GetCurrentTuningProgress().size(), 1u);
    EXPECT_TRUE(windows.Opened.empty());
}

TEST_F(PurchaseServiceTest, NitroIsSpentOneAtATimeWithoutAWindow) {
    resources.SetResource(common::ResourceType::Nitro, 1);
    EXPECT_TRUE(purchases.RequestConsumeNitro());
    EXPECT_EQ(purchases.GetNitroCount(), 0);
    // Running out of Nitro is reported by the return value alone, unlike a shortage of Dollars.
    EXPECT_FALSE(purchases.RequestConsumeNitro());
    EXPECT_TRUE(windows.Opened.empty());
}

// A clock whose Delta the test sets before each Tick; the other readings are fixed and the
// controls do nothing.
class SteppedTime final : public common::ITimeService {
public:
    float Delta = 0;
    std::chrono::system_clock::time_point UtcNow() const override { return {}; }
    float DeltaTime() const override { return Delta; }
    float PassedTime() const override { return 0; }
    float FixedDeltaTime() const override { return 0; }
    std::int32_t DeltaTimeMilliseconds() const override { return 0; }
    std::int32_t FixedDeltaTimeMilliseconds() const override { return 0; }
    void UpdateTimeScale(float) override {}
    void StopTime() override {}
    void StartTime() override {}
};

TEST(SimpleTimerTest, FiresOnceWhenTheDeltasReachItsTimeAndStops) {
    SteppedTime time;
    SimpleTimer timer(time);
    int expired = 0;
    const engine::Subscription heard = timer.OnExpired.Subscribe([&] { ++expired; });
    time.Delta = 1;
    timer.Tick();
    EXPECT_EQ(expired, 0) << "stopped when made";

    // Deltas of 1, 1, 0 and 1 add up to 3 only on the last Tick, and reaching the time exactly is
    // enough to fire.
    timer.Launch(3);
    timer.Tick();
    timer.Tick();
    EXPECT_EQ(expired, 0);
    time.Delta = 0;
    timer.Tick();
    EXPECT_EQ(expired, 0) << "paused time does not count";
    time.Delta = 1;
    timer.Tick();
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(timer.IsRunning());
    // A further Tick adds nothing, because expiry has stopped the timer until the next Launch.
    timer.Tick();
    EXPECT_EQ(expired, 1);

    // Launch also works without a time; three more deltas of 1 bring exactly one more firing.
    timer.Launch();
    for (int frame = 0; frame < 3; ++frame) timer.Tick();
    EXPECT_EQ(expired, 2);
}

TEST(SimpleTimerTest, AHandlerThatRelaunchesFindsTheTimerStopped) {
    SteppedTime time;
    time.Delta = 5;
    SimpleTimer timer(time);
    // The handler's Launch does not outlast the Tick that raised the event: the timer is stopped
    // afterwards. Code that wants it to repeat must launch it after Tick returns, as the test
    // above does.
    const engine::Subscription relaunch = timer.OnExpired.Subscribe([&] { timer.Launch(1); });
    timer.Launch(1);
    timer.Tick();
    EXPECT_FALSE(timer.IsRunning());
}

}  // namespace
}  // namespace game::shared
