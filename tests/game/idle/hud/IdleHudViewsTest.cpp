// The idle HUD's widgets on the shipped templates: upgrade buttons, tuning items, the race button, bonus buttons,
// and the view operations of the HUD that the controller and the tutorial use.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "common/data/configs/TuningConfig.h"
#include "common/data/progress/ProjectProgress.h"
#include "common/extra/fun/ShineTweenAnimator.h"
#include "engine/core/JsonCodec.h"
#include "engine/core/JsonDocument.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/idle/hud/IdleBonusButton.h"
#include "game/idle/hud/IdleHudTestKit.h"
#include "game/idle/hud/IdleNotifyButton.h"
#include "game/idle/hud/IdleUpgradeButton.h"
#include "game/idle/hud/RaceStartButton.h"
#include "game/idle/hud/TuningPanelOpenButton.h"
#include "game/shared/hud/IdleTuningButton.h"
#include "game/shared/hud/NotifyLabel.h"

namespace game::idle {
namespace {

// Members are built in the order they are declared: the world, then the main HUD with the idle
// components registered, and only then the idle HUD, whose template is instantiated into a scene
// that already holds the main one. Keep that order when adding members, and keep `ui` after `hud`,
// since it is a reference into it.
class IdleHudViewsTest : public ::testing::Test {
protected:
    // Advances in frames of 1/60 s and gives the last frame whatever is left, so 0.5 s is about 30
    // frames. The 1e-6 limit keeps a rounding residue of the repeated subtraction from costing an
    // extra, almost empty frame.
    void Run(float seconds) {
        for (; seconds > 1e-6f; seconds -= 1.0f / 60) world.RunFrame(std::min(seconds, 1.0f / 60));
    }
    // The path is relative to the widget's own node and must lead to a node with a Label, because
    // neither lookup is checked before it is followed.
    static std::string TextAt(const engine::Component& widget, const char* path) {
        return widget.GetNode().Find(path)->GetComponent<engine::Label>()->Text;
    }
    static bool Shown(const engine::Component& widget, const char* path) {
        return widget.GetNode().Find(path)->ActiveSelf();
    }
    // Reads the alpha of the image rather than the node's active state, because a badge can be
    // invisible while its node is still switched on.
    static float BadgeAlpha(const engine::Component& widget) {
        return widget.GetNode().Find("Badge")->GetComponent<engine::UiImage>()->Color.a;
    }

