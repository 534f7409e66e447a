// The start-up screens and every pop-up window in the running game: each window opens over the HUD with a control
// that a touch reaches and that closes it. MILEPOST_UI_SHOTS names a folder to keep each screen as a picture
// (boot.png, hud.png, settings.png and window-<kind>.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "common/data/configs/WindowType.h"
#include "engine/ScratchFolder.h"
#include "engine/core/EnumNames.h"
#include "engine/device/Preferences.h"
#include "engine/inject/ContainerDriver.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/shared/windows/RaceFailedWindow.h"
#include "game/shared/windows/RaceSuccessWindow.h"
#include "game/shared/windows/RatingNeededWindow.h"
#include "game/shared/windows/RatingSuggestWindow.h"
#include "game/shared/windows/RewardedOfferWindow.h"
#include "game/shared/windows/WindowService.h"
#include "playtest/Driver.h"

namespace {

using Json = nlohmann::json;
using common::WindowType;

class ScreensLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A player past the tutorial, whose hints would otherwise lie over the HUD.
        {
            engine::Preferences preferences(_data.Path());
            preferences.SetInt("tutorial", 999);
            ASSERT_TRUE(preferences.Save());
        }
        playtest::Options options;
        options.DataFolder = _data.Path();
        options.AssetsFolder = MILEPOST_ASSETS_DIR;
        _driver = std::make_unique<playtest::Driver>(options);
    }

    /// Into the Idle scene, and on until its curtain has gone and the HUD takes touches.
    void ReachIdle() {
        for (int frame = 0; frame < 900 && _driver->GetWorld().Active().Name() != "Idle"; ++frame)
            _driver->RunFrames(1);
        ASSERT_EQ(_driver->GetWorld().Active().Name(), "Idle");
        // The drive starts behind the loading curtain, which fades for a second or two.
        Run("wait 3");
        ASSERT_TRUE(Reachable("SettingsButton"));
    }
    engine::Container& Container() { return engine::ApplicationContext::Of(_driver->GetWorld()).GetContainer(); }
    Json Run(const std::string& command) {
        Json answer = Json::parse(_driver->Execute(command));
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("MILEPOST_UI_SHOTS"))
            Run("shot " + (std::filesystem::path(folder) / name).string());
    }
    /// Whether a touch at the centre of a node of that name would press it.
    bool Reachable(const std::string& name) {
        const Json ui = Run("ui");
        for (const Json& node : ui["nodes"]) {
            const std::string path = node["path"].get<std::string>();
            if ((path == name || path.ends_with("/" + name)) && node.value("reachable", false)) return true;
        }
        return false;
    }

    engine::testing::ScratchFolder _data;
    std::unique_ptr<playtest::Driver> _driver;
};

TEST_F(ScreensLookTest, TheBootScreenGivesWayToTheHudAndItsSettings) {
    _driver->RunFrames(2);
    Shot("boot.png");
    ReachIdle();
    Run("wait 1");
    Shot("hud.png");
    Run("tap SettingsButton");
    Run("wait 0.5");
    Shot("settings.png");
    EXPECT_FALSE(Reachable("SettingsButton")) << "the panel lies over the HUD";
    EXPECT_EQ(Run("state")["errors"], 0);
}

TEST_F(ScreensLookTest, EveryWindowOpensOverTheHudAndATouchClosesIt) {
    ReachIdle();
    auto& windows = Container().Resolve<game::shared::WindowService>();
    auto& shared = windows;
    const auto close = [&shared](WindowType type) { return [&shared, type] { shared.Close(type); }; };
    // Each kind with the set-up its callers give it, and the name of the control that leaves it.
    struct Case {
        WindowType Type;
        std::function<void()> Open;
        const char* Leave;
    };
    const Case cases[] = {
        {WindowType::IdleRatingNeeded,
         [&] {
             windows.Open<game::shared::RatingNeededWindow>(WindowType::IdleRatingNeeded)
                 .Setup(12, 7, close(WindowType::IdleRatingNeeded));
         },
         "CloseButton"},
        {WindowType::IdleRatingSuggest,
         [&] {
             windows.Open<game::shared::RatingSuggestWindow>(WindowType::IdleRatingSuggest)
                 .Setup(12, 9, close(WindowType::IdleRatingSuggest), close(WindowType::IdleRatingSuggest));
         },
         "RaceAnywayButton"},
        {WindowType::RaceFailedPopUp,
         [&] {
             windows.Open<game::shared::RaceFailedWindow>(WindowType::RaceFailedPopUp)
                 .Setup(close(WindowType::RaceFailedPopUp), close(WindowType::RaceFailedPopUp));
         },
         "CityButton"},
        {WindowType::RaceSuccessPopUp,
         [&] {
             windows.Open<game::shared::RaceSuccessWindow>(WindowType::RaceSuccessPopUp)
                 .Setup([&](const boost::multiprecision::cpp_int&) { windows.Close(WindowType::RaceSuccessPopUp); },
                        close(WindowType::RaceSuccessPopUp), 250);
         },
         "TakeProfitButton"},
        {WindowType::GarageRewardOffer,
         [&] {
             windows.Open<game::shared::RewardedOfferWindow>(WindowType::GarageRewardOffer)
                 .Setup("Power", 3, nullptr, close(WindowType::GarageRewardOffer),
                        close(WindowType::GarageRewardOffer));
         },
         "CloseButton"},
        {WindowType::NoAvailableRewarded,
         [&] { windows.Open(WindowType::NoAvailableRewarded, close(WindowType::NoAvailableRewarded)); }, "CloseButton"},
        {WindowType::NotEnoughMoney,
         [&] { windows.Open(WindowType::NotEnoughMoney, close(WindowType::NotEnoughMoney)); }, "CloseButton"},
        {WindowType::UpdateOffer, [&] { windows.Open(WindowType::UpdateOffer, close(WindowType::UpdateOffer)); },
         "DownloadButton"},
    };
    for (const Case& kind : cases) {
        SCOPED_TRACE(engine::EnumName(kind.Type));
        kind.Open();
        Run("wait 0.4");
        Shot("window-" + std::string(engine::EnumName(kind.Type)) + ".png");
        EXPECT_FALSE(Reachable("SettingsButton")) << "the window takes the touches over the HUD";
        ASSERT_TRUE(Reachable(kind.Leave));
        Run(std::string("tap ") + kind.Leave);
        Run("wait 0.4");
        EXPECT_TRUE(Reachable("SettingsButton")) << "closed, the HUD answers again";
    }
    EXPECT_EQ(Run("state")["errors"], 0);
}

}  // namespace
