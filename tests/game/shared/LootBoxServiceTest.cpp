/*
 * Tests opening loot boxes from the JSON of a box through to the claim. The fixture runs the real
 * loot service, resources and stats over in-memory progress, while fakes stand in for the cards,
 * the presenter and the HUD and record what they are told. Rolls can be checked alone through
 * ProcessLootAdded, or as part of a whole opening, where grants, saving, the reveal and the
 * signals happen in order. An opening stays unclaimed until the test fires the presenter's claim
 * subject.
 */
#include "game/shared/lootboxes/LootBoxService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/SeededRandom.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/shared/EconomyTestKit.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/details/DetailExtensions.h"
#include "game/shared/lootboxes/ILootBoxPresenter.h"
#include "game/shared/lootboxes/ILootBoxUIStateHandler.h"
#include "game/shared/lootboxes/ILootCardsFactory.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::shared {
namespace {

using common::DetailRarity;
using common::StatType;

// Wheel: 91 is fitted at the start and 92 comes with the purchase, so only 90, 93 and 94 can drop.
constexpr const char* Projects = R"({"DefaultProjectOnStart": 1, "Projects": [{"_id": 1, "Model": "Ravivovu_R89",
  "Stats": {"MaxPowerLevelWithoutTuning": 10, "MaxStaminaLevelWithoutTuning": 10, "MaxIncomeLevelWithoutTuning": 10},
  "Tunings": [
    {"Category": "Wheel", "IndexOfDefaultDetail": 0, "IndexOfDetailOpenedOnPurchase": 1, "Details": [
      {"_id": 91, "Rarity": "Common", "InsidePlacementDetailId": 0},
      {"_id": 92, "Rarity": "Common", "InsidePlacementDetailId": 1},
      {"_id": 90, "Rarity": "Common", "InsidePlacementDetailId": 2, "Icon": "Icons/Wheel 90"},
      {"_id": 93, "Rarity": "Rare", "InsidePlacementDetailId": 3},
      {"_id": 94, "Rarity": "Common", "InsidePlacementDetailId": 4}]},
    {"Category": "Body_Paint", "IndexOfDefaultDetail": 0, "IndexOfDetailOpenedOnPurchase": 1, "Details": [
      {"_id": 110, "Rarity": "Common", "InsidePlacementDetailId": 0},
      {"_id": 111, "Rarity": "Common", "InsidePlacementDetailId": 1},
      {"_id": 112, "Rarity": "Epic", "InsidePlacementDetailId": 2},
      {"_id": 113, "Rarity": "Race", "InsidePlacementDetailId": 3}]}]}]})";

// LootBoxes lists only Common and Epic on purpose: a Legendary box has no resources here, which
// the failure test relies on. LootRarityDatas has an entry for Unknown, the one used when a box
// holds no detail.
constexpr const char* Looks = R"({
  "Resources": [{"Type": "Dollars", "BackColor": [0, 1, 0, 1]}, {"Type": "Gold"}],
  "Stats": [{"Type": "Power", "Icon": "Icons/Power"}, {"Type": "Stamina"}, {"Type": "Income"}],
  "Details": [{"Rarity": "Common", "LabelColor": [0.5, 0.5, 0.5, 1], "BackgroundColor": [0.2, 0.2, 0.2, 1]},
              {"Rarity": "Rare"}, {"Rarity": "Epic"}, {"Rarity": "Race"}],
  "LootBoxes": {"Common": {}, "Epic": {}},
  "LootRarityDatas": {"Unknown": {}, "Common": {}, "Rare": {}, "Epic": {}, "Race": {}}})";

// Keeps the last data it was set up with. ResetForPool only counts, so the data can still be read
// after the card has been put away.
struct FakeCard final : ILootCard {
    LootCardData Shown;
    int PutAway = 0;
    void Setup(const LootCardData& data) override { Shown = data; }
    void ResetForPool() override { ++PutAway; }
};

