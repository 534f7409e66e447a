// The idle tutorial's overlay on the shipped HUDs: lifting a control above the dimming and putting it back, the
// finger's place on it, and the blocking of button groups.
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/idle/hud/IdleHudTestKit.h"
#include "game/idle/hud/IdleNotifyButton.h"
#include "game/idle/hud/IdleUpgradeButton.h"
#include "game/idle/hud/RaceStartButton.h"
#include "game/idle/hud/TuningPanelOpenButton.h"
#include "game/idle/tutorial/IdleTutorialUIService.h"
#include "game/shared/hud/IdleTuningButton.h"
#include "game/shared/hud/MainUI.h"
#include "game/shared/hud/MainUIController.h"

namespace game::idle {
namespace {

// Members are built in the order they need each other: the world, the HUDs in it, the controller
// on the main HUD and the bus, and the service last, on top of both. Reordering them would hand
// out references to things not built yet.
class IdleTutorialUIServiceTest : public ::testing::Test {
protected:
    IdleTutorialUIServiceTest() {
        controller.Initialize();
        world.RunFrame(1.0 / 60);  // The buttons have their rects.
        service.Initialize();
    }
    // Runs before any member is destroyed, so the controller lets go while the bus and the HUD it
    // refers to still exist.
    ~IdleTutorialUIServiceTest() override { controller.Dispose(); }

    engine::Node& Finger() const { return main.TutorialFinger->GetNode(); }

    engine::World world;
    shared::MainUI& main = testing::BuildHuds(world);
    std::unique_ptr<engine::SignalBus> bus = shared::testing::HudBus();
    shared::MainUIController controller{main, *bus};
    testing::IdleHud hud{world};
    IdleGameUI& ui = hud.Ui;
    IdleTutorialUIService service{ui, controller};
};

TEST_F(IdleTutorialUIServiceTest, ALiftedUpgradeSitsAboveTheFadeWithTheFingerAtItsLeftEdgeAndGoesHomeAfter) {
    engine::Node& stamina = ui.StaminaButton()->GetNode();
    // Index and position are taken before the lift, as the lift changes the parent and with it the
    // index.
    const int home = stamina.SiblingIndex();
    const glm::vec3 onScreen = stamina.Position();
    // Blocked beforehand so that the later check proves the lift frees the upgrades, not that they
    // were free all along.
    ui.BlockStatsButtons(true);

    service.EnableStaminaFade(true);
    engine::Node& root = *main.TutorialRoot;
    EXPECT_EQ(stamina.Parent(), &root);
    EXPECT_EQ(stamina.SiblingIndex(), int(root.ChildCount()) - 1);
    EXPECT_EQ(stamina.Position(), onScreen) << "it stays where it was on the screen";
    EXPECT_TRUE(main.TutorialFade->BlocksRaycasts);
    EXPECT_TRUE(ui.StaminaUpgrade()->Button->Interactable) << "the upgrades are freed";
    EXPECT_EQ(Finger().Parent(), &stamina);
    EXPECT_TRUE(Finger().ActiveSelf());
    const engine::UiRect& rect = ui.StaminaButton()->Rect();
    // The middle of the left edge: a rect from (100, 40) of size (200, 60) puts the finger at
    // (100, 70).
    EXPECT_EQ(main.TutorialFinger->AnchoredPosition, glm::vec2(rect.Min.x, rect.Min.y + rect.Size.y / 2));

    service.EnableStaminaFade(false);
    EXPECT_EQ(stamina.Parent(), ui.UpgradeButtonsRoot.Get());
    EXPECT_EQ(stamina.SiblingIndex(), home);
    EXPECT_FALSE(main.TutorialFade->BlocksRaycasts);
    EXPECT_EQ(Finger().Parent(), &root);
    EXPECT_FALSE(Finger().ActiveSelf());
}

TEST_F(IdleTutorialUIServiceTest, TheFingerPointsInFromTheRightOfTheLeftButtons) {
    const FingerPlacement race = service.CalculateRaceFingerPositionAndRotation();
    const engine::UiRect& rect = ui.RaceButton()->Rect();
    // The middle of the right edge: a rect from (100, 40) of size (200, 60) gives (300, 70).
    EXPECT_EQ(race.Position, glm::vec2(rect.Max().x, rect.Min.y + rect.Size.y / 2));
    EXPECT_EQ(race.Rotation, glm::vec3(20, 0, -10));
    // The race's rotation with half a turn added on x and z: 20 + 180 = 200 and -10 + 180 = 170.
    EXPECT_EQ(service.CalculatePowerFingerPositionAndRotation().Rotation, glm::vec3(200, 0, 170));
}

TEST_F(IdleTutorialUIServiceTest, HighlightingTheRaceFreesItEvenWhenSavingForPower) {
    service.BlockButtonsForPowerSaving();
    EXPECT_FALSE(ui.Race()->Button->Interactable);
    EXPECT_FALSE(ui.IncomeUpgrade()->Button->Interactable);
    EXPECT_TRUE(ui.PowerUpgrade()->Button->Interactable);
    // Nothing lifts the saving's block first, so the highlight itself must free the race button;
    // otherwise the player would be pointed at a button that takes no press.
    service.EnableRaceSelectFade(true);
    EXPECT_TRUE(ui.Race()->Button->Interactable);
}

TEST_F(IdleTutorialUIServiceTest, BlockingGarageAndRaceLeavesTheTuningButtonUsable) {
    // The wider block comes first, so the second call must also leave the tuning button usable
    // after it, not merely refrain from shutting it.
    service.BlockLeftButtons();
    service.BlockGarageAndRace(true);
    EXPECT_TRUE(ui.TuningOpen()->NotifyButton->Button->Interactable);
    EXPECT_FALSE(ui.Garage()->Button->Interactable);
    EXPECT_FALSE(ui.Race()->Button->Interactable);
}

TEST_F(IdleTutorialUIServiceTest, TheFirstTuningItemGoesBackToItsPlaceAndThePanelLaysOutAgain) {
    engine::Node& first = hud.TuningButtons.front()->GetNode();
    const int home = first.SiblingIndex();
    service.EnableTuningSelectFade(true);
    EXPECT_EQ(first.Parent(), main.TutorialRoot.Get());
    // Content filling is off while the item is away and on again once it is back at its old index,
    // so the panel is laid out with its items in their old order.
    EXPECT_FALSE(ui.TuningPanelContentFilling());
    EXPECT_FALSE(Finger().ActiveSelf()) << "no finger for the item";
    service.EnableTuningSelectFade(false);
    EXPECT_EQ(first.Parent(), ui.TuningButtonRoot.Get());
    EXPECT_EQ(first.SiblingIndex(), home);
    EXPECT_TRUE(ui.TuningPanelContentFilling());
}

}  // namespace
}  // namespace game::idle
