// The rewarded bonuses' cycle over the local ad stand-in: asked for, watched, active, cooling down, ready again.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/framework/ticks/PausableTimeService.h"
#include "common/platform/PlatformTestKit.h"
#include "common/platform/ads/ADSService.h"
#include "common/platform/ads/LocalAdsMediation.h"
#include "engine/async/CompositeSubscription.h"
#include "engine/device/Platform.h"
#include "engine/scene/World.h"
#include "game/idle/bonuses/IdleBonusEffectProvider.h"
#include "game/idle/bonuses/IdleStatsBonusHandler.h"

namespace game::idle {
namespace {

common::IdleBonusData Bonus(common::BonusType type, float active, float cooldown) {
    common::IdleBonusData bonus;
    bonus.Label = "Bonus";
    bonus.Type = type;
    bonus.ActiveTime = active;
    bonus.CooldownTime = cooldown;
    return bonus;
}

// Events without a time go to one `log`, so tests can check their order across kinds, while the
// seconds left go to `active` and `cooling`. The constructor subscribes before any test calls
// `Setup`, because `Setup` itself announces each listed bonus as ready.
class IdleStatsBonusHandlerTest : public ::testing::Test {
protected:
    IdleStatsBonusHandlerTest() {
        ads.Initialize();
        handler.Initialize();
        heard.Add(handler.OnBonusApplied.Subscribe([this](common::BonusType) { log.push_back("applied"); }));
        heard.Add(handler.OnBonusProcessing.Subscribe([this](BonusTimeLeft left) { active.push_back(left.Seconds); }));
        heard.Add(handler.OnBonusEnded.Subscribe([this](common::BonusType) { log.push_back("ended"); }));
        heard.Add(handler.OnBonusCooldown.Subscribe([this](BonusTimeLeft left) { cooling.push_back(left.Seconds); }));
        heard.Add(handler.OnBonusReadyToUse.Subscribe([this](common::BonusType) { log.push_back("ready"); }));
        heard.Add(handler.AreBonusesEnded.Subscribe([this] { log.push_back("all ended"); }));
    }
    // Undoes the constructor's two `Initialize` calls in reverse order, so the handler is disposed
    // of while the ad service is still running.
    ~IdleStatsBonusHandlerTest() override {
        handler.Dispose();
        ads.Dispose();
    }

    // Runs whole frames of 0.1 s, so 3.05 becomes 31 frames, or 3.1 s. The 1e-9 absorbs rounding:
    // ten additions of 0.1 give slightly less than 1, which would otherwise let an eleventh frame
    // run.
    void Seconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) world.RunFrame(0.1);
    }
    /// Asks for the bonus and watches its ad to the end.
    void Watch(common::BonusType type) {
        handler.ApplyBonus(type);
        Seconds(3.05);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_FALSE(mediation.Card().IsOpen());
    }

    // Members are built from top to bottom and each needs some above it: the platform the world,
    // the mediation the platform, the handler the time, ads and effects. Keep this order when
    // adding one.
    engine::World world;
    engine::Platform& platform = engine::Platform::Of(world);
    common::testing::FakeHud hud;
    common::testing::FakeWindows windows;
    common::LocalAdsMediation mediation{platform};
    common::ADSService ads{hud, windows, mediation};
    common::PausableTimeService time;
    IdleBonusEffectProvider effects;
    IdleStatsBonusHandler handler{time, ads, effects};
    engine::CompositeSubscription heard;
    std::vector<std::string> log;
    std::vector<float> active, cooling;
};

TEST_F(IdleStatsBonusHandlerTest, AWatchedAdRunsTheBonusItsTimeThenItsCooldownThenMakesItReady) {
    handler.Setup({Bonus(common::BonusType::Income_X2, 2, 1)});
    EXPECT_EQ(log, std::vector<std::string>{"ready"});
    log.clear();
    handler.ApplyBonus(common::BonusType::Income_X2);
    EXPECT_TRUE(log.empty()) << "nothing until the ad has been watched";
    Seconds(3.05);
    EXPECT_EQ(log, std::vector<std::string>{"applied"});
    EXPECT_EQ(effects.IncomeMultiplier(), 2);

    // These 2.5 s cover the 2 s of activity but not the whole cooldown of 1 s after it, so "ready"
    // must not be in the log yet.
    Seconds(2.5);
    EXPECT_EQ(log, (std::vector<std::string>{"applied", "ended", "all ended"}));
    EXPECT_EQ(effects.IncomeMultiplier(), 1);
    ASSERT_FALSE(active.empty());
    // The first report comes one frame after the start: 2 − 0.1 = 1.9.
    EXPECT_NEAR(active.front(), 1.9f, 1e-4f) << "from the frame after it started";
    EXPECT_GT(active.back(), 0);
    // Sorted when read backwards means that the time left never rises from one report to the next.
    EXPECT_TRUE(std::is_sorted(active.rbegin(), active.rend()));

    Seconds(1.1);
    EXPECT_EQ(log.back(), "ready");
    EXPECT_GT(cooling.back(), 0);
}