struct FakeCards final : ILootCardsFactory {
    // Holds the cards through pointers, because the service and presenter keep raw addresses that
    // must stay valid when the vector grows.
    std::vector<std::unique_ptr<FakeCard>> Made;
    engine::Task<ILootCard*> CreateLootCard(engine::Node*) override {
        Made.push_back(std::make_unique<FakeCard>());
        co_return Made.back().get();
    }
};

// Finishes each animation at once, so an opening runs up to the claim without frames. Its counters
// tell which box was animated and how often the rewards were shown or hidden.
struct FakePresenter final : ILootBoxPresenter {
    engine::Subject<> Claimed;
    std::vector<ILootCard*> Shown;
    int Big = 0, Small = 0, ShowRewards = 0, Hidden = 0;
    // Keeps the address of the entry, not a copy, so a test can check that it is the static data's
    // own entry.
    const common::LootRarityData* Reveal = nullptr;

    engine::Node* PooledCardsParent() override { return nullptr; }
    const engine::Subject<>& OnClaimed() const override { return Claimed; }
    engine::Task<> AnimateBigBox(const common::LootBoxResources&, const common::LootRarityData& loot) override {
        ++Big;
        Reveal = &loot;
        co_return;
    }
    engine::Task<> AnimateSmallBox(const common::LootBoxResources&, const common::LootRarityData& loot) override {
        ++Small;
        Reveal = &loot;
        co_return;
    }
    void AddCard(ILootCard& card) override { Shown.push_back(&card); }
    void ShowReward() override { ++ShowRewards; }
    void HideRewards() override { ++Hidden; }
    // Hands each shown card back through the callback before forgetting it. Clearing without the
    // callback would keep the cards from returning to the pool.
    void CleanupRewards(const std::function<void(ILootCard&)>& returnCard) override {
        for (ILootCard* card : Shown) returnCard(*card);
        Shown.clear();
    }
};

struct FakeHud final : ILootBoxUIStateHandler {
    std::vector<bool> States;
    void SetLootBoxOpenedUIState(bool opened) override { States.push_back(opened); }
};

class LootBoxServiceTest : public ::testing::Test {
protected:
    // Subscribes before any box is opened, so `events` holds the full order of signals across
    // types. That one shared list is what lets the tests check order between different signals.
    LootBoxServiceTest() {
        _subscriptions.push_back(bus->Subscribe<BoxOpenedSignal>([this] { events.push_back("opened"); }));
        _subscriptions.push_back(bus->Subscribe<BoxClosedSignal>([this] { events.push_back("closed"); }));
        _subscriptions.push_back(bus->Subscribe<TrafficPreviewSignal>([this](TrafficPreviewSignal& signal) {
            events.push_back(signal.IsPreview ? "preview on" : "preview off");
        }));
        // The flag beside the id tells whether the loot named this detail or it was picked at
        // random.
        _subscriptions.push_back(bus->Subscribe<DetailUnlockedSignal>(
            [this](DetailUnlockedSignal& signal) { unlocked.emplace_back(signal.Id, signal.IdWasSpecified); }));
        // Fills the card pool: ten cards exist before the first opening.
        service.Initialize();
    }

