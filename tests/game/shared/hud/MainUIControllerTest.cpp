/*
 * Runs the HUD controller against the real HUD template and reads the outcome back from the
 * template's own components. Each test calls the controller, which changes the canvases, labels
 * and needles of one MainUI; immediate effects are checked straight after the call, animated ones
 * after stepping the world by hand. The fixture initializes the controller before a test and
 * disposes of it afterwards. The speed unit is static state that outlives a test, so teardown puts
 * it back.
 */
#include <gtest/gtest.h>

#include "common/platform/purchasing/ShopView.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/shared/formatting/SpeedUnitViewProvider.h"
#include "game/shared/hud/HudTestKit.h"
#include "game/shared/hud/InteractableCanvas.h"
#include "game/shared/hud/MainUIController.h"
#include "game/shared/hud/ProjectPanelView.h"
#include "game/shared/hud/SpeedometerView.h"
#include "game/shared/hud/TemperatureView.h"

namespace game::shared {
namespace {

class MainUIControllerTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so Initialize finds the template loaded and the
    // signal declared on the bus.
    MainUIControllerTest() { controller.Initialize(); }
    ~MainUIControllerTest() override {
        // This runs in the destructor's body, while the bus, the HUD and the world are still
        // alive; they are destroyed after it.
        controller.Dispose();
        // The needle test counts on km/h without setting it, so a test that chose mph must not
        // pass that on.
        SpeedUnitViewProvider::IsKMPHEnabled(true);
    }

    void Run(float seconds) {
        // Steps at most 1/60 s at a time and gives the last frame what remains: 0.02 s is one full
        // frame and one of about 0.0033 s. The 1e-6 limit drops the rounding residue of the
        // repeated subtraction.
        for (; seconds > 1e-6f; seconds -= 1.0f / 60) world.RunFrame(std::min(seconds, 1.0f / 60));
    }
    InteractableCanvas& CanvasOf(MainCanvasType type) { return *ui.CanvasOf(type); }
    engine::Node& Finger() { return ui.TutorialFinger->GetNode(); }

