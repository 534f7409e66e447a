// The idle HUD and its chests in the running game: by touches alone the first chest is driven to, chosen, shown and
// claimed, and a power level is bought; a game that quits at the first chest or during a tuning's camera turn loses
// neither; the big box opens only for its own ad; the miles still add up far from the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "common/data/configs/PlayerProjectConfig.h"
#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/data/progress/TutorialStageProvider.h"
#include "common/platform/prefs/PreferencesService.h"
#include "engine/ScratchFolder.h"
#include "engine/async/Subscription.h"
#include "engine/device/Preferences.h"
#include "engine/inject/Container.h"
#include "engine/inject/ContainerDriver.h"
#include "engine/inject/SceneContext.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/idle/bonuses/IdleStatsBonusHandler.h"
#include "game/idle/chests/IdleChestDistanceAnalyticsService.h"
#include "game/idle/chests/IdleDistanceChestService.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/lootboxes/LootBoxPresenter.h"
#include "game/shared/lootboxes/LootBoxView.h"
#include "game/shared/windows/LootBoxOfferWindow.h"
#include "game/shared/windows/WindowService.h"
#include "playtest/Driver.h"

namespace {

using Json = nlohmann::json;
using game::idle::IdleChestType;
using game::idle::IdleDistanceChestService;

// Each test drives a real game on a scratch data folder through the driver's text commands, and
// reaches into its containers to read state or to set up a situation that would take long to play.
// Start can be called again within a test: it replaces the game but keeps the folder, so the
// second game knows only what the first one left there. What App, Idle, Progress and Chests hand
// out comes from the running game, so it has to be fetched anew after each Start.
class IdleHudPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A player past the tutorial, whose hints would otherwise block the buttons this test presses.
        {
            // The inner block ends this object before the game is started on the same folder, so
            // the two never have the preferences open together.
            engine::Preferences preferences(_data.Path());
            common::TutorialStageProvider::SetStage(preferences, common::TutorialStage::Finished);
        }
        Start();
    }

    /// A game on this test's data folder, driven until the idle drive has set off.
    void Start() {
        // Assigning the new driver alone would build it while the old one still lived, with two
        // games on one folder for a moment.
        _driver.reset();
        playtest::Options options;
        options.DataFolder = _data.Path();
        options.AssetsFolder = MILEPOST_ASSETS_DIR;
        _driver = std::make_unique<playtest::Driver>(options);
        Run("wait 3");
        ASSERT_EQ(_driver->GetWorld().Active().Name(), "Idle");
    }
    // A refused command fails the test without stopping it, and the message shows the command with
    // its whole answer.
    Json Run(const std::string& command) {
        Json answer = Json::parse(_driver->Execute(command));
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    }
    // The slash before the name makes it match a whole last path segment: "/ClaimButton" is not
    // found in "/Root/ReclaimButton". One reachable node of that name is enough, and a node
    // without a "reachable" field counts as out of reach.
    bool Reachable(const std::string& name) {
        const Json ui = Run("ui");
        return std::ranges::any_of(ui["nodes"], [&](const Json& node) {
            return node["path"].get<std::string>().ends_with("/" + name) && node.value("reachable", false);
        });
    }

    engine::Container& App() { return engine::ApplicationContext::Of(_driver->GetWorld()).GetContainer(); }
    // Takes the first root of the active scene whose SceneContext already has its container, and
    // throws when there is none, so that a caller never gets an empty reference.
    engine::Container& Idle() {
        const engine::Scene& scene = _driver->GetWorld().Active();
        for (std::size_t i = 0; i < scene.RootCount(); ++i)
            if (auto* context = scene.Root(i).GetComponent<engine::SceneContext>(); context && context->GetContainer())
                return *context->GetContainer();
        throw std::logic_error("the idle scene has no container");
    }
    common::IPlayerProgressProvider& Progress() { return App().Resolve<common::IPlayerProgressProvider>(); }
    IdleDistanceChestService& Chests() { return Idle().Resolve<IdleDistanceChestService>(); }
    // A window that the service does not have yet and one that exists but is hidden both count as
    // not shown.
    bool OfferShown() {
        auto* offer = App().Resolve<game::shared::WindowService>().GetWindow<game::shared::LootBoxOfferWindow>(
            common::WindowType::LootBoxOffer);
        return offer && offer->Shown();
    }
    const common::IdleLootBoxConfig& FirstChest() {
        return Progress().GetCurrentProjectConfig().Stats.IdleDistanceBoxes().front();
    }
    bool Owns(std::int32_t detail) {
        return std::ranges::any_of(Progress().GetCurrentDetailProgress(),
                                   [detail](const common::DetailProgress& owned) { return owned.Id == detail; });
    }
    void SetDollars(int dollars) {
        App().Resolve<game::shared::ResourceService>().SetResource(common::ResourceType::Dollars, dollars);
    }

    // Declared before the driver because members are destroyed in reverse order: the game goes
    // first, then the folder it works on.
    engine::testing::ScratchFolder _data;
    std::unique_ptr<playtest::Driver> _driver;
};

