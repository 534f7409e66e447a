/*
 * Drives the ad service through a fake HUD, fake windows and one of two mediations: the local one,
 * whose card counts down in world time, or a manual one whose callbacks the test raises. A
 * rewarded test makes a request, runs frames or raises callbacks, and then compares ordered
 * records: what the request's own handlers heard, which service events were raised and which
 * analytics reports arrived. Reports travel through the static analytics sender, so the recorder
 * must be alive when they are sent.
 */
#include <gtest/gtest.h>

#include "common/platform/PlatformTestKit.h"
#include "common/platform/ads/ADSService.h"
#include "common/platform/ads/LocalAdsMediation.h"
#include "common/platform/ads/RewardedAdCardView.h"
#include "engine/device/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

using namespace common;
using namespace common::testing;

namespace {

/// Everything one request heard, in order.
struct Heard {
    std::vector<std::string> Calls;
    // The handlers are given by position: earned, cancelled, failed, hidden. They capture this
    // object, so it has to outlive the request it is passed to.
    RewardedHandlers Handlers() {
        return {[this] { Calls.push_back("earned"); }, [this] { Calls.push_back("cancelled"); },
                [this] { Calls.push_back("failed"); }, [this] { Calls.push_back("hidden"); }};
    }
};

/// The placement and result of every ad report.
std::vector<std::string> AdReports(const AnalyticsRecorder& recorder) {
    std::vector<std::string> reports;
    // Parameter 1 is the placement and parameter 2 the result. An event with fewer parameters, or
    // with a value there that is not text, throws and fails the test instead of being skipped.
    for (const LoggedEvent& event : recorder.Events)
        reports.push_back(std::get<std::string>(event.Parameters.at(1).Value) + " " +
                          std::get<std::string>(event.Parameters.at(2).Value));
    return reports;
}

class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        ads.Initialize();
        // One callback serves all five events; the captured address tells EventName which one
        // fired.
        for (engine::Subject<>* event : {&ads.OnRewardedShow, &ads.OnRewardedFailed, &ads.OnRewardedEarned,
                                         &ads.OnRewardedCancelled, &ads.OnRewardedHide})
            events.Add(event->Subscribe([this, event] { raised.push_back(EventName(event)); }));
    }
    // Dispose runs in the destructor's body, while the mediation, the fakes and the recorder are
    // all still alive.
    ~AdsTest() override { ads.Dispose(); }

    std::string EventName(const engine::Subject<>* event) const {
        if (event == &ads.OnRewardedShow) return "show";
        if (event == &ads.OnRewardedFailed) return "failed";
        if (event == &ads.OnRewardedEarned) return "earned";
        if (event == &ads.OnRewardedCancelled) return "cancelled";
        // Only the five subscribed events get here, so what is left after the four checks is the
        // hide event.
        return "hide";
    }
    // Adding 0.1 ten times gives slightly less than 1, so Seconds(1) runs eleven frames. Tests
    // should therefore not depend on an exact frame count.
    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) world.RunFrame(0.1);
    }

    // The order of these members matters: each is built after those it refers to and destroyed
    // before them. The service comes after the HUD, windows and mediation it is given, and the
    // event subscriptions come after the service.
    engine::World world;
    engine::Platform& platform = engine::Platform::Of(world);
    AnalyticsRecorder analytics;
    FakeHud hud;
    FakeWindows windows;
    LocalAdsMediation mediation{platform};
    ADSService ads{hud, windows, mediation};
    engine::CompositeSubscription events;
    std::vector<std::string> raised;
};

}  // namespace

TEST_F(AdsTest, AnAdWatchedToTheEndEarnsOnceAndClosesByItself) {
    Heard chest;
    ads.ShowRewarded(ADSAnalyticsPlacement::idle_chest, chest.Handlers());
    EXPECT_TRUE(mediation.Card().IsOpen());
    EXPECT_EQ(mediation.Card().CountdownText(), "3");
    Seconds(2.5);
    // About half a second of the three is left and the card shows 1, so the countdown text is
    // rounded up.
    EXPECT_EQ(mediation.Card().CountdownText(), "1");
    EXPECT_TRUE(chest.Calls.empty());
    // This takes the total past three seconds, so the card closes with no call from the test.
    Seconds(1);
    EXPECT_FALSE(mediation.Card().IsOpen());
    EXPECT_EQ(chest.Calls, (std::vector<std::string>{"earned", "hidden"}));
    EXPECT_EQ(raised, (std::vector<std::string>{"show", "earned", "hide"}));
    EXPECT_EQ(AdReports(analytics), (std::vector<std::string>{"idle_chest success", "idle_chest watched"}));
}