    static common::LootBoxData Box(std::string_view json) {
        common::LootBoxData box;
        engine::ReadJsonText(json, box);
        return box;
    }
    // Runs the rolling step alone, without presenter or signals for opening. It still grants what
    // it rolls, so repeated calls add up in the resources and the progress.
    std::vector<LootCardData> Roll(std::string_view packs) {
        std::vector<common::LootPack> loot;
        engine::ReadJsonText(packs, loot);
        return service.ProcessLootAdded(loot);
    }
    static std::vector<std::string> Labels(const std::vector<LootCardData>& cards) {
        std::vector<std::string> labels;
        for (const LootCardData& card : cards) labels.push_back(card.Label);
        return labels;
    }
    // Runs an opening up to the point where it waits for the claim. A test calls
    // `presenter.Claimed.OnNext()` afterwards to close the box.
    void Open(const common::LootBoxData& box, bool big = false, std::function<void()> onClaimed = {}) {
        engine::Task<> opening = service.OpenLootBox(box, big, std::move(onClaimed));
        // The fakes never wait, so the task must be done by now. ASSERT leaves only this helper,
        // not the calling test.
        ASSERT_TRUE(opening.IsCompleted());
        // Rethrows a fault so that it fails the test. An error the service handles itself does not
        // reach this line.
        if (opening.IsFaulted()) std::rethrow_exception(opening.Error());
    }
    bool Owns(std::int32_t id) {
        return std::ranges::any_of(progress.GetCurrentDetailProgress(), [id](auto& detail) { return detail.Id == id; });
    }

    // Comes first so that the randomness is fixed before the other members are built. The
    // expectations still do not depend on the picks; where two results are possible, a test
    // accepts either one.
    const common::testing::SeededRandom seeded{7};
    testing::TestData data{Projects, Looks};
    testing::FakeProgress progress{data.Data()};
    testing::ScratchPreferences prefs;
    std::unique_ptr<engine::SignalBus> bus = testing::EconomyBus();
    ResourceService resources{prefs.Service, *bus};
    testing::RecordedAnalytics analytics;
    PlayerStatsHandler stats{progress, analytics};
    FakeCards cards;
    FakePresenter presenter;
    FakeHud hud;
    // Takes the members above, so it has to stay below them: they are built before it and
    // destroyed after it.
    LootBoxService service{resources, stats, *bus, cards, progress, presenter, data.Data(), hud};
    std::vector<std::string> events;
    std::vector<std::pair<std::int32_t, bool>> unlocked;

private:
    // Declared last and therefore destroyed first, so no callback can write to `events` or
    // `unlocked` once they are gone.
    std::vector<engine::SignalSubscription> _subscriptions;
};

TEST_F(LootBoxServiceTest, CertainPacksAreAlwaysTakenAndImpossibleOnesNever) {
    // Each roll grants one dollar from the plain pack and one from the nested pack, so 200 rolls
    // give 400. Gold has a chance of 0 in both places and stays at its starting 200.
    for (int roll = 0; roll < 200; ++roll) {
        const auto rolled = Roll(R"([
            {"ChancePercent": 1, "LootType": ["Resource"], "Resources": [{"Type": "Dollars", "Count": 1}]},
            {"ChancePercent": 0, "LootType": ["Resource"], "Resources": [{"Type": "Gold", "Count": 1}]},
            {"ChancePercent": 1, "LootType": ["Customizable"], "Customizable": [{"Packs": [
              {"ChancePercent": 0, "LootType": ["Resource"], "Resources": [{"Type": "Gold", "Count": 1}]},
              {"ChancePercent": 1, "LootType": ["Resource"], "Resources": [{"Type": "Dollars", "Count": 1}]}]}]}])");
        ASSERT_EQ(rolled.size(), 2u);
        EXPECT_EQ(rolled[0].Name, "Dollars 1");
        EXPECT_EQ(rolled[1].Name, "Dollars 1");
    }
    EXPECT_EQ(resources.GetDollars(), 400);
    EXPECT_EQ(resources.GetGold(), 200);
}

