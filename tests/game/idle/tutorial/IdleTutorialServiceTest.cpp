// The idle tutorial's stages over the shipped HUDs and car project: what each stage shows, blocks and switches as the
// scene starts in it, and what moves each one on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/idle/hud/IdleUpgradeButton.h"
#include "game/idle/tutorial/TutorialTestKit.h"

namespace game::idle::testing {
namespace {

using common::TutorialSubStage;

/// A saved game whose tutorial stands at `stage`, owning the tutorial detail or not.
SavedGame SavedAt(TutorialStage stage, bool ownsDetail = false) {
    // The folder belongs to the saved game, so a stage written here is what the launch made from
    // that game starts in. Without this write a launch stands at CheckForTapNHold, as the hold
    // test below relies on.
    SavedGame saved;
    engine::Preferences store(saved.Folder->Path());
    common::TutorialStageProvider::SetStage(store, stage);
    // The saved progress is replaced only for the rows that own the detail. It is built on the
    // shipped projects, so the detail lands in the project that is current there, and it is saved
    // as not yet looked at by the player.
    if (ownsDetail) {
        shared::testing::TestData data(ShippedProjects());
        shared::testing::FakeProgress progress(data.Data());
        progress.SaveDetailForCurrentProject(IdleTutorialService::TutorialDetailId, false);
        saved.Progress = progress.Progress;
    }
    return saved;
}

/// The tutorial steps reported so far, by number.
std::vector<int> Steps(const Launch& game) {
    std::vector<int> steps;
    // The step number is the event's first parameter, held as a 64-bit integer; an event without
    // parameters or with another type there throws and fails the test. Order and repeats are kept,
    // so a step reported twice shows up twice.
    for (const common::testing::LoggedEvent& event : game.analytics.Events)
        if (event.Name == "Tutorial") steps.push_back(int(std::get<std::int64_t>(event.Parameters.at(0).Value)));
    return steps;
}

/// The HUD's buttons that take no press, in a fixed order.
std::string Blocked(const Launch& game) {
    const IdleGameUI& ui = game.ui;
    // The order here is the order of the words in the table's Blocked column, so changing one
    // means changing the other.
    const std::pair<const char*, const engine::Node*> buttons[] = {
        {"tuning", &ui.TuningButton()->GetNode()},   {"garage", &ui.GarageButton()->GetNode()},
        {"race", &ui.RaceButton()->GetNode()},       {"power", &ui.PowerButton()->GetNode()},
        {"stamina", &ui.StaminaButton()->GetNode()}, {"income", &ui.IncomeUpgrade()->GetNode()}};
    // The names are joined by single spaces: with only the garage and the race shut the result is
    // "garage race", and with every button free it is empty.
    std::string blocked;
    for (const auto& [name, node] : buttons)
        if (!node->GetComponent<engine::Button>()->Interactable)
            blocked += std::string(blocked.empty() ? "" : " ") + name;
    return blocked;
}

// Gives an empty string when nothing is lifted, so a row can state "no lift" as "" and be compared
// without a null check.
std::string LiftedName(const Launch& game) {
    const engine::Node* lifted = game.Lifted();
    return lifted ? lifted->Name() : "";
}

// One row of the table: the stage and ownership a game is saved with, then what must be seen
// shortly after it is launched.
struct Entry {
    TutorialStage Stage;
    bool OwnsDetail;
    const char* Lifted;   ///< The control above the fade, by node name.
    const char* Blocked;  ///< Buttons that take no press.
    // Whether the tutorial's own reason is among those holding the chests back; other reasons are
    // not looked at.
    bool ChestsShut;
    int Stops;            ///< Falls back to cruising speed.
    TutorialStage After;  ///< Where the stage stands once its entry has run.
};

// GoogleTest finds this by the argument's type and prints a failing row by its stage name instead
// of as raw bytes. It has to stay in the namespace of Entry to be found.
void PrintTo(const Entry& entry, std::ostream* out) {
    *out << engine::EnumName(entry.Stage) << (entry.OwnsDetail ? " with the detail" : "");
}

// Holds no state of its own; each row makes its own saved game and launch, so no row sees what
// another one wrote.
class TutorialEntryTest : public ::testing::TestWithParam<Entry> {};
using S = TutorialStage;

TEST_P(TutorialEntryTest, AStartedSceneShowsBlocksAndSwitchesWhatItsStageAsks) {
    const Entry& entry = GetParam();
    SavedGame saved = SavedAt(entry.Stage, entry.OwnsDetail);
    Launch game(saved);
    // Runs just past the first chest's delay, so a chest that is due has been offered by the time
    // the checks look; the extra 0.1 s keeps the end of the run off the exact moment.
    game.Run(IdleTutorialService::FirstChestDelaySeconds + 0.1);

    // After differs from the starting stage in two rows, which swap: waiting for a detail already
    // owned goes on to the garage offer, and a garage offer without the detail goes back to the
    // waiting.
    EXPECT_EQ(game.Stage(), entry.After);
    EXPECT_EQ(LiftedName(game), entry.Lifted);
    // Reads the first character of the expected name, which is zero for "". The fade must
    // therefore take presses exactly when a control is lifted, or it would swallow every press
    // meant for the HUD.
    EXPECT_EQ(game.mainView.TutorialFade->BlocksRaycasts, *entry.Lifted != 0) << "the fade goes with a lift";
    if (*entry.Lifted) EXPECT_EQ(game.mainView.TutorialFinger->GetNode().Parent(), game.Lifted()) << "pointed at";
    // Compared as a std::string because two char pointers would be compared by address. The
    // default of -1 makes a key that was never written fail the check.
    if (std::string(entry.Lifted) == "GarageButton")
        EXPECT_EQ(game.store.GetInt(common::GarageTutorialHelper::TutorialDetailKey, -1),
                  IdleTutorialService::TutorialDetailId)
            << "the garage is told which detail to point at";
    EXPECT_EQ(Blocked(game), entry.Blocked);
    EXPECT_EQ(game.chests.Reasons.contains(IdleTutorialService::ChestBlocker), entry.ChestsShut);
    EXPECT_EQ(game.car.Stops, entry.Stops);
    // The row with the stage value 42 is held to this as well: a stage the tutorial does not know
    // still pays.
    EXPECT_EQ(game.car.Income, entry.Stage != TutorialStage::CheckForTapNHold) << "no pay while learning to hold";
    EXPECT_EQ(game.HintShown(), entry.Stage == TutorialStage::CheckForTapNHold);
    // Judged by After, not by the starting stage: the garage offer that falls back to waiting gets
    // its chest in the same run, while the waiting that is passed over gets none.
    EXPECT_EQ(game.chests.Offered.size(), entry.After == TutorialStage::WaitForFirstDetail ? 1u : 0u);
    // Coming back from the garage, and from the first race won.
    const std::vector<int> reported = entry.Stage == S::SaveUpForPowerUpgrade ? std::vector<int>{111}
                                      : entry.Stage == S::RaceNitroShowcase   ? std::vector<int>{131}
                                                                              : std::vector<int>{};
    EXPECT_EQ(Steps(game), reported);
}

// Two patterns run down the rows. The car is slowed once in the three stages that offer something
// to buy, and the chests stay shut up to the power offer and are open from WaitForRaceRating on.
// The last row's stage, 42, expects the same as Finished and must be left as it is.
INSTANTIATE_TEST_SUITE_P(
    EveryStage, TutorialEntryTest,
    ::testing::Values(
        Entry{S::CheckForTapNHold, false, "", "tuning garage race power stamina income", true, 0, S::CheckForTapNHold},
        Entry{S::SaveUpForTheFirstTuning, false, "", "tuning garage race", true, 0, S::SaveUpForTheFirstTuning},
        Entry{S::OfferToBuyFirstTuning, false, "TuningButton", "garage race", true, 1, S::OfferToBuyFirstTuning},
        Entry{S::SaveUpForFirstStatUpgrade, false, "", "garage race power stamina income", true, 0,
              S::SaveUpForFirstStatUpgrade},
        Entry{S::OfferToBuyFirstStat, false, "StaminaButton", "", true, 1, S::OfferToBuyFirstStat},
        // The first chest is offered 2 s in, with the garage and the race shut.
        Entry{S::WaitForFirstDetail, false, "", "garage race", true, 0, S::WaitForFirstDetail},
        // Its detail already owned, the chest is passed.
        Entry{S::WaitForFirstDetail, true, "GarageButton", "", true, 0, S::GarageOpenOffer},
        Entry{S::GarageOpenOffer, true, "GarageButton", "", true, 0, S::GarageOpenOffer},
        // The garage is never offered without the detail it asks to fit.
        Entry{S::GarageOpenOffer, false, "", "garage race", true, 0, S::WaitForFirstDetail},
        Entry{S::GarageSwitchDetailOffer, true, "GarageButton", "", true, 0, S::GarageSwitchDetailOffer},
        Entry{S::SaveUpForPowerUpgrade, false, "", "race income", true, 0, S::SaveUpForPowerUpgrade},
        Entry{S::OfferToBuyPower, false, "PowerButton", "", true, 1, S::OfferToBuyPower},
        Entry{S::WaitForRaceRating, false, "", "", false, 0, S::WaitForRaceRating},
        Entry{S::RaceOffer, false, "RaceButton", "", false, 0, S::RaceOffer},
        Entry{S::RaceInputShowcase, false, "RaceButton", "", false, 0, S::RaceInputShowcase},
        Entry{S::RaceNitroShowcase, false, "", "", false, 0, S::RaceNitroShowcase},
        Entry{S::Finished, false, "", "", false, 0, S::Finished},
        Entry{static_cast<S>(42), false, "", "", false, 0, static_cast<S>(42)}));

TEST(IdleTutorial, AHoldOfASecondStartsTheSavingAndAShorterOneShowsTheHintAgain) {
    SavedGame saved;
    Launch game(saved);
    // Held for 0.9 s, short of the needed second: the hint hides while the finger is down, and
    // after the release the stage has not moved and the hint is back.
    game.finger.Press();
    game.Run(0.9);
    EXPECT_FALSE(game.HintShown());
    game.finger.Release();
    game.Run(2);
    EXPECT_EQ(game.Stage(), TutorialStage::CheckForTapNHold);
    EXPECT_TRUE(game.HintShown());

    game.finger.Press();
    // This press lasts the whole HoldSeconds by itself, so the result does not hang on whether the
    // earlier 0.9 s counts. One frame more makes sure the threshold is crossed, and the stage
    // moves while the finger is still down.
    game.Run(IdleTutorialService::HoldSeconds + Launch::Frame);
    EXPECT_EQ(game.Stage(), TutorialStage::SaveUpForTheFirstTuning);
    game.finger.Release();
    // The same 2 s that brought the hint back after the short hold must now leave it hidden.
    game.Run(2);
    EXPECT_FALSE(game.HintShown());
    EXPECT_EQ(Steps(game), std::vector<int>{1});
}

// A saving stage, the offer it leads to and the price that separates them. The price is a function
// because it is read from the launched game's own config and stats.
struct Saving {
    TutorialStage Stage;
    TutorialStage Offer;
    boost::multiprecision::cpp_int (*Price)(Launch&);
};

class TutorialSavingTest : public ::testing::TestWithParam<Saving> {};

TEST_P(TutorialSavingTest, DollarsOfExactlyThePriceOfferItAndGoldNever) {
    const Saving& saving = GetParam();
    SavedGame saved = SavedAt(saving.Stage);
    Launch game(saved);
    const boost::multiprecision::cpp_int price = saving.Price(game);
    // Gold comes first and far above the price, so a check that counted it would move the stage
    // before the dollars are there. The prices are cpp_int, so the multiplication cannot overflow.
    game.resources.AddGold(price * 100);
    // For a price of 50 the balance goes to 49, where the stage must hold, and then to 50, where
    // it must move. This needs a saved game that starts without dollars. No frame is run in
    // between, so the stage has to react to the change of money itself.
    game.resources.AddDollars(price - 1);
    EXPECT_EQ(game.Stage(), saving.Stage);
    game.resources.AddDollars(1);
    EXPECT_EQ(game.Stage(), saving.Offer);
}

INSTANTIATE_TEST_SUITE_P(EverySaving, TutorialSavingTest,
                         ::testing::Values(Saving{S::SaveUpForTheFirstTuning, S::OfferToBuyFirstTuning,
                                                  [](Launch& game) {
                                                      // -1 stands for "none seen yet", so the first price
                                                      // is taken whatever it is: prices of 300, 200 and
                                                      // 500 give 300, then 200, which stays.
                                                      boost::multiprecision::cpp_int cheapest = -1;
                                                      for (const common::TuningConfig& tuning :
                                                           game.progress.GetCurrentProjectConfig().Tunings)
                                                          if (cheapest < 0 || tuning.Price() < cheapest)
                                                              cheapest = tuning.Price();
                                                      return cheapest;
                                                  }},
                                           Saving{S::SaveUpForFirstStatUpgrade, S::OfferToBuyFirstStat,
                                                  [](Launch& game) { return game.stats.GetCurrentStaminaPrice(); }},
                                           Saving{S::SaveUpForPowerUpgrade, S::OfferToBuyPower,
                                                  [](Launch& game) { return game.stats.GetCurrentPowerPrice(); }}));

TEST(IdleTutorial, FollowsTheHudFromItsSetUpAndHearsEachClickAfterTheHudHasActedOnIt) {
    SavedGame saved = SavedAt(TutorialStage::OfferToBuyFirstTuning);
    Launch game(saved);  // The tutorial initialises before the HUD is set up, as in the game.
    game.resources.AddDollars(game.progress.GetCurrentProjectConfig().Tunings.front().Price());
    ASSERT_TRUE(game.Tap(*game.Lifted()));
    // The lift passes from the tuning button to the panel's first item only after some frames, so
    // the item cannot be looked for right after the tap.
    game.Run(0.6);
    ASSERT_EQ(LiftedName(game), game.ui.TuningButtons().front()->GetNode().Name()) << "the first tuning item";
    ASSERT_TRUE(game.Tap(*game.Lifted()));
    EXPECT_EQ(game.Stage(), TutorialStage::SaveUpForFirstStatUpgrade) << "the item's click, heard";
    EXPECT_EQ(game.progress.GetCurrentTuningProgress().size(), 1u);

    // The panel has to be closed before the stamina money counts, since the offer is held back
    // while it is open.
    ASSERT_TRUE(game.Tap(*game.ui.TuningPanel()->GetNode().Find("Header/TuningBackButton")));
    game.resources.AddDollars(game.stats.GetCurrentStaminaPrice());
    game.Run(0.6);
    ASSERT_TRUE(game.Tap(*game.Lifted()));
    EXPECT_EQ(game.Stage(), TutorialStage::WaitForFirstDetail);
    // A single entry holding the raised level shows the purchase was already done when the level
    // was noted; had the tutorial reacted first, the level would still be the old one.
    EXPECT_EQ(game.hudLogic.StaminaLevelsAtRaycastOff, std::vector<int>{1}) << "bought before the tutorial moved on";
    EXPECT_EQ(Steps(game), (std::vector<int>{2, 3, 4, 5}));
}

TEST(IdleTutorial, TheTuningItemPointedAtIsTheCheapestTheSavingWaitsFor) {
    SavedGame saved = SavedAt(TutorialStage::SaveUpForTheFirstTuning);
    Launch game(saved);
    const auto& tunings = game.progress.GetCurrentProjectConfig().Tunings;
    const auto cheapest = std::ranges::min_element(
        tunings, [](const common::TuningConfig& a, const common::TuningConfig& b) { return a.Price() < b.Price(); });
    ASSERT_NE(cheapest, tunings.end());
    // The saving ends at the cheapest price, so the item pointed at must have that price. With a
    // first item at 300 and another at 200, the offer would come at 200 and point at something the
    // player cannot pay for.
    EXPECT_EQ(game.ui.TuningButtons().front()->Category, cheapest->Category) << "the panel's first item";
    EXPECT_TRUE(cheapest->ConditionToUnlock.empty());
}

TEST(IdleTutorial, TheStaminaIsOfferedOnlyOnceTheTuningPanelIsClosedAndTheBackStepIsReportedOnce) {
    SavedGame saved = SavedAt(TutorialStage::SaveUpForFirstStatUpgrade);
    Launch game(saved);
    ASSERT_TRUE(game.Tap(game.ui.TuningButton()->GetNode()));
    // The money arrives while the panel is open, so the change of money alone must not bring the
    // offer; closing the panel then has to check the balance again.
    game.resources.AddDollars(game.stats.GetCurrentStaminaPrice());
    EXPECT_EQ(game.Stage(), TutorialStage::SaveUpForFirstStatUpgrade) << "the stamina button is under the panel";

    engine::Node& back = *game.ui.TuningPanel()->GetNode().Find("Header/TuningBackButton");
    ASSERT_TRUE(game.Tap(back));
    EXPECT_EQ(game.Stage(), TutorialStage::OfferToBuyFirstStat);
    game.Run(1);
    EXPECT_EQ(LiftedName(game), "StaminaButton");
    EXPECT_EQ(Steps(game), std::vector<int>{4});
}

TEST(IdleTutorial, TheFirstDetailOfASceneNamesTheTutorialDetailUnlessTheTutorialIsOver) {
    constexpr std::string_view Key = common::GarageTutorialHelper::TutorialDetailKey;
    for (const TutorialStage stage : {TutorialStage::WaitForFirstDetail, TutorialStage::Finished}) {
        SCOPED_TRACE(engine::EnumName(stage));
        SavedGame saved = SavedAt(stage);
        Launch game(saved);
        // One signal object serves both firings, as Refresh refills it with the next detail's id.
        shared::DetailUnlockedSignal unlocked;
        game.bus->Fire(unlocked.Refresh(12, false));
        // The signal carries detail 12, yet 90 is stored; with the tutorial finished the key stays
        // unwritten and reads as -1.
        EXPECT_EQ(game.store.GetInt(Key, -1), stage == TutorialStage::Finished ? -1 : 90) << "whatever was drawn";
        // 7 is a marker neither firing would write, so a second write, of 90 or of 13, would show.
        game.store.SetInt(Key, 7);
        game.bus->Fire(unlocked.Refresh(13, false));
        EXPECT_EQ(game.store.GetInt(Key, -1), 7) << "only the first of a scene";
    }
}

}  // namespace
}  // namespace game::idle::testing