TEST_F(AdsTest, ClosingTheCardEarlyCancels) {
    Heard bonus;
    ads.ShowRewarded(ADSAnalyticsPlacement::idle_bonus_max_power, bonus.Handlers());
    Seconds(1);
    mediation.Card().Close();
    // Runs past the moment the countdown would have ended, so a reward still paid after closing
    // would show up in the lists.
    Seconds(3);
    EXPECT_EQ(bonus.Calls, (std::vector<std::string>{"cancelled", "hidden"}));
    EXPECT_EQ(raised, (std::vector<std::string>{"show", "cancelled", "hide"}));
    EXPECT_EQ(AdReports(analytics),
              (std::vector<std::string>{"idle_bonus_max_power success", "idle_bonus_max_power canceled"}));
}

TEST_F(AdsTest, OfflineTheRequestFailsOpensTheWindowAndIsNeverPaidLater) {
    platform.SetInternetReachable(false);
    Heard garage;
    ads.ShowRewarded(ADSAnalyticsPlacement::garage_stat_update, garage.Handlers());
    EXPECT_FALSE(mediation.Card().IsOpen());
    EXPECT_EQ(windows.Opened, std::vector<WindowType>{WindowType::NoAvailableRewarded});
    // Press only runs the action stored by Open and leaves the shown flag alone. The flag drops
    // because that action closes the window.
    windows.Press(WindowType::NoAvailableRewarded);
    EXPECT_FALSE(windows.Shown[WindowType::NoAvailableRewarded]);
    EXPECT_EQ(raised, std::vector<std::string>{"failed"});
    EXPECT_EQ(AdReports(analytics), std::vector<std::string>{"garage_stat_update not_available"});

    // Back online, another placement is watched to the end. Its reward must go to the race
    // handlers alone, and the garage request keeps its single failure.
    platform.SetInternetReachable(true);
    Heard race;
    ads.ShowRewarded(ADSAnalyticsPlacement::race_chest, race.Handlers());
    Seconds(3.5);
    EXPECT_EQ(garage.Calls, std::vector<std::string>{"failed"});
    EXPECT_EQ(race.Calls, (std::vector<std::string>{"earned", "hidden"}));
}

TEST_F(AdsTest, ARequestWhileAnAdShowsFailsAndTheAdPaysOnlyItsOwn) {
    Heard chest, bonus;
    ads.ShowRewarded(ADSAnalyticsPlacement::idle_chest, chest.Handlers());
    ads.ShowRewarded(ADSAnalyticsPlacement::idle_bonus_double_income, bonus.Handlers());
    Seconds(3.5);
    EXPECT_EQ(bonus.Calls, std::vector<std::string>{"failed"});
    EXPECT_EQ(chest.Calls, (std::vector<std::string>{"earned", "hidden"}));
    // The refused request reports at once, so its entry falls between the start and the end of the
    // ad that was already showing.
    EXPECT_EQ(AdReports(analytics),
              (std::vector<std::string>{"idle_chest success", "idle_bonus_double_income not_available",
                                        "idle_chest watched"}));
}

TEST_F(AdsTest, HandlersStopWithTheirOwner) {
    Heard chest;
    {
        // The lifetime ends at the closing brace, before any frame runs. That silences the
        // handlers of this request only: the ad plays on and the service's own events are still
        // raised.
        engine::Lifetime owner;
        ads.ShowRewarded(ADSAnalyticsPlacement::idle_chest, chest.Handlers(), &owner);
    }
    Seconds(3.5);
    EXPECT_TRUE(chest.Calls.empty());
    EXPECT_EQ(raised, (std::vector<std::string>{"show", "earned", "hide"}));
}