TEST_F(LootBoxServiceTest, AnOwnedDetailIsCompensatedByTheCompensationPackWhereverItIs) {
    // Owning 90 beforehand makes the named detail a duplicate, which is what calls for
    // compensation.
    progress.SaveDetailForCurrentProject(90, true);
    // The compensation pack has a chance of 0 and stands before the detail, yet it is used. It is
    // looked up when a detail cannot be granted and is not rolled like the others.
    const auto rolled = Roll(R"([
        {"ChancePercent": 0, "LootType": ["Compensation"], "Compensation": [{
          "Resources": [{"Type": "Dollars", "Count": 500}],
          "Stats": [{"Type": "Power", "Levels": 1}, {"Type": "Stamina", "Levels": 1}]}]},
        {"ChancePercent": 1, "LootType": ["Detail"],
         "Details": [{"IsSpecifiedId": true, "SpecifiedId": 90, "Car": "Ravivovu_R89"}]}])");
    EXPECT_EQ(Labels(rolled), (std::vector<std::string>{"Resource", "Upgrade"}));
    EXPECT_EQ(resources.GetDollars(), 500);
    const auto& upgrade = progress.GetCurrentUpgradeProgress();
    // Of the two stats listed only one is raised, and either may be picked, so the sum is checked.
    EXPECT_EQ(upgrade.PowerLevel + upgrade.StaminaLevel, 1);
    EXPECT_TRUE(unlocked.empty());
}

TEST_F(LootBoxServiceTest, TheStartingAndPurchaseDetailsNeverDrop) {
    const auto rolled = Roll(R"([
        {"ChancePercent": 1, "LootType": ["Detail"], "Details": [
          {"IsSpecifiedId": true, "SpecifiedId": 91, "Car": "Ravivovu_R89"},
          {"IsSpecifiedId": true, "SpecifiedId": 92, "Car": "Ravivovu_R89"}]},
        {"ChancePercent": 0, "LootType": ["Compensation"],
         "Compensation": [{"Resources": [{"Type": "Gold", "Count": 5}]}]}])");
    // Two details are refused, but a single compensation is paid for them.
    EXPECT_EQ(Labels(rolled), (std::vector<std::string>{"Resource"}));
    EXPECT_FALSE(Owns(91));
    EXPECT_FALSE(Owns(92));
}

TEST_F(LootBoxServiceTest, RandomDetailsOfOneRarityAreNeverGrantedTwice) {
    // Asks for three Common details across two packs. After 90 and 94 nothing is left, and with no
    // compensation pack the third request yields no card. The second pack also has to respect what
    // the first one granted.
    const auto rolled = Roll(R"([
        {"ChancePercent": 1, "LootType": ["Detail"], "Details": [
          {"Rarity": "Common", "Car": "Ravivovu_R89"}, {"Rarity": "Common", "Car": "Ravivovu_R89"}]},
        {"ChancePercent": 1, "LootType": ["Detail"], "Details": [{"Rarity": "Common", "Car": "Ravivovu_R89"}]}])");
    ASSERT_EQ(rolled.size(), 2u) << "only 90 and 94 can drop as Common";
    EXPECT_TRUE(Owns(90));
    EXPECT_TRUE(Owns(94));
    EXPECT_EQ(progress.GetCurrentDetailProgress().size(), 2u);
    EXPECT_EQ(unlocked.size(), 2u);
    // Picked by rarity, so the signal reports the id as not specified.
    EXPECT_FALSE(unlocked[0].second);
    for (const LootCardData& card : rolled) {
        EXPECT_EQ(card.Label, "Wheel");
        EXPECT_EQ(card.Name, "Common");
        EXPECT_EQ(card.LootType, common::LootType::Detail);
        EXPECT_EQ(card.LabelColor, glm::vec4(0.5f, 0.5f, 0.5f, 1));
        EXPECT_EQ(card.BackColor, glm::vec4(0.2f, 0.2f, 0.2f, 1));
    }
}

