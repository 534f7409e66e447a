// A chest in the running game, from the offer to the claim: the first distance chest's boxes are offered in the
// chest window, the free one is chosen and opened, its cards pop in over the chest and the claim puts everything
// back. MILEPOST_CHEST_SHOTS names a folder to keep the three moments as chest-offer.png, chest-opening.png and
// chest-cards.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "common/data/staticdata/IStaticDataService.h"
#include "common/framework/input/IInputService.h"
#include "engine/ScratchFolder.h"
#include "engine/inject/ContainerDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/shared/lootboxes/LootBoxAnimator.h"
#include "game/shared/lootboxes/LootBoxPresenter.h"
#include "game/shared/lootboxes/LootBoxService.h"
#include "game/shared/lootboxes/LootBoxView.h"
#include "game/shared/sound/PlayerSoundController.h"
#include "game/shared/windows/LootBoxOfferWindow.h"
#include "game/shared/windows/WindowService.h"
#include "playtest/Driver.h"

namespace {

using Json = nlohmann::json;

class LootBoxPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        playtest::Options options;
        options.DataFolder = _data.Path();
        options.AssetsFolder = MILEPOST_ASSETS_DIR;
        _driver = std::make_unique<playtest::Driver>(options);
        for (int frame = 0; frame < 900 && _driver->GetWorld().Active().Name() != "Idle"; ++frame)
            _driver->RunFrames(1);
        ASSERT_EQ(_driver->GetWorld().Active().Name(), "Idle");
        // The drive starts behind the loading curtain, which takes every touch until it has gone.
        Run("wait 3");
    }

    engine::Container& Container() { return engine::ApplicationContext::Of(_driver->GetWorld()).GetContainer(); }
    Json Run(const std::string& command) {
        Json answer = Json::parse(_driver->Execute(command));
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    }
    /// Saved into MILEPOST_CHEST_SHOTS when it is set.
    void Shot(const char* name) {
        if (const char* folder = std::getenv("MILEPOST_CHEST_SHOTS"))
            Run("shot " + (std::filesystem::path(folder) / name).string());
    }
    bool Reachable(const std::string& name) {
        const Json ui = Run("ui");
        for (const Json& node : ui["nodes"])
            if (node["path"].get<std::string>().ends_with("/" + name) && node.value("reachable", false)) return true;
        return false;
    }

    engine::testing::ScratchFolder _data;
    std::unique_ptr<playtest::Driver> _driver;
};

TEST_F(LootBoxPlayTest, TheFirstDistanceChestIsOfferedOpenedAndClaimed) {
    const common::IdleLootBoxConfig& chest =
        Container().Resolve<common::IStaticDataService>().GetDefaultFirstProject().Stats.IdleDistanceBoxes().front();
    auto& windows = Container().Resolve<game::shared::WindowService>();
    auto& service = Container().Resolve<game::shared::LootBoxService>();
    auto& presenter = Container().Resolve<game::shared::LootBoxPresenter>();
    auto& input = Container().Resolve<common::IInputService>();
    // The idle drive's car reads the sound config as it is made; this scene has no car yet.
    Container().Resolve<game::shared::PlayerSoundController>().Setup();

    int claimed = 0;
    auto& offer = windows.Open<game::shared::LootBoxOfferWindow>(common::WindowType::LootBoxOffer);
    offer.Setup(
        chest.DefaultLootBox, chest.RewardedLootBox,
        [&] {
            windows.Close(common::WindowType::LootBoxOffer);
            service.OpenLootBox(chest.DefaultLootBox, false, [&] { ++claimed; }).Forget(presenter.Life());
        },
        [] { FAIL() << "the rewarded chest was not chosen"; });
    Run("wait 0.5");
    Shot("chest-offer.png");
    ASSERT_TRUE(Reachable("SmallChestButton"));
    ASSERT_TRUE(Reachable("BigChestButton"));

    Run("tap SmallChestButton");
    Run("wait 1.6");
    Shot("chest-opening.png");
    EXPECT_FALSE(offer.Shown());
    ASSERT_TRUE(presenter.SmallBox()->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(presenter.BigBox()->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(Reachable("ClaimButton")) << "the cards come after the chest";

    Run("wait 3");
    Shot("chest-cards.png");
    ASSERT_TRUE(Reachable("ClaimButton"));
    EXPECT_GE(presenter.View->Cards().size(), 2u) << "the detail and the dollars";

    Run("tap ClaimButton");
    Run("wait 0.2");
    EXPECT_EQ(claimed, 1);
    EXPECT_TRUE(presenter.View->Cards().empty());
    EXPECT_EQ(presenter.View->Group()->Alpha, 0);
    EXPECT_EQ(presenter.Background()->Color.a, 0) << "the backdrop is clear again";
    EXPECT_FALSE(presenter.SmallBox()->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(input.IsPointerOverUI());
    EXPECT_EQ(Run("state")["errors"], 0);
}

}  // namespace
