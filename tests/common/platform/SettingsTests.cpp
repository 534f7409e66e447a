/*
 * Drives the settings service through a real panel of buttons, switches and sliders, with fakes
 * for saving, sound, speed unit and HUD. Initialize hooks up the panel, LoadSettings reads the
 * stored record or takes defaults and applies it to the controls and the outputs, and later clicks
 * change the record in memory. Dispose writes it back, provided it was loaded. Loading is a task
 * that may wait for sound banks, so tests advance it by running world frames.
 */
#include <gtest/gtest.h>

#include "common/data/DataTestSupport.h"
#include "common/data/saving/SaveJson.h"
#include "common/platform/PlatformTestKit.h"
#include "common/platform/settings/SettingsConstants.h"
#include "common/platform/settings/SettingsService.h"
#include "common/platform/settings/SettingsView.h"
#include "common/platform/settings/VibroManager.h"
#include "common/platform/sound/SoundConstants.h"
#include "engine/device/Platform.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

using namespace common;
using namespace common::testing;

namespace {

// Held as std::string because the fake sound keys its volume map that way.
const std::string SoundGroup(SoundConstants::SoundVCAPath);
const std::string MusicGroup(SoundConstants::MusicVCAPath);

/// The settings panel of the HUD, built the way its template lays it out.
struct SettingsPanel {
    // The nodes belong to the world, and the panel keeps plain references and pointers to them, so
    // it must not outlive that world.
    explicit SettingsPanel(engine::World& world) : Root(world.Persistent().CreateNode("Settings")) {
        engine::Node& panel = Root.CreateChild("Panel");
        Group = &panel.AddComponent<engine::CanvasGroup>();
        View = &Root.AddComponent<SettingsView>();
        View->Wire(Group, &panel);
        View->OpenButton = MakeButton("Open");
        View->CloseButton = MakeButton("Close");
        View->WebsiteFollowButton = MakeButton("Website");
        View->Vibro = MakeSwitch("Vibro");
        View->SpeedUnit = MakeSwitch("SpeedUnit");
        View->Sound = MakeSlider("Sound");
        View->Music = MakeSlider("Music");
        View->DebugEnableToggle = &Root.CreateChild("Debug").AddComponent<engine::Toggle>();
    }

    engine::Button* MakeButton(std::string name) {
        return &Root.CreateChild(std::move(name)).AddComponent<engine::Button>();
    }
    // Builds one node with two children named "On" and "Off", each carrying a button and an image.
    // Press and ColourOf find the sides by these names, so a rename has to be made in all three
    // places.
    SettingsToggleButtons* MakeSwitch(std::string name) {
        engine::Node& node = Root.CreateChild(std::move(name));
        auto& toggle = node.AddComponent<SettingsToggleButtons>();
        // The return type is spelled out because a braced pair gives a lambda nothing to deduce
        // from.
        auto side = [&](const char* sideName) -> std::pair<engine::Button*, engine::UiImage*> {
            engine::Node& child = node.CreateChild(sideName);
            return {&child.AddComponent<engine::Button>(), &child.AddComponent<engine::UiImage>()};
        };
        auto [on, onImage] = side("On");
        auto [off, offImage] = side("Off");
        toggle.Wire(on, off, onImage, offImage);
        return &toggle;
    }
    // The slider sits on the node itself and its label on a child named "Percent"; SliderOf and
    // PercentOf rely on this split.
    SettingsSlider* MakeSlider(std::string name) {
        engine::Node& node = Root.CreateChild(std::move(name));
        auto& slider = node.AddComponent<SettingsSlider>();
        slider.Wire(&node.AddComponent<engine::Slider>(), &node.CreateChild("Percent").AddComponent<engine::Label>());
        return &slider;
    }
    /// Presses the "On" or "Off" side of a switch.
    static void Press(SettingsToggleButtons& toggle, bool on) {
        toggle.GetNode().Find(on ? "On" : "Off")->GetComponent<engine::Button>()->Click();
    }
    static engine::Slider& SliderOf(SettingsSlider& slider) { return *slider.GetNode().GetComponent<engine::Slider>(); }
    static const std::string& PercentOf(SettingsSlider& slider) {
        return slider.GetNode().Find("Percent")->GetComponent<engine::Label>()->Text;
    }
    static glm::vec4 ColourOf(SettingsToggleButtons& toggle, bool on) {
        return toggle.GetNode().Find(on ? "On" : "Off")->GetComponent<engine::UiImage>()->Color;
    }
    // Reads one axis as the measure of the whole panel: 0 is hidden, 1 is full size.
    float PanelScale() const { return Root.Find("Panel")->LocalScale().x; }