    // The order of these members matters: the HUD is built into the world, and the controller
    // takes both the HUD and the bus. Destruction goes the other way, so the controller goes
    // first.
    engine::World world;
    MainUI& ui = testing::BuildMainUI(world);
    std::unique_ptr<engine::SignalBus> bus = testing::HudBus();
    MainUIController controller{ui, *bus};
};

// The modal and loot box tests loop over this list, so a canvas type missing here would go
// unchecked by them.
constexpr MainCanvasType MainCanvases[] = {MainCanvasType::Main, MainCanvasType::Windows, MainCanvasType::Shop,
                                           MainCanvasType::Gameplay, MainCanvasType::Settings};

TEST_F(MainUIControllerTest, StartsWithOnlyTheWindowsAndMainCanvasesShownAndEveryOverlayHidden) {
    EXPECT_FALSE(CanvasOf(MainCanvasType::Gameplay).IsEnabled());
    EXPECT_FALSE(CanvasOf(MainCanvasType::Shop).IsEnabled());
    EXPECT_FALSE(CanvasOf(MainCanvasType::Settings).IsEnabled());
    EXPECT_TRUE(CanvasOf(MainCanvasType::Windows).IsEnabled());
    EXPECT_TRUE(CanvasOf(MainCanvasType::Windows).IsRaycasterEnabled());
    EXPECT_FALSE(ui.TutorialFade->BlocksRaycasts);
    EXPECT_FALSE(Finger().ActiveSelf());
    EXPECT_FALSE(ui.Speedometer->GetNode().ActiveSelf());
    EXPECT_EQ(ui.ADSGroup->Alpha, 0.0f);
    ASSERT_NE(controller.GetSettingsView(), nullptr);
    EXPECT_EQ(controller.WindowsParent(), ui.WindowsParent.Get());
    ASSERT_NE(controller.RatingNumber(), nullptr);
    EXPECT_EQ(controller.RatingNumber()->GetNode().Name(), "Value");

    controller.EnableGameplayUI(true);
    EXPECT_TRUE(CanvasOf(MainCanvasType::Gameplay).IsEnabled());
}

TEST_F(MainUIControllerTest, OpenSettingsAreModalAndClosingThemRestoresTouchesElsewhere) {
    controller.EnableSettingsUI(true);
    // Modal means that one raycaster stays on, the one of the settings canvas, while the other
    // four go off.
    for (MainCanvasType type : MainCanvases)
        EXPECT_EQ(CanvasOf(type).IsRaycasterEnabled(), type == MainCanvasType::Settings) << int(type);
    EXPECT_TRUE(CanvasOf(MainCanvasType::Settings).IsEnabled());

    controller.EnableSettingsUI(false);
    // Closing swaps the pattern around. Raycasters are switched apart from the canvases
    // themselves: the shop is hidden from the start, yet its raycaster is expected to be on here.
    for (MainCanvasType type : MainCanvases)
        EXPECT_EQ(CanvasOf(type).IsRaycasterEnabled(), type != MainCanvasType::Settings) << int(type);
    EXPECT_FALSE(CanvasOf(MainCanvasType::Settings).IsEnabled());
}

TEST_F(MainUIControllerTest, AShownLootBoxLocksEveryMainCanvasAndHidesTheWindows) {
    ILootBoxUIStateHandler& lock = controller;
    lock.SetLootBoxOpenedUIState(true);
    for (MainCanvasType type : MainCanvases) EXPECT_FALSE(CanvasOf(type).IsRaycasterEnabled()) << int(type);
    EXPECT_FALSE(CanvasOf(MainCanvasType::Windows).IsEnabled());

    lock.SetLootBoxOpenedUIState(false);
    // The release turns on all five raycasters, that of the settings included, whereas closing the
    // settings leaves that one off.
    for (MainCanvasType type : MainCanvases) EXPECT_TRUE(CanvasOf(type).IsRaycasterEnabled()) << int(type);
    EXPECT_TRUE(CanvasOf(MainCanvasType::Windows).IsEnabled());
}

TEST_F(MainUIControllerTest, TheWindowsCanvasCanBePutOverEverything) {
    controller.SetAsTopCanvas();
    EXPECT_EQ(CanvasOf(MainCanvasType::Windows).Canvas->SortOrder, 32767);
}

TEST_F(MainUIControllerTest, TheShopsCloseButtonClosesIt) {
    controller.EnableShopUI(true);
    // No frame runs after the click, so the canvas has to be hidden within Click itself.
    ui.Shop->CloseButton->Click();
    EXPECT_FALSE(CanvasOf(MainCanvasType::Shop).IsEnabled());
}

TEST_F(MainUIControllerTest, SpeedsShowAsThreeDigitsInTheChosenUnit) {
    struct Case {
        float Speed;  // Road units per second.
        bool Kmph;
        const char* Text;
        const char* Unit;
    };
    // The text is rounded to the nearest whole number, padded to three digits and not cut when
    // longer. 2.9112 * 1.717477 is about 4.9999, which shows as 005 where truncation would give
    // 004; 171.75 shows as 172, and 1717.48 keeps its four digits.
    const Case cases[] = {
        {2.9112f, true, "005", "km/h"},                                  // 5.0 km/h
        {0.0f, true, "000", "km/h"},     {100.0f, true, "172", "km/h"},  // 171.75
        {100.0f, false, "107", "mph"},                                   // 106.78
        {1000.0f, true, "1717", "km/h"},
    };
    for (const Case& c : cases) {
        // The unit is set before the speed because the update reads it; no signal is fired here,
        // so the update alone has to refresh the unit label.
        SpeedUnitViewProvider::IsKMPHEnabled(c.Kmph);
        controller.UpdateSpeedometer(c.Speed);
        const engine::Node& speedometer = ui.Speedometer->GetNode();
        EXPECT_EQ(speedometer.Find("Value")->GetComponent<engine::Label>()->Text, c.Text) << c.Speed;
        EXPECT_EQ(speedometer.Find("Unit")->GetComponent<engine::Label>()->Text, c.Unit) << c.Speed;
    }
}

TEST_F(MainUIControllerTest, SwitchingTheUnitRedrawsTheLastSpeedWithoutANewOne) {
    controller.UpdateSpeedometer(100.0f);
    // The unit changes before the signal goes out. The signal is fired as default-built, so the
    // redraw takes the unit from the provider, and firing first would redraw in the old one.
    SpeedUnitViewProvider::IsKMPHEnabled(false);
    common::ChangedSpeedUnitSignal changed;
    bus->Fire(changed);
    // Speed() is the rounded number in the current unit: the stored 100 road units read 172 in
    // km/h and 107 in mph.
    EXPECT_EQ(ui.Speedometer->Speed(), 107);
    EXPECT_EQ(ui.Speedometer->GetNode().Find("Unit")->GetComponent<engine::Label>()->Text, "mph");
}

TEST_F(MainUIControllerTest, TheSpeedometerNeedleSwingsToTheSpeedsPlaceOnTheDial) {
    controller.ShowSpeedometer(true);
    const SpeedometerView& speedometer = *ui.Speedometer;
    const float rest = speedometer.NeedleAngle();
    // Dividing by the km/h factor gives the road speed that reads as 120. The target angle changes
    // at once, while the needle follows over the next frames, hence the run before its check.
    controller.UpdateSpeedometer(120.0f / 1.717477f);  // The middle of 0..240 km/h.
    EXPECT_FLOAT_EQ(speedometer.TargetAngle(), 0.0f);
    Run(2.0f);
    EXPECT_NEAR(speedometer.NeedleAngle(), 0.0f, 0.5f);
    EXPECT_NE(rest, speedometer.NeedleAngle());
    // 1000 road units are about 1717 km/h, far past 240, so the target is held at the end of the
    // dial.
    controller.UpdateSpeedometer(1000.0f);
    EXPECT_FLOAT_EQ(speedometer.TargetAngle(), -120.0f) << "beyond the dial it stops at the end";
}

TEST_F(MainUIControllerTest, TheTemperatureNeedleOnlyClimbsOverTheLastFifthOfStamina) {
    const TemperatureView& gauge = *ui.Temperature;
    const glm::vec4 hot{1.0f, 0.3f, 0.2f, 1.0f};
    // Use up to 0.8 keeps the needle at its minimum, and 0.8 to 1 maps onto the whole range: 0.9
    // gives (0.9 - 0.8) / 0.2 = 0.5, the middle angle. 1.2 is over the range and stops at the
    // maximum.
    const struct {
        float Used;
        float Angle;
    } cases[] = {{0.5f, gauge.MinAngle()}, {0.9f, (gauge.MinAngle() + gauge.MaxAngle()) / 2}, {1.2f, gauge.MaxAngle()}};
    for (const auto& c : cases) {
        controller.UpdateTemperature(c.Used, hot);
        EXPECT_NEAR(gauge.TargetAngle(), c.Angle, 1e-3f) << c.Used;
    }
    EXPECT_EQ(ui.Temperature->GetNode().Find("Ring")->GetComponent<engine::UiImage>()->Color, hot);
    Run(2.0f);
    EXPECT_NEAR(gauge.NeedleAngle(), gauge.MaxAngle(), 0.5f);
}

TEST_F(MainUIControllerTest, ARatingShowsRoundedDownAndRestartsItsAnimationFromRest) {
    controller.EnableGameplayUI(true);
    engine::Label& rating = *ui.ProjectPanel->GetNode().Find("RatingRow/Value")->GetComponent<engine::Label>();
    // A copy is needed, because the animation recolours the label that the reference points to.
    const glm::vec4 restColor = rating.Color;
    controller.UpdateRaceView("R89", 41.9f);
    EXPECT_EQ(rating.Text, "41");
    EXPECT_EQ(ui.ProjectPanel->GetNode().Find("Name")->GetComponent<engine::Label>()->Text, "R89");
    Run(0.15f);
    EXPECT_GT(rating.GetNode().LocalScale().x, 1.0f);
    EXPECT_NE(rating.Color, restColor);

    // This arrives while the first animation is still under way. The label has to be back at rest
    // before the new one starts, or the new one would begin from a half-grown, tinted label.
    controller.UpdateCurrentRating(42.2f);
    EXPECT_EQ(rating.Text, "42");
    EXPECT_EQ(rating.GetNode().LocalScale(), glm::vec3(1.0f)) << "the last animation was finished first";
    EXPECT_EQ(rating.Color, restColor);
    // The animation is active although the label looks at rest, as no frame has run since the
    // update.
    EXPECT_TRUE(ui.ProjectPanel->RatingAnimation().IsActive());
    Run(0.6f);
    EXPECT_EQ(rating.GetNode().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(rating.Color, restColor);
}

TEST_F(MainUIControllerTest, TheTutorialFadeBlocksAtOnceAndFadesOverItsDuration) {
    const struct {
        bool Enable;
        std::optional<float> Time;
        float Seconds;
    } cases[] = {{true, {}, 0.5f}, {false, {}, 0.3f}, {true, 2.0f, 2.0f}, {false, 2.0f, 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Seconds);
        controller.ShowTutorialFade(c.Enable, c.Time);
        engine::CanvasGroup& fade = *ui.TutorialFade;
        EXPECT_EQ(fade.BlocksRaycasts, c.Enable);
        EXPECT_EQ(fade.Interactable, c.Enable);
        const float target = c.Enable ? 1.0f : 0.0f;
        // Stops 0.05 s short of the end, then runs to 0.05 s past it, which brackets the duration
        // from both sides.
        Run(c.Seconds - 0.05f);
        EXPECT_NE(fade.Alpha, target);
        Run(0.1f);
        EXPECT_EQ(fade.Alpha, target);
    }
}

TEST_F(MainUIControllerTest, TheFingerMovesUnderWhatItPointsAtAndGoesBackWhenHidden) {
    // A null target hides the finger and leaves it under its own root.
    controller.PointFingerOn(nullptr, {0, 0}, {0, 0, 0});
    EXPECT_FALSE(Finger().ActiveSelf());
    EXPECT_EQ(Finger().Parent(), ui.TutorialRoot.Get());

    engine::Node& button = *world.Persistent().Find("[Main UI]/Gameplay Canvas/TopBar/SettingsButton");
    controller.PointFingerOn(button.GetComponent<engine::RectTransform>(), {10, -20}, {0, 0, 30});
    EXPECT_EQ(Finger().Parent(), &button);
    // As the last child, the finger comes after whatever the button already holds.
    EXPECT_EQ(&button.Child(button.ChildCount() - 1), &Finger());
    // The gameplay canvas has not been enabled in this test, so this also relies on a disabled
    // canvas leaving its nodes active.
    EXPECT_TRUE(Finger().ActiveInHierarchy());
    EXPECT_EQ(ui.TutorialFinger->AnchoredPosition, glm::vec2(10, -20));
    EXPECT_NEAR(Finger().EulerAngles().z, 30.0f, 1e-3f);

    controller.ShowTutorialFinger(false);
    EXPECT_EQ(Finger().Parent(), ui.TutorialRoot.Get());
    EXPECT_FALSE(Finger().ActiveSelf());
}

TEST_F(MainUIControllerTest, TheAdvertCountdownCountsWholeSecondsUpAndFillsByTimeLeft) {
    // The text rounds the time left up, 2.4 to 3, while the fill keeps the fraction: 2.4 / 5 =
    // 0.48.
    controller.UpdateADSTimer(2.4f, 5.0f);
    EXPECT_EQ(ui.ADSText->Text, "ADS in 3 seconds");
    EXPECT_FLOAT_EQ(ui.ADSFill->FillAmount, 0.48f);
    controller.ShowADSView(true);
    Run(0.55f);
    EXPECT_GT(ui.ADSGroup->Alpha, 0.9f);
    Run(1.0f);
    EXPECT_LT(ui.ADSGroup->Alpha, 0.5f) << "it pulses after appearing";
    // Hiding takes effect at once, even in the middle of a pulse: the alpha is 0 before another
    // frame runs.
    controller.ShowADSView(false);
    EXPECT_EQ(ui.ADSGroup->Alpha, 0.0f);
}

}  // namespace
}  // namespace game::shared