TEST_F(IdleStatsBonusHandlerTest, ABonusWithNoTimeEndsOnTheNextFrameWithoutCountingDown) {
    handler.Setup({Bonus(common::BonusType::Max_Power, 0, 5)});
    Watch(common::BonusType::Max_Power);
    // All of this happens inside `Watch`, whose 31 frames leave at least one after the ad's end.
    // "ready" comes from `Setup`; the 5 s cooldown is still running, so there is no second one.
    EXPECT_EQ(log, (std::vector<std::string>{"ready", "applied", "ended", "all ended"}));
    EXPECT_TRUE(active.empty());
    EXPECT_FALSE(effects.IsMaxPower());
}

// The 8 s bonus goes on running during the second ad, which takes 3.1 s, so about 4.9 s remain
// when the 1 s bonus starts. The waits of 1.1 and 4 s then bring the total to 8.2 s, just past its
// end; changing any of these times means checking that sum again.
TEST_F(IdleStatsBonusHandlerTest, OnlyTheLastOfTwoOverlappingBonusesToEndReportsThatAllHaveEnded) {
    handler.Setup({Bonus(common::BonusType::Max_Power, 1, 5), Bonus(common::BonusType::Infinite_Stamina, 8, 5)});
    Watch(common::BonusType::Infinite_Stamina);
    Watch(common::BonusType::Max_Power);
    EXPECT_TRUE(effects.IsMaxPower() && effects.IsInfiniteStamina());
    Seconds(1.1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ended"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "all ended"), 0);
    Seconds(4);
    EXPECT_EQ(std::count(log.begin(), log.end(), "all ended"), 1);
    EXPECT_TRUE(handler.ActiveBonuses().empty());
}

TEST_F(IdleStatsBonusHandlerTest, AnotherAdsRewardOrAPausedGameChangesNothing) {
    handler.Setup({Bonus(common::BonusType::Income_X2, 10, 5)});
    ads.ShowRewarded(common::ADSAnalyticsPlacement::idle_chest);
    Seconds(3.05);
    EXPECT_EQ(log, std::vector<std::string>{"ready"}) << "a chest's ad switches no bonus on";

    Watch(common::BonusType::Income_X2);
    // Lets some reports arrive first, since `active.back()` below needs a non-empty list.
    Seconds(0.3);
    time.StopTime();
    const float left = active.back();
    // Frames still run while the time is stopped. The bonus has over 9 s left, so an unchanged
    // last report cannot come from its having ended.
    Seconds(1);
    EXPECT_EQ(active.back(), left);
}

// The connection is off only while the bonus is asked for, so that its ad fails. The chest's ad
// then succeeds; had the request stayed pending, that reward would have switched on a 10 s bonus,
// still visible in the multiplier at the end.
TEST_F(IdleStatsBonusHandlerTest, ABonusWhoseAdFailedIsDroppedAndPaidByNoLaterAd) {
    handler.Setup({Bonus(common::BonusType::Income_X2, 10, 5)});
    platform.SetInternetReachable(false);
    handler.ApplyBonus(common::BonusType::Income_X2);
    platform.SetInternetReachable(true);
    ads.ShowRewarded(common::ADSAnalyticsPlacement::idle_chest);
    Seconds(3.05);
    EXPECT_EQ(log, std::vector<std::string>{"ready"}) << "the chest's ad pays no bonus";
    EXPECT_EQ(effects.IncomeMultiplier(), 1);
}

TEST_F(IdleStatsBonusHandlerTest, AskingForABonusThatIsNotListedFails) {
    handler.Setup({Bonus(common::BonusType::Income_X2, 10, 5)});
    try {
        handler.ApplyBonus(common::BonusType::Max_Power);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Bonus with type Max_Power not found");
    }
    // Bonuses are asked for by type, so a list naming one type twice is refused, even when both
    // entries have the same times.
    EXPECT_THROW(handler.Setup({Bonus(common::BonusType::Income_X2, 1, 1), Bonus(common::BonusType::Income_X2, 1, 1)}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace game::idle