    engine::Node& Root;
    engine::CanvasGroup* Group;
    SettingsView* View;
};

struct SpeedUnitChanges {
    int Count = 0;
};

class SettingsTest : public ::testing::Test {
protected:
    // The HUD gets its view and the signal is declared and subscribed before Initialize runs,
    // since the service reaches the panel through the HUD.
    SettingsTest() {
        engine::Log::SetEchoToStandardError(false);
        // A static flag shared by the whole test program. It starts as true here so that a load
        // which turns vibration off is visible, and the destructor sets it back for the tests that
        // follow.
        VibroManager::IsVibrationEnabled = true;
        hud.View = panel.View;
        bus.DeclareSignal<ChangedSpeedUnitSignal>(engine::NoSubscribers::Allow);
        speedUnitSubscription = bus.Subscribe<ChangedSpeedUnitSignal>([this] { ++speedUnitChanges; });
        platform.UrlOpener = [this](const std::string& url) { opened.push_back(url); };
        service.Initialize();
    }
    ~SettingsTest() override { VibroManager::IsVibrationEnabled = true; }

    // Puts the file straight into the fake's map, past its save call, so Saves counts what the
    // service writes and nothing else.
    void Store(const SettingsData& data) { saver.Files["Settings"] = SaveJson::Write(data); }
    void Load() {
        engine::Task<> load = service.LoadSettings();
        // At most 300 frames of 0.25 seconds, or 75 seconds of game time, which is well beyond the
        // twenty-second wait for banks; a load that hangs fails the test instead of blocking it.
        for (int frame = 0; frame < 300 && !load.IsCompleted(); ++frame) world.RunFrame(0.25);
        // A failed assertion here leaves this helper but not the test that called it.
        ASSERT_TRUE(load.IsCompleted());
    }

    LogCapture log;
    engine::World world;
    engine::Platform& platform = engine::Platform::Of(world);
    SettingsPanel panel{world};
    FakeHud hud;
    MemorySaver saver;
    engine::SignalBus bus;
    FakeSound sound;
    FakeSpeedUnit speedUnit;
    AnalyticsRecorder analytics;
    std::vector<std::string> opened;
    int speedUnitChanges = 0;
    engine::SignalSubscription speedUnitSubscription;
    // Comes last because it takes references to members above; being last, it is also destroyed
    // first.
    SettingsService service{hud, saver, bus, sound, speedUnit, platform};
};

}  // namespace

TEST_F(SettingsTest, AFirstStartShowsTheDefaultsAndWritesNothing) {
    // This check and the next come before Load, so both effects stem from Initialize.
    EXPECT_TRUE(platform.ScreenNeverSleeps);
    EXPECT_FALSE(panel.Root.Find("Debug")->ActiveSelf());
    Load();
    EXPECT_FALSE(panel.View->Vibro->State());
    // The active colour marks the chosen side: with vibration off that is "Off", and "On" takes
    // the inactive colour.
    EXPECT_EQ(SettingsPanel::ColourOf(*panel.View->Vibro, false), SettingsToggleButtons::ActiveColor);
    EXPECT_EQ(SettingsPanel::ColourOf(*panel.View->Vibro, true), SettingsToggleButtons::InactiveColor);
    EXPECT_TRUE(panel.View->SpeedUnit->State());
    EXPECT_EQ(SettingsPanel::PercentOf(*panel.View->Sound), "65 %");
    EXPECT_EQ(SettingsPanel::PercentOf(*panel.View->Music), "100 %");
    EXPECT_EQ(sound.Volumes, (std::map<std::string, float>{{SoundGroup, 0.65f}, {MusicGroup, 1.0f}}));
    EXPECT_FALSE(VibroManager::IsVibrationEnabled);
    EXPECT_EQ(speedUnit.Calls, std::vector<bool>{true});
    EXPECT_EQ(panel.Group->Alpha, 0);
    EXPECT_EQ(panel.PanelScale(), 0);
    // Applying the loaded unit sets it once but sends no change signal; that is kept for presses
    // that alter it.
    EXPECT_EQ(speedUnitChanges, 0);
    EXPECT_EQ(saver.Saves, 0);
    EXPECT_TRUE(analytics.Events.empty());
}