TEST_F(IdleHudPlayTest, ByTouchesAloneTheFirstChestIsDrivenToClaimedAndAPowerLevelBought) {
    // Hold, let the engine cool, hold again, until the first chest's miles are driven.
    for (int round = 0; round < 80 && !Reachable("SmallChestButton"); ++round) {
        // A round waits 3 + 0.5, so 80 rounds end the drive after 280 at the latest, and the
        // assertion after the loop then reports the missing chest.
        Run("down 270 600");
        Run("wait 3");
        Run("up");
        Run("wait 0.5");
    }
    ASSERT_TRUE(Reachable("SmallChestButton")) << "the first chest is offered";
    EXPECT_TRUE(Reachable("BigChestButton"));

    Run("tap SmallChestButton");
    Run("wait 5");
    ASSERT_TRUE(Reachable("ClaimButton"));
    const auto& presenter = App().Resolve<game::shared::LootBoxPresenter>();
    EXPECT_GE(presenter.View->Cards().size(), 2u) << "the first part and the dollars";
    // Looked at before the claim on purpose: the part is owned once the chest is chosen, and
    // claiming is not what grants it.
    EXPECT_TRUE(Owns(90)) << "the tutorial's part";

    Run("tap ClaimButton");
    Run("wait 0.5");
    EXPECT_FALSE(Reachable("ClaimButton"));
    EXPECT_EQ(Progress().GetCurrentIdleProgress().ChestOpenedCount, 1);
    // Compares addresses, as NextBox points into the project's own list of boxes: with one chest
    // opened, the next is the one at index 1.
    EXPECT_EQ(Chests().NextBox(), &Progress().GetCurrentProjectConfig().Stats.IdleDistanceBoxes()[1]);

    // Copied as a number before the tap, since the progress itself changes with the purchase.
    const int level = Progress().GetCurrentUpgradeProgress().PowerLevel;
    ASSERT_TRUE(Reachable("PowerButton"));
    Run("tap PowerButton");
    Run("wait 0.5");
    EXPECT_EQ(Progress().GetCurrentUpgradeProgress().PowerLevel, level + 1) << "the chest's dollars pay for it";
    EXPECT_EQ(Run("state")["errors"], 0);
}

TEST_F(IdleHudPlayTest, AGameThatQuitsAtTheFirstChestOffersItAgain) {
    Chests().OpenNextChestForcibly();  // As the tutorial opens it.
    Run("wait 0.5");
    ASSERT_TRUE(Reachable("SmallChestButton"));
    Run("quit");

    Start();
    // Being offered does not count as being opened: with the count still 0, the next box is again
    // the first.
    EXPECT_EQ(Progress().GetCurrentIdleProgress().ChestOpenedCount, 0);
    EXPECT_EQ(Chests().NextBox(), &FirstChest());
    Chests().OpenNextChestForcibly();
    Run("wait 0.5");
    Run("tap SmallChestButton");
    Run("wait 0.5");
    EXPECT_TRUE(Owns(90)) << "its part is still to be had";
}