    engine::World world;
    shared::MainUI& main = testing::BuildHuds(world);
    testing::IdleHud hud{world};
    IdleGameUI& ui = hud.Ui;
};

TEST_F(IdleHudViewsTest, AnUpgradeShowsTheLevelItBuysOrItsCapAndTheLookOfTheBalance) {
    IdleUpgradeButton& power = *ui.PowerUpgrade();
    engine::Button& button = *power.Button;
    // Both colours are taken before the first update, so they are the template's own. The tints
    // expected below are products of `face`, which keeps the test valid when the template is
    // recoloured.
    const glm::vec4 face = button.TargetGraphic->Color;
    const glm::vec4 caption = power.GetNode().Find("Caption")->GetComponent<engine::Label>()->Color;

    // The last two arguments say whether the cap is reached and whether the balance covers the
    // price. Between this call and the next only the balance changes, so every difference in look
    // comes from it.
    ui.UpdatePowerUpgradeView(5, 1250, "89 km/h", false, true);
    EXPECT_EQ(TextAt(power, "Level"), "LEVEL 5");
    EXPECT_EQ(TextAt(power, "Price/Text"), "$ 1.25K");
    EXPECT_EQ(TextAt(power, "Info"), "89 km/h");
    EXPECT_TRUE(button.Interactable);
    EXPECT_FALSE(Shown(power, "Price/Short"));

    ui.UpdatePowerUpgradeView(5, 1250, "89 km/h", false, false);
    EXPECT_TRUE(button.Interactable) << "a tap opens the not-enough-money window";
    EXPECT_TRUE(Shown(power, "Price/Short"));
    EXPECT_EQ(power.GetNode().Find("Caption")->GetComponent<engine::Label>()->Color,
              IdleUpgradeButton::LabelColorBlocked);
    EXPECT_EQ(button.TargetGraphic->Color, face * IdleUpgradeButton::ImageColorNotEnoughCurrency);

    // The block comes first and the affordable update second, so the update arrives while the
    // button cannot be used. It must not repaint the button.
    ui.BlockStatsButtons(true);
    ui.UpdatePowerUpgradeView(5, 1250, "89 km/h", false, true);
    EXPECT_FALSE(button.Interactable);
    EXPECT_EQ(button.TargetGraphic->Color, face * IdleUpgradeButton::ImageColorNotEnoughCurrency)
        << "a blocked button keeps its last tint";
    // No view update follows the unblocking, so the normal colours can only come from the
    // affordability remembered during the block.
    ui.BlockStatsButtons(false);
    EXPECT_EQ(button.TargetGraphic->Color, face);
    EXPECT_EQ(power.GetNode().Find("Caption")->GetComponent<engine::Label>()->Color, caption);

    // The level passed is the one to be bought, so at the cap it is one too high: 11 comes out as
    // "LEVEL 10". The price of 1250 is ignored in favour of "MAX", and having enough money does
    // not make the button usable.
    ui.UpdatePowerUpgradeView(11, 1250, "120 km/h", true, true);
    EXPECT_EQ(TextAt(power, "Level"), "LEVEL 10");
    EXPECT_EQ(TextAt(power, "Price/Text"), "MAX");
    EXPECT_FALSE(button.Interactable);
}

TEST_F(IdleHudViewsTest, ATuningItemWritesItsBuffByStatWithAtMostOneDecimal) {
    common::TuningConfig tuning;
    const struct {
        common::StatType Stat;
        float Value;
        const char* Text;
    } cases[] = {
        {common::StatType::Power, 2.5f, "+2.5PH Power"},
        {common::StatType::Power, 3.0f, "+3PH Power"},
        {common::StatType::Stamina, 0.25f, "+0.3s Stamina"},
        {common::StatType::Income, 12, "+12$ Income"},
        {common::StatType::Handling, 1.5f, "+1.5 Handling"},
        {common::StatType::Armor, 2, "+2 Armor"},
        {common::StatType::None, 4, ""},
        {common::StatType::Unknown, 4, "UNKNOWN"},
    };
    // A whole value drops its decimal, so 3.0 reads "+3", while 0.25 goes up to 0.3. That is
    // rounding a half upwards, unlike the tuning share below, where 12.5 becomes 12. None gives an
    // empty text and Unknown a visible word.
    for (const auto& c : cases) {
        tuning.BuffStatType = c.Stat;
        tuning.ImmediateBuffValue = c.Value;
        EXPECT_EQ(shared::IdleTuningButton::GetStatView(tuning), c.Text);
    }
}

TEST_F(IdleHudViewsTest, ABoughtTuningItemKeepsItsLookUntilUnlockedAgain) {
    shared::IdleTuningButton& item = *hud.TuningButtons.front();
    const glm::vec4 face = item.Button->TargetGraphic->Color;
    ui.UpdateTuningPurchaseView({{item.Category, true}}, 0.1f);
    ASSERT_TRUE(item.IsPurchased());
    // Being unaffordable would normally mark the item as short of money, but a bought item has no
    // price left to pay, so the call must leave its look alone.
    item.SetPurchasable(false);
    EXPECT_EQ(item.Button->TargetGraphic->Color, face);
    EXPECT_FALSE(Shown(item, "Short"));
    EXPECT_TRUE(Shown(item, "Owned"));

    item.SetLocked(true);
    EXPECT_FALSE(item.Button->Interactable);
    EXPECT_FALSE(Shown(item, "Price"));
    EXPECT_TRUE(Shown(item, "Locked"));
    // Unlocking has to return to the owned look without a new purchase update, so the item must
    // remember across the lock that it was bought.
    item.SetLocked(false);
    EXPECT_TRUE(item.Button->Interactable);
    EXPECT_TRUE(Shown(item, "Owned"));
    EXPECT_FALSE(Shown(item, "Price"));
}

TEST_F(IdleHudViewsTest, ItemsLockUntilTheirConditionsAreBoughtAndOnlyFreeOnesReportTheirCategory) {
    std::vector<common::DetailCategory> selected;
    // Declared after `selected`, so it is destroyed before the vector its handler writes to.
    engine::Subscription subscription =
        ui.TuningOfCategorySelected().Subscribe([&](common::DetailCategory category) { selected.push_back(category); });
    // An empty purchase list means nothing is bought, so an item with even one condition has to be
    // locked.
    ui.UpdateTuningPurchaseView({}, 0);
    for (std::size_t i = 0; i < hud.TuningButtons.size(); ++i) {
        const shared::IdleTuningButton& item = *hud.TuningButtons[i];
        EXPECT_EQ(item.Category, hud.Tunings[i].Category) << "items follow the project's order";
        EXPECT_EQ(item.IsLocked(), !hud.Tunings[i].ConditionToUnlock.empty()) << i;
        // Locked items are clicked as well. The comparison at the end then proves both that they
        // stayed silent and that the free ones reported once each, in project order.
        item.Button->Click();
    }
    std::vector<common::DetailCategory> free;
    for (const common::TuningConfig& tuning : hud.Tunings)
        if (tuning.ConditionToUnlock.empty()) free.push_back(tuning.Category);
    EXPECT_EQ(selected, free);
}

TEST_F(IdleHudViewsTest, TheTuningShareRoundsHalvesToEven) {
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves: the first goes down
    // to 12 and the second up to 38, both even. A share such as 0.145 would not test the rule
    // reliably.
    for (const auto& [share, text] : {std::pair{0.125f, "12%"}, std::pair{0.375f, "38%"}, std::pair{1.0f, "100%"}}) {
        ui.UpdateTuningPurchaseView({}, share);
        // The label is read after 0.6 s of frames, so the check is on its settled text and not on
        // a value along the way.
        Run(0.6f);
        EXPECT_EQ(ui.GetNode().Find("TuningPanel/Header/Percent")->GetComponent<engine::Label>()->Text, text);
    }
    hud.TuningButtons.front()->SetPurchased(false);
    ui.UpdateTuningView(2, 7, false);
    EXPECT_EQ(TextAt(*ui.TuningOpen(), "Progress"), "2 / 7");
}

TEST_F(IdleHudViewsTest, BlockingAllButTuningHidesTheOtherBadges) {
    ui.UpdateGarageView(true);
    ui.UpdateTuningView(1, 16, true);
    ui.UpdateRaceView(1, 20, true);
    Run(1.1f);
    // Makes sure the badge was fully visible beforehand; otherwise the zero at the end would prove
    // nothing.
    ASSERT_EQ(BadgeAlpha(*ui.Race()), 1.0f);
    ui.BlockLeftButtons(true);
    // The order matters: the first call blocks every left button, tuning included, and this one
    // must free tuning again while the others stay blocked.
    ui.BlockLeftButtonsExceptTuning(true);
    Run(1.1f);
    EXPECT_TRUE(ui.TuningOpen()->NotifyButton->Button->Interactable);
    EXPECT_FALSE(ui.Garage()->Button->Interactable);
    // The two badges vanish differently. The garage's node is switched off, while the race
    // button's is checked by its alpha, after frames have run.
    EXPECT_FALSE(ui.Garage()->GetNode().Find("Badge")->ActiveSelf());
    EXPECT_FALSE(ui.Race()->Button->Interactable);
    EXPECT_EQ(BadgeAlpha(*ui.Race()), 0.0f);
}

TEST_F(IdleHudViewsTest, TheRaceShineStopsWhenBlockedAndComesBackOnlyWithTheNextRatingCheck) {
    RaceStartButton& race = *ui.Race();
    auto& shine = *race.GetNode().GetComponent<common::ShineTweenAnimator>();
    ui.UpdateRaceView(3, 20, true);
    EXPECT_EQ(TextAt(race, "Progress"), "3/20");
    EXPECT_TRUE(shine.IsAnimating());
    ui.BlockRaceButton(true);
    EXPECT_FALSE(shine.IsAnimating());
    // Unblocking alone does not restart the shine. It takes a rating update whose last argument is
    // true, so callers that unblock the button must send one to get the shine back.
    ui.BlockRaceButton(false);
    EXPECT_FALSE(shine.IsAnimating());
    ui.UpdateRaceView(3, 20, false);
    EXPECT_FALSE(shine.IsAnimating());
    ui.UpdateRaceView(3, 20, true);
    EXPECT_TRUE(shine.IsAnimating());

    ui.SetRaceButtonCompletedView(20);
    EXPECT_EQ(TextAt(race, "Progress"), "20/20");
    EXPECT_EQ(TextAt(race, "Caption"), "RACING COMPLETED");
    // Completion outranks the block state: lifting a block must not make the button usable again.
    ui.BlockRaceButton(false);
    EXPECT_FALSE(race.Button->Interactable) << "completed for the rest of the scene";
}

TEST_F(IdleHudViewsTest, ABonusButtonTakesItsDataAndShowsOneLookWithMinutesAndSeconds) {
    IdleBonusButton& bonus = *ui.GetBonusView(common::BonusType::Income_X2);
    EXPECT_EQ(bonus.GetNode().Name(), "Idle Bonus Button_Double Income");
    EXPECT_EQ(TextAt(bonus, "Ready/Label"), "Double Income");
    // A type without a button gives null, so callers have to check the result before using it.
    EXPECT_EQ(ui.GetBonusView(common::BonusType::Unknown), nullptr);

    std::vector<common::BonusType> taken;
    engine::Subscription subscription =
        ui.BonusSelected().Subscribe([&](common::BonusType type) { taken.push_back(type); });
    bonus.TakeButton->Click();
    EXPECT_EQ(taken, std::vector{common::BonusType::Income_X2});

    // Showing one look hides the other two, so no call is needed to switch the previous one off.
    bonus.ShowActiveView(true);
    EXPECT_TRUE(Shown(bonus, "Active"));
    EXPECT_FALSE(Shown(bonus, "Ready")) << "the take button goes with the ready look";
    EXPECT_FALSE(Shown(bonus, "Cooldown"));
    // Seconds are cut, not rounded: 65.7 is one minute and 5.7 seconds, shown as "01:05". Likewise
    // 0.4 below reads "00:00" although some time is left.
    bonus.UpdateActiveTimeLeft(65.7f);
    EXPECT_EQ(TextAt(bonus, "Active/Time"), "01:05");
    bonus.ShowCooldownView(true);
    EXPECT_FALSE(Shown(bonus, "Active"));
    bonus.UpdateCooldownTimeLeft(0.4f);
    EXPECT_EQ(TextAt(bonus, "Cooldown/Time"), "00:00");
}

TEST_F(IdleHudViewsTest, ClosingTheTuningPanelBringsBackWhatItHid) {
    ui.ShowTuningView(true);
    EXPECT_TRUE(ui.TuningPanel()->GetNode().ActiveSelf());
    EXPECT_FALSE(ui.LeftButtonsRoot->ActiveSelf());
    EXPECT_FALSE(ui.UpgradeButtonsRoot->ActiveSelf());
    ui.ShowTuningView(false);
    EXPECT_FALSE(ui.TuningPanel()->GetNode().ActiveSelf());
    EXPECT_TRUE(ui.LeftButtonsRoot->ActiveSelf());

    // The panel is closed at this point, yet its alpha must still reach the dimmed value once the
    // frames have run.
    ui.EnableRaycastsNTuningAlpha(false);
    Run(0.5f);
    EXPECT_FALSE(ui.RaycastsEnabled());
    EXPECT_NEAR(ui.TuningPanel()->Alpha, IdleGameUI::TuningDimmedAlpha, 1e-5f);
}

}  // namespace
}  // namespace game::idle