TEST_F(SettingsTest, StoredSettingsApplyWithVolumesClampedAndSaveBack) {
    Store({.IsVibrationEnabled = true, .IsKMPHEnabled = false, .SoundVolume = 1.7f, .MusicVolume = -0.2f});
    Load();
    EXPECT_TRUE(VibroManager::IsVibrationEnabled);
    EXPECT_EQ(speedUnit.Calls, std::vector<bool>{false});
    // 1.7 is cut to 1 and -0.2 is raised to 0 before the sound groups see them.
    EXPECT_EQ(sound.Volumes, (std::map<std::string, float>{{SoundGroup, 1.0f}, {MusicGroup, 0.0f}}));
    EXPECT_EQ(SettingsPanel::PercentOf(*panel.View->Music), "0 %");
    service.Dispose();
    // Disposing again must not write again: one save is expected for two calls.
    service.Dispose();
    EXPECT_EQ(saver.Saves, 1);
    // The file receives the clamped volumes, not the values it was read with.
    EXPECT_EQ(saver.Files["Settings"],
              R"({"IsVibrationEnabled":true,"IsKMPHEnabled":false,"SoundVolume":1.0,"MusicVolume":0.0})");
}

TEST_F(SettingsTest, QuittingBeforeTheSettingsAreReadKeepsTheStoredFile) {
    const std::string stored =
        R"({"IsVibrationEnabled":true,"IsKMPHEnabled":true,"SoundVolume":0.2,"MusicVolume":0.3})";
    saver.Files["Settings"] = stored;
    // Nothing has been loaded, so the service holds no record of the player's own choices. Writing
    // now would replace 0.2 and 0.3 with other values, so both calls must leave the file alone.
    service.SaveSettings();
    service.Dispose();
    EXPECT_EQ(saver.Saves, 0);
    EXPECT_EQ(saver.Files["Settings"], stored);
}

TEST_F(SettingsTest, WithoutVolumeGroupsTheOtherSettingsStillApply) {
    // Makes the sound fake fail for lack of a group; the failure has to end in one warning and
    // must not stop vibration or speed unit from being applied.
    sound.HasGroups = false;
    Store({.IsVibrationEnabled = true, .IsKMPHEnabled = false, .SoundVolume = 0.25f, .MusicVolume = 0.5f});
    Load();
    ASSERT_EQ(log.Warnings.size(), 1u);
    EXPECT_NE(log.Warnings[0].find("volume groups failed: no such group"), std::string::npos);
    EXPECT_TRUE(VibroManager::IsVibrationEnabled);
    EXPECT_TRUE(panel.View->Vibro->State());
    EXPECT_EQ(speedUnit.Calls, std::vector<bool>{false});
    EXPECT_EQ(SettingsPanel::PercentOf(*panel.View->Sound), "25 %");
    // The slider stays usable: the label and the record follow it although no volume reaches the
    // sound.
    SettingsPanel::SliderOf(*panel.View->Sound).SetValue(0.75f);
    EXPECT_EQ(service.Settings().SoundVolume, 0.75f);
    EXPECT_TRUE(sound.Volumes.empty());
}