TEST_F(LootBoxServiceTest, StatLootGivesWayToStatsThatCanStillGrow) {
    auto& upgrade = progress.GetCurrentUpgradeProgress();
    // Ten is the highest level in this project's config, so Income is the only stat with room.
    upgrade.PowerLevel = upgrade.StaminaLevel = 10;
    const auto rolled =
        Roll(R"([{"ChancePercent": 1, "LootType": ["Stat"], "Stats": [{"Type": "Power", "Levels": 2}]}])");
    ASSERT_EQ(rolled.size(), 1u);
    // The loot asked for Power, but the two levels move to Income as a whole.
    EXPECT_EQ(rolled[0].Name, "Income +2");
    EXPECT_EQ(upgrade.IncomeLevel, 2);
    EXPECT_EQ(upgrade.PowerLevel, 10);

    // With all three stats full there is nowhere to move the levels, so the pack gives no card at
    // all.
    upgrade.IncomeLevel = 10;
    EXPECT_TRUE(Roll(R"([{"ChancePercent": 1, "LootType": ["Stat"], "Stats": [{"Type": "Power"}]}])").empty());
    EXPECT_EQ(upgrade.PowerLevel, 10);
}

TEST_F(LootBoxServiceTest, TheRarestDetailPicksTheRevealAndTheProgressIsSavedAfterTheGrants) {
    // The box itself is Epic and holds an Epic and a Race detail. The reveal follows the rarest
    // detail, here Race, and not the rarity of the box.
    Open(Box(R"({"Rarity": "Epic", "Loot": [{"ChancePercent": 1, "LootType": ["Detail"], "Details": [
        {"IsSpecifiedId": true, "SpecifiedId": 112, "Car": "Ravivovu_R89"},
        {"IsSpecifiedId": true, "SpecifiedId": 113, "Car": "Ravivovu_R89"}]}]})"),
         true);
    EXPECT_EQ(presenter.Big, 1);
    EXPECT_EQ(presenter.Reveal, &data.Data().GetDetailLootBoxData(DetailRarity::Race));
    // One save covers both details; it is not done once per grant.
    EXPECT_EQ(progress.Saves, 1);
    EXPECT_EQ(unlocked, (std::vector<std::pair<std::int32_t, bool>>{{112, true}, {113, true}}));
    EXPECT_EQ(presenter.Shown.size(), 2u);
    EXPECT_EQ(presenter.ShowRewards, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "preview on"}));

    // The claim closes the first box before the next one is opened.
    presenter.Claimed.OnNext();
    Open(Box(R"({"Rarity": "Common", "Loot": [{"ChancePercent": 1, "LootType": ["Resource"],
                 "Resources": [{"Type": "Gold", "Count": 3}]}]})"));
    EXPECT_EQ(presenter.Small, 1);
    // Loot without any detail falls back to the entry for Unknown, although the box is Common.
    EXPECT_EQ(presenter.Reveal, &data.Data().GetDetailLootBoxData(DetailRarity::Unknown));
}

TEST_F(LootBoxServiceTest, TheClaimCallsTheOpenerBackThenUnlocksEverything) {
    Open(Box(R"({"Rarity": "Common"})"), false, [&] { events.push_back("called back"); });
    // False even though the preview signal has just been sent, so the property and the signal are
    // not the same state.
    EXPECT_FALSE(service.IsPreview());
    presenter.Claimed.OnNext();
    // The opener's callback runs before the closed signal, so listeners to that signal can count
    // on the callback's work being done.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "preview on", "called back", "closed", "preview off"}));
    EXPECT_EQ(hud.States, (std::vector<bool>{true, false}));
    EXPECT_EQ(presenter.Hidden, 1);

    events.clear();
    // Opens without a callback: the claim has to cope with an empty function and must not call the
    // one from the previous opening.
    Open(Box(R"({"Rarity": "Common"})"));
    presenter.Claimed.OnNext();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "preview on", "closed", "preview off"}));
}