TEST_F(IdleHudPlayTest, APaidTuningKeepsItsPartsWhenTheGameQuitsDuringTheCameraTurn) {
    SetDollars(1000);
    Run("tap TuningButton");
    Run("wait 0.5");
    Run("tap Idle Tuning Button");  // The first item: the wheels, the cheapest.
    // Kept short so that the quit lands while the camera is still turning; a longer wait would let
    // the turn end and test nothing special.
    Run("wait 0.1");
    Run("quit");

    Start();
    const common::TuningConfig& wheels = Progress().GetTuningOfCategoryForCurrentProject(common::DetailCategory::Wheel);
    for (const common::DetailConfig& detail : wheels.Details) {
        // Both indexes count places within this one tuning, while Owns asks by the detail's full
        // id. Every other detail of the wheels must still be locked, so a purchase that opened too
        // much fails as well.
        const bool opened = detail.InsidePlacementDetailId == wheels.IndexOfDefaultDetail ||
                            detail.InsidePlacementDetailId == wheels.IndexOfDetailOpenedOnPurchase;
        EXPECT_EQ(Owns(detail.Id()), opened) << "detail " << detail.Id();
    }
    // One entry means the purchase was neither lost nor recorded twice.
    EXPECT_EQ(Progress().GetCurrentTuningProgress().size(), 1u);
}

TEST_F(IdleHudPlayTest, TheBigBoxOpensOnlyForTheAdItAskedFor) {
    // The handler writes to this counter by reference, so it is declared before the subscription
    // and outlives it.
    int rewarded = 0;
    engine::Subscription opened = Chests().ChestOpened.Subscribe([&](IdleChestType type) {
        EXPECT_EQ(type, IdleChestType::Rewarded);
        ++rewarded;
    });
    Chests().OpenNextChestForcibly();
    Run("wait 0.5");

    // No ad can be had: the request fails and is dropped; a bonus's ad watched after it opens nothing.
    Run("online off");
    Run("tap BigChestButton");
    Run("wait 0.5");
    // This tap is a check too: if the failed request had put up nothing to close, the answer would
    // not be ok and Run would fail.
    Run("tap CloseButton");
    Run("online on");
    Idle().Resolve<game::idle::IdleStatsBonusHandler>().ApplyBonus(common::BonusType::Income_X2);
    // As long as the wait that lets the box open further down, so a count of 0 here does not just
    // mean that it was read too early.
    Run("wait 3.5");
    EXPECT_EQ(rewarded, 0);
    EXPECT_TRUE(OfferShown()) << "both boxes are still offered";
    // Shows that the bonus really was granted, without which the count of 0 would prove little.
    EXPECT_FALSE(Idle().Resolve<game::idle::IdleStatsBonusHandler>().ActiveBonuses().empty());

    Run("tap BigChestButton");
    Run("wait 3.5");
    EXPECT_EQ(rewarded, 1);
    EXPECT_FALSE(OfferShown());
}

TEST_F(IdleHudPlayTest, MilesStillAddUpTwentyThousandMilesOut) {
    // Where a step's few ten-thousandths of a mile are below half a float's spacing.
    App().Resolve<common::PreferencesService>().Store().SetInt(
        game::idle::IdleChestDistanceAnalyticsService::LastReported, 20000);
    // A reference into the live progress: the running game goes on from the value written here,
    // and the checks read what it has added since.
    common::IdleProgress& idle = Progress().GetCurrentIdleProgress();
    idle.PassedMilesDistanceTotal = 20000;
    Run("wait 3");
    // Between 16384 and 32768 floats lie 1/512, about 0.00195, apart, so a step under 0.00098
    // added straight to 20000 would round back to 20000. The lower bound is about five such
    // spacings up; the upper one catches miles counted too fast.
    EXPECT_GT(idle.PassedMilesDistanceTotal, 20000.01f);
    EXPECT_LT(idle.PassedMilesDistanceTotal, 20000.2f);
}

}  // namespace