TEST_F(AdsTest, TheCardViewShowsTheCountdownAndItsCloseButtonCancels) {
    engine::Node& node = world.Persistent().CreateNode("[Ad Card]");
    auto& group = node.AddComponent<engine::CanvasGroup>();
    auto& countdown = node.CreateChild("Countdown").AddComponent<engine::Label>();
    auto& close = node.CreateChild("Close").AddComponent<engine::Button>();
    auto& view = node.AddComponent<RewardedAdCardView>();
    view.Wire(&group, &countdown, &close);
    view.Construct(mediation.Card());
    // The view needs a frame to follow the card. With no ad open it must be transparent and let
    // touches through to whatever lies beneath.
    world.RunFrame(0.1);
    EXPECT_EQ(group.Alpha, 0);
    EXPECT_FALSE(group.BlocksRaycasts);

    Heard chest;
    ads.ShowRewarded(ADSAnalyticsPlacement::idle_chest, chest.Handlers());
    world.RunFrame(0.1);
    EXPECT_EQ(group.Alpha, 1);
    EXPECT_EQ(countdown.Text, "3");
    // Goes through the button instead of calling Close on the card, so it also checks that the
    // view connected the two.
    close.Click();
    world.RunFrame(0.1);
    EXPECT_EQ(group.Alpha, 0);
    EXPECT_EQ(chest.Calls, (std::vector<std::string>{"cancelled", "hidden"}));
}

namespace {

/// Shows nothing by itself: the test raises its callbacks.
class ManualMediation final : public AdsMediation {
public:
    void SetInterstitialInterval(float seconds) override { Interval = seconds; }
    void ShowRewarded() override { ++Requests; }
    bool IsInterstitialReady() const override { return Ready; }
    void ShowInterstitial() override { ++Interstitials; }
    std::unique_ptr<IBannerView> CreateBanner(BannerSize) override { return nullptr; }

    float Interval = 0;
    int Requests = 0;
    int Interstitials = 0;
    bool Ready = false;
};

}  // namespace

TEST(ADSService, TwoRequestsBeforeAnyCallbackBelongToTheSecond) {
    AnalyticsRecorder analytics;
    FakeHud hud;
    FakeWindows windows;
    ManualMediation mediation;
    ADSService ads(hud, windows, mediation);
    ads.Initialize();
    // The interval starts at 0 in this mediation, so 120 can only have come from Initialize.
    EXPECT_EQ(mediation.Interval, 120);
    Heard first, second;
    ads.ShowRewarded(ADSAnalyticsPlacement::idle_chest, first.Handlers());
    // No callback has arrived between the two calls, so the second request takes the place of the
    // first, which then hears nothing. In the fixture's test the first ad is already on screen,
    // and there the later request is the one that fails.
    ads.ShowRewarded(ADSAnalyticsPlacement::race_chest, second.Handlers());
    mediation.RewardedShown.OnNext();
    mediation.RewardedCompleted.OnNext();
    mediation.RewardedCompleted.OnNext();  // A second completion pays nothing more.
    mediation.RewardedClosed.OnNext();
    EXPECT_TRUE(first.Calls.empty());
    EXPECT_EQ(second.Calls, (std::vector<std::string>{"earned", "hidden"}));
    // The second completion is still reported although it pays nothing: the handler runs once and
    // "watched" appears twice.
    EXPECT_EQ(AdReports(analytics),
              (std::vector<std::string>{"race_chest success", "race_chest watched", "race_chest watched"}));
}

TEST(ADSService, InterstitialsFollowTheSwitchAndTheMediation) {
    FakeHud hud;
    FakeWindows windows;
    ManualMediation mediation;
    ADSService ads(hud, windows, mediation);
    ads.Initialize();
    int hides = 0;
    auto subscription = ads.OnInterstitialHide.Subscribe([&] { ++hides; });
    // Interstitials are not enabled yet, so this close is not passed on. The single hide counted
    // below comes from the close after the switch.
    mediation.InterstitialClosed.OnNext();
    ads.EnableInterstitial(true);
    mediation.InterstitialClosed.OnNext();
    EXPECT_EQ(hides, 1);

    // Not ready means false and no call to the mediation, which is why the counter stands at 1
    // after two attempts.
    EXPECT_FALSE(ads.TryShowInterstitial());
    mediation.Ready = true;
    EXPECT_TRUE(ads.TryShowInterstitial());
    EXPECT_EQ(mediation.Interstitials, 1);
    // The HUD was told twice to hide its ads view and not once to show it, even though an
    // interstitial was started.
    EXPECT_EQ(hud.AdsView, (std::vector<bool>{false, false}));
    // The test's own subscription stays alive, so a count that stays at 1 shows that the service
    // stopped forwarding.
    ads.Dispose();
    mediation.InterstitialClosed.OnNext();
    EXPECT_EQ(hides, 1);
}