TEST_F(SettingsTest, BanksThatNeverLoadDelayTheVolumesByTwentySecondsOfGameTime) {
    sound.Banks = 0;
    engine::Task<> load = service.LoadSettings();
    // 190 frames of 0.1 seconds make 19 seconds, just short of the limit, so the load must still
    // be waiting. Up to 25 more frames reach 21.5 seconds, which passes it with some room for
    // rounding.
    for (int frame = 0; frame < 190; ++frame) world.RunFrame(0.1);
    EXPECT_FALSE(load.IsCompleted());
    for (int frame = 0; frame < 25 && !load.IsCompleted(); ++frame) world.RunFrame(0.1);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_EQ(log.Warnings.size(), 1u);
    // Once the wait runs out the volume is applied anyway, here the default.
    EXPECT_EQ(sound.Volumes.at(SoundGroup), 0.65f);
}

TEST_F(SettingsTest, TheControlsChangeTheRecordAndOnlyRealChangesReport) {
    Load();
    SettingsPanel::Press(*panel.View->SpeedUnit, true);  // Already on.
    EXPECT_EQ(speedUnitChanges, 0);
    SettingsPanel::Press(*panel.View->SpeedUnit, false);
    EXPECT_EQ(speedUnitChanges, 1);
    // Load set the unit to true and the second press to false; the press on the side already
    // chosen added no call.
    EXPECT_EQ(speedUnit.Calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(service.Settings().IsKMPHEnabled);

    // 0.125 has an exact binary form, so it can be compared directly. The label shows 12.5 as "12
    // %" while the group gets the unrounded value.
    SettingsPanel::SliderOf(*panel.View->Sound).SetValue(0.125f);
    EXPECT_EQ(SettingsPanel::PercentOf(*panel.View->Sound), "12 %");
    EXPECT_EQ(sound.Volumes.at(SoundGroup), 0.125f);

    int vibrations = 0;
    platform.Vibrator = [&] { ++vibrations; };
    VibroManager::Vibrate();  // Off by default.
    SettingsPanel::Press(*panel.View->Vibro, true);
    VibroManager::Vibrate();
    // Of the two Vibrate calls, the one made before the switch was turned on does nothing.
    EXPECT_EQ(vibrations, 1);
    // Changes made through the controls stay in memory and do not write the file by themselves.
    EXPECT_EQ(saver.Saves, 0);
}

TEST_F(SettingsTest, TheWebSiteButtonOpensTheSiteAndReportsTheFollow) {
    // No load comes first: the button already works after Initialize.
    panel.View->WebsiteFollowButton->Click();
    EXPECT_EQ(opened, std::vector<std::string>{std::string(SettingsConstants::WebSiteLink)});
    EXPECT_EQ(analytics.Events, (std::vector<LoggedEvent>{{"FollowKestrow", {{"Website", std::string("Website")}}}}));
}

TEST_F(SettingsTest, ThePanelGrowsInWhenOpenedAndGoesAtOnceWhenClosed) {
    Load();
    panel.View->OpenButton->Click();
    EXPECT_EQ(hud.SettingsUI, std::vector<bool>{true});
    // Opacity and input switch on at the click, before a frame has run; the scale alone is
    // animated.
    EXPECT_EQ(panel.Group->Alpha, 1);
    EXPECT_TRUE(panel.Group->BlocksRaycasts && panel.Group->Interactable);
    // Twenty frames at 60 per second give the growth a third of a second to finish.
    for (int frame = 0; frame < 20; ++frame) world.RunFrame(1.0 / 60);
    EXPECT_FLOAT_EQ(panel.PanelScale(), 1);
    panel.View->CloseButton->Click();
    EXPECT_EQ(hud.SettingsUI, (std::vector<bool>{true, false}));
    // No frame has run since the click, so closing sets the scale to 0 directly instead of
    // animating it.
    EXPECT_EQ(panel.PanelScale(), 0);
    EXPECT_FALSE(panel.Group->BlocksRaycasts || panel.Group->Interactable);
}