TEST_F(LootBoxServiceTest, AnEleventhCardMakesANewViewThatThePoolKeeps) {
    EXPECT_EQ(cards.Made.size(), 10u);
    std::string packs = "[";
    // Joins eleven equal packs into a JSON array, with a comma before each except the first.
    // Eleven is one more than the pool holds at the start.
    for (int i = 0; i < 11; ++i)
        packs += std::string(i ? "," : "") +
                 R"({"ChancePercent": 1, "LootType": ["Resource"], "Resources": [{"Type": "Dollars", "Count": 1}]})";
    const common::LootBoxData box = Box(R"({"Rarity": "Common", "Loot": )" + packs + "]}");
    Open(box);
    EXPECT_EQ(cards.Made.size(), 11u);
    EXPECT_EQ(presenter.Shown.size(), 11u);
    // The claim sends the shown cards back to the pool, the new one included, so the second
    // opening needs no further card.
    presenter.Claimed.OnNext();
    EXPECT_TRUE(presenter.Shown.empty());
    Open(box);
    EXPECT_EQ(cards.Made.size(), 11u);
    // The cast holds because FakeCards creates nothing but FakeCard objects.
    EXPECT_EQ(static_cast<FakeCard*>(presenter.Shown[0])->Shown.Label, "Resource");
}

TEST_F(LootBoxServiceTest, AnOpeningThatFailsOnItsDataIsLoggedAndUnlocksTheHud) {
    std::vector<std::string> errors;
    // The error is expected, so it is kept out of the test output and caught by the listener.
    engine::Log::SetEchoToStandardError(false);
    const int listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    bool calledBack = false;
    // The missing Legendary resources come to light only after the loot has been granted and
    // saved. Open would rethrow a faulted task, so getting past it shows that the service dealt
    // with the error itself.
    Open(Box(R"({"Rarity": "Legendary", "Loot": [{"ChancePercent": 1, "LootType": ["Resource"],
                 "Resources": [{"Type": "Dollars", "Count": 70}]}]})"),
         true, [&] { calledBack = true; });
    // The listener writes to a local vector, so it has to be removed before the test ends.
    engine::Log::RemoveListener(listener);
    engine::Log::SetEchoToStandardError(true);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Loot box resources for rarity Legendary does not exist"), std::string::npos);
    EXPECT_EQ(hud.States, (std::vector<bool>{true, false}));
    // The same closing signals as after a claim, though no claim was made, so the game does not
    // stay locked behind a box that was never shown.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "preview on", "closed", "preview off"}));
    EXPECT_TRUE(calledBack);
    EXPECT_EQ(resources.GetDollars(), 70) << "what was granted stays";
    EXPECT_EQ(progress.Saves, 1);
    EXPECT_EQ(presenter.Big, 0);
}

TEST(DetailExtensionsTest, NamesAndRarityOrders) {
    // The middle word is dropped here, while a name without underscores, such as TrunkHood, stays
    // in one piece.
    EXPECT_EQ(DetailExtensions::AsName(common::DetailCategory::Wheel_Disks_Paint), "Wheel Paint");
    EXPECT_EQ(DetailExtensions::AsName(common::DetailCategory::Glass_Paint), "Glass Paint");
    EXPECT_EQ(DetailExtensions::AsName(common::DetailCategory::TrunkHood), "TrunkHood");
    std::vector<DetailRarity> rarities{DetailRarity::Legendary, DetailRarity::Race, DetailRarity::Common};
    // The two orders differ in where Race goes: first in the panel, last for boxes. The box order
    // ranks it as the rarest, in line with the reveal test above.
    std::ranges::sort(rarities, DetailExtensions::PanelRarityOrderComparer);
    EXPECT_EQ(rarities, (std::vector{DetailRarity::Race, DetailRarity::Common, DetailRarity::Legendary}));
    std::ranges::sort(rarities, DetailExtensions::LootBoxBoxRarityComparer);
    EXPECT_EQ(rarities.back(), DetailRarity::Race);
    // A value outside the enum throws and gets no rank, so bad data cannot slip into a sort
    // unnoticed.
    EXPECT_THROW(LootBoxDetailRarityComparer::Rank(DetailRarity(9)), std::out_of_range);
}

}  // namespace
}  // namespace game::shared
