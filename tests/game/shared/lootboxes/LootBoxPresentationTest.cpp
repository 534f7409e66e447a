// The chest display and the chest offer on the shipped templates: the card grid's rows, the cards' stripes, their
// pop-in, which chest blocks touches, a quick claim, and the offer's choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "common/CommonComponents.h"
#include "common/data/configs/AssetDataConfig.h"
#include "common/data/configs/LootBoxData.h"
#include "common/data/staticdata/IStaticDataService.h"
#include "common/framework/input/IInputService.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTestSupport.h"
#include "game/shared/SharedComponents.h"
#include "game/shared/hud/HudTestKit.h"
#include "game/shared/hud/MainUIController.h"
#include "game/shared/lootboxes/LootBoxAnimator.h"
#include "game/shared/lootboxes/LootBoxPresenter.h"
#include "game/shared/lootboxes/LootBoxView.h"
#include "game/shared/lootboxes/LootCard.h"
#include "game/shared/sound/PlayerSoundController.h"
#include "game/shared/windows/LootBoxOfferWindow.h"

namespace game::shared {
namespace {

using common::LootType;

/// The shipped chest looks; with no sound config every one-shot is a logged error, which counts the sounds.
class ChestStaticData final : public common::IStaticDataService {
public:
    // Keeps the address of the config and not a copy, so the config has to outlive this object.
    explicit ChestStaticData(const common::AssetDataConfig& looks) : _looks(&looks) {}

    const common::ProductConfig* ProductConfig() const override { return nullptr; }
    const common::PlayerSoundConfig* SoundConfig() const override { return nullptr; }
    const common::IdleBonusConfig* IdleBonuses() const override { return nullptr; }
    const common::IdleStatsInternalConfig* IdleStats() const override { return nullptr; }
    const common::RaceStatsInternalConfig* RaceStats() const override { return nullptr; }
    const common::GarageCameraConfig* GarageCameraConfig() const override { return nullptr; }
    const common::PlayerCarProjectsConfig* PlayersProjectConfig() const override { return nullptr; }
    engine::Task<> Initialize(engine::CancellationToken) override { co_return; }
    // Data that the chest code is not expected to ask for throws, so a test that reaches it fails
    // with a message instead of going on with made-up values.
    const common::PlayerProjectConfig& GetDefaultFirstProject() const override { throw Unused(); }
    const common::PlayerProjectConfig& GetProjectDataById(std::int32_t) const override { throw Unused(); }
    const common::PlayerProjectConfig& GetProjectDataByModel(common::PlayerCarModel) const override { throw Unused(); }
    const common::ResourceAssetData& GetResourceAssetData(common::ResourceType) const override { throw Unused(); }
    const engine::TemplateRef& GetWindowByType(common::WindowType) const override { throw Unused(); }
    const common::StatAssetData& GetStatAssetData(common::StatType) const override { throw Unused(); }
    const common::DetailAssetData& GetDetailAssetData(common::DetailRarity) const override { throw Unused(); }
    const common::SectorAssetData& GetSectorAssetData(common::SectorType) const override { throw Unused(); }
    // Both chest lookups return references into the config, which stay usable for as long as the
    // config does.
    const common::LootBoxResources& GetLootBoxResources(common::LootBoxRarity rarity) const override {
        return _looks->LootBoxes.at(rarity);
    }
    const common::LootRarityData& GetDetailLootBoxData(common::DetailRarity rarity) const override {
        return _looks->LootRarityDatas.at(rarity);
    }

private:
    // Builds the exception and leaves the throw to the caller, so the overrides that return
    // references need no return statement.
    static std::logic_error Unused() { return std::logic_error("not held by the chest static data"); }
    const common::AssetDataConfig* _looks;
};

// Stands in for the input service and records two things, whether input is enabled and how often
// it was forcibly ended. The touch streams exist so that code can subscribe, but nothing is
// published on them.
struct FakeInput final : common::IInputService {
    bool Enabled = true;
    int Ended = 0;

    const engine::Subject<common::CustomTouchPhase>& OnDifferentTouchState() const override { return _phase; }
    const engine::Subject<>& OnTouchStart() const override { return _none; }
    const engine::Subject<>& OnTouchHold() const override { return _none; }
    const engine::Subject<>& OnTouchEnd() const override { return _none; }
    glm::vec2 GetWorldTouchPosition() override { return {}; }
    glm::vec3 GetScreenTouchPosition() override { return {}; }
    void Enable(bool enabled) override { Enabled = enabled; }
    bool IsPointerOverUI() override { return false; }
    void SetRenderCamera(engine::Handle<engine::Camera>) override {}
    void ForciblyEndInput() override { ++Ended; }
    float GetHorizontalInput() override { return 0; }
    float GetVerticalInput() override { return 0; }
    void Tick(float) override {}

private:
    engine::Subject<common::CustomTouchPhase> _phase;
    engine::Subject<> _none;
};

/// Counts the one-shots that played while it lives.
class Sounds final {
public:
    Sounds()
        : _id(engine::Log::AddListener([this](engine::LogLevel, std::string_view line) {
              // The comparison gives 0 or 1, so a log line counts once at most, however often the
              // text occurs in it. The match depends on the exact wording of the error: if that
              // changes, the count stays at 0.
              Played += line.find("sound event is null") != std::string_view::npos;
          })) {}
    // The listener holds this object's address, so it has to be gone before the object is. That is
    // also why copying is deleted: a copy would remove the same listener a second time.
    ~Sounds() { engine::Log::RemoveListener(_id); }
    Sounds(const Sounds&) = delete;
    Sounds& operator=(const Sounds&) = delete;
    // Declared before _id because members are initialized in that order: the count is 0 by the
    // time the listener is added.
    int Played = 0;

private:
    int _id;
};

// Sets the flag once the big chest's animation has been awaited, which lets a test see when the
// task ends. The pointers are copied into the coroutine's frame but what they point to is not, so
// the caller keeps the box, the reveal and the flag alive until then.
engine::Task<> AwaitBigBox(LootBoxPresenter* presenter, const common::LootBoxResources* box,
                           const common::LootRarityData* reveal, bool* done) {
    co_await presenter->AnimateBigBox(*box, *reveal);
    *done = true;
}

class LootBoxPresentationTest : public engine::testing::UiWorld {
protected:
    // BuildMainUI has to come first, since it installs the catalogue that the looks are loaded
    // from and adds the template library used below.
    LootBoxPresentationTest()
        : _hud(testing::BuildMainUI(_world)),
          _looks(engine::Catalogue::Of(_world).Load<common::AssetDataConfig>("Resource Config")),
          _staticData(*_looks) {
        // The game registers its cameras with the composition root's components.
        engine::ComponentRegistry::Of(_world).Register<engine::Camera>("Camera");
        _templates = &engine::TemplateLibrary::Of(_world);
        _presenter =
            _templates->Instantiate("Loot Box Presenter", _world.Persistent()).GetComponent<LootBoxPresenter>();
        // Hands over the services and nothing more; tests that use the presenter itself call
        // Initialize on their own, while the two that only set up cards do without it.
        _presenter->Construct(_sound, _mainUI);
    }

    LootBoxView& View() { return *_presenter->View; }
    // Makes a card under the parent for pooled cards and resets it before the setup, so that it
    // starts in the state of a card taken from the pool. The node belongs to the world, so the
    // reference stays good without the caller owning it.
    LootCard& NewCard(const LootCardData& data = {}) {
        engine::Node& node = _templates->Instantiate("Loot Card", *_presenter->PooledCardsParent());
        LootCard& card = *node.GetComponent<LootCard>();
        card.ResetForPool();
        card.Setup(data);
        return card;
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.5 s gives 30 frames and 0.1 s gives 6,
        // even if the product lands a hair below a whole number.
        for (int frame = 0; frame < int(seconds * 60 + 0.5f); ++frame) Frame();
    }
    const common::LootBoxResources& Box() { return _looks->LootBoxes.at(common::LootBoxRarity::Rare); }
    const common::LootRarityData& Reveal() { return _looks->LootRarityDatas.at(common::DetailRarity::Epic); }

    MainUI& _hud;
    std::unique_ptr<engine::SignalBus> _bus = testing::HudBus();
    MainUIController _mainUI{_hud, *_bus};
    // Has to stay above _staticData, which is built from the object it points to, and _sound in
    // turn is built from _staticData. Members are initialized in the order of declaration,
    // whatever the constructor's list says.
    std::shared_ptr<common::AssetDataConfig> _looks;
    ChestStaticData _staticData;
    PlayerSoundController _sound{_staticData};
    engine::TemplateLibrary* _templates = nullptr;
    LootBoxPresenter* _presenter = nullptr;
};

TEST_F(LootBoxPresentationTest, AFourthCardMakesTwoRowsAndTheClaimPutsTheGridBackToOne) {
    _presenter->Initialize();
    engine::GridLayoutGroup& grid = *View().Grid();
    engine::RectTransform& panel = *View().Panel();
    // With equal sizes the panel checks below would pass without telling one row from two.
    ASSERT_NE(View().SizeOnSingleRow(), View().SizeOnDoubleRow());
    std::vector<LootCard*> added;
    for (int i = 1; i <= 4; ++i) {
        added.push_back(&NewCard());
        _presenter->AddCard(*added.back());
        // Three cards still share one row; the fourth switches the grid to two and the panel to
        // its larger size.
        const bool twoRows = i > 3;
        SCOPED_TRACE(i);
        EXPECT_EQ(grid.ConstraintCount, twoRows ? 2 : 1);
        EXPECT_EQ(panel.SizeDelta, twoRows ? View().SizeOnDoubleRow() : View().SizeOnSingleRow());
        // The card was made under the pool's parent, so this shows that AddCard moved it under the
        // grid.
        EXPECT_EQ(&added.back()->GetNode().Parent()->GetComponent<engine::GridLayoutGroup>()->GetNode(),
                  &grid.GetNode());
        EXPECT_TRUE(added.back()->GetNode().ActiveInHierarchy());
        // The card is active but scaled to nothing, so it has its cell in the grid before it can
        // be seen.
        EXPECT_EQ(added.back()->GetNode().LocalScale(), glm::vec3(0)) << "hidden until it pops in";
    }

    std::vector<ILootCard*> returned;
    _presenter->HideRewards();
    // The callback receives the cards one by one and is where a caller takes them back. Afterwards
    // the view's list is empty and the layout is back to one row, ready for the next chest.
    _presenter->CleanupRewards([&](ILootCard& card) { returned.push_back(&card); });
    // Building the expected vector converts each LootCard pointer to its interface, so both sides
    // compare the same kind of address.
    EXPECT_EQ(returned, std::vector<ILootCard*>(added.begin(), added.end())) << "every card, in order";
    EXPECT_TRUE(View().Cards().empty());
    EXPECT_EQ(grid.ConstraintCount, 1);
    EXPECT_EQ(panel.SizeDelta, View().SizeOnSingleRow());
}

TEST_F(LootBoxPresentationTest, TheStripeShowsTheRarityOnlyOnDetailCards) {
    const glm::vec4 epic{0.64f, 0.28f, 0.9f, 1}, back{0.3f, 0.2f, 0.4f, 1}, none{0, 0, 0, 0};
    struct Case {
        LootType Type;
        glm::vec4 LabelColor;
        glm::vec4 Stripe;
    };
    // A detail's stripe copies the label colour, even a fully transparent one. For the other types
    // the label colour is ignored and the stripe is the fixed colour: the resource case passes the
    // epic purple and must not show it.
    for (const Case& each : {Case{LootType::Detail, epic, epic}, Case{LootType::Detail, none, none},
                             Case{LootType::Resource, epic, LootCard::NonDetailStripe},
                             Case{LootType::Stat, none, LootCard::NonDetailStripe}}) {
        SCOPED_TRACE(int(each.Type));
        LootCardData data;
        data.LootType = each.Type;
        data.LabelColor = each.LabelColor;
        data.BackColor = back;
        data.Label = "Upgrade";
        data.Name = "Power +1";
        LootCard& card = NewCard(data);
        EXPECT_EQ(card.Rarity()->Color, each.Stripe);
        EXPECT_EQ(card.RarityBackground()->Color, back);
        EXPECT_EQ(card.LabelText()->Text, "Upgrade");
        EXPECT_EQ(card.NameText()->Text, "Power +1");
    }
    EXPECT_EQ(LootCard::NonDetailStripe, glm::vec4(5 / 255.0f, 106 / 255.0f, 183 / 255.0f, 1));
}

TEST_F(LootBoxPresentationTest, APooledCardDropsTheIconOfItsLastReward) {
    LootCardData dollars;
    dollars.Icon.Address = "Images/Icons/Dollar";
    LootCard& card = NewCard(dollars);
    // The name is copied because the next setup changes the sprite.
    const std::string shown = card.Icon()->Sprite->Name();
    // The card is set up again with no reset in between, so Setup itself has to put the card's own
    // picture back when the data brings no icon.
    card.Setup(LootCardData{});
    EXPECT_NE(card.Icon()->Sprite->Name(), shown) << "a detail without an icon shows the card's own";
}

TEST_F(LootBoxPresentationTest, CardsPopInOneTenthOfASecondApartAfterThePanelSwellEachWithItsSound) {
    _presenter->Initialize();
    std::vector<LootCard*> cards;
    for (int i = 0; i < 5; ++i) {
        cards.push_back(&NewCard());
        _presenter->AddCard(*cards.back());
    }
    // Counting begins after the cards are added, so the numbers below belong to the reward display
    // alone.
    Sounds sounds;
    _presenter->ShowReward();
    // The panel's swell comes first and the cards wait for it, so frame 0 of the loop below falls
    // where the first card is due.
    Run(LootBoxView::PunchSeconds);
    std::map<LootCard*, int> startFrame;
    std::vector<int> soundsAtStart;
    // 60 frames leave room for the whole sequence: the fifth card starts about 24 frames after the
    // first and has the rest of the second to reach full size.
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        for (LootCard* card : cards)
            if (!startFrame.contains(card) && card->GetNode().LocalScale().x > 0) {
                startFrame[card] = frame;
                // Taken in the frame in which a card first has a size. The expected 1 to 5 means
                // that a card's sound has already played by then and that the next card's has not.
                soundsAtStart.push_back(sounds.Played);
            }
    }
    ASSERT_EQ(startFrame.size(), cards.size());
    std::vector<int> frames;
    for (const auto& [card, frame] : startFrame) frames.push_back(frame);
    // The map is ordered by card address, which says nothing about when a card appeared, so the
    // frames are sorted before they are compared.
    std::ranges::sort(frames);
    // 0.1 s is 6 frames, so the starts should lie 0, 6, 12, 18 and 24 frames after the first, give
    // or take one.
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_NEAR(frames[i] - frames[0], 6.0 * double(i), 1.0) << "0.1 s apart";
    EXPECT_LE(frames[0], 2) << "the first at once";
    EXPECT_EQ(soundsAtStart, (std::vector<int>{1, 2, 3, 4, 5})) << "a sound as each starts to grow";
    for (LootCard* card : cards) EXPECT_FLOAT_EQ(card->GetNode().LocalScale().x, 1);
}

TEST_F(LootBoxPresentationTest, TheSmallChestLetsTouchesThroughTheBackdropAndTheBigChestBlocksThem) {
    _presenter->Initialize();
    Sounds sounds;
    // The task is left to run for as long as the presenter lives. The checks that follow come
    // before any frame, so the chest, the backdrop and the sound have to be set before the task
    // first waits.
    _presenter->AnimateSmallBox(Box(), Reveal()).Forget(_presenter->Life());
    EXPECT_FALSE(_presenter->Background()->RaycastTarget);
    EXPECT_TRUE(_presenter->SmallBox()->LootBox()->ActiveInHierarchy());
    EXPECT_FALSE(_presenter->BigBox()->GetNode().ActiveInHierarchy());
    EXPECT_EQ(sounds.Played, 1) << "the chest open sound";
    // Puts the small chest away, so that the checks on the big one do not see leftovers.
    _presenter->HideRewards();

    bool done = false;
    AwaitBigBox(_presenter, &Box(), &Reveal(), &done).Forget(_presenter->Life());
    EXPECT_TRUE(_presenter->Background()->RaycastTarget);
    EXPECT_TRUE(_presenter->BigBox()->LootBox()->ActiveInHierarchy());
    EXPECT_FALSE(_presenter->SmallBox()->GetNode().ActiveInHierarchy());
    // The two runs bracket the animation time: 0.1 s before it the task is still waiting, and 0.1
    // s after it the task has ended.
    Run(Box().BoxOpenAnimationTime - 0.1f);
    EXPECT_FALSE(done) << "waits the box's animation time";
    Run(0.2f);
    EXPECT_TRUE(done);
    // The quaternion (1, 0, 0, 0) is no rotation at all, so any turn of the lid differs from it.
    EXPECT_NE(_presenter->BigBox()->Lid()->LocalRotation(), glm::quat(1, 0, 0, 0)) << "the lid has opened";

    _presenter->HideRewards();
    EXPECT_FALSE(_presenter->Background()->RaycastTarget);
    EXPECT_FALSE(_presenter->BigBox()->GetNode().ActiveInHierarchy());
}

TEST_F(LootBoxPresentationTest, AQuickClaimStopsTheBackdropTintAndLeavesItClear) {
    _presenter->Initialize();
    _presenter->AnimateBigBox(Box(), Reveal()).Forget(_presenter->Life());
    Run(0.5f);
    // An assert, because the check for a clear backdrop at the end would mean little if it had not
    // begun to tint.
    ASSERT_GT(_presenter->Background()->Color.a, 0) << "tinting";
    _presenter->HideRewards();
    // Long enough for the fade and a whole tint together. A tint that was still running would have
    // time to colour the backdrop again and be caught by the next check.
    Run(LootBoxPresenter::BackgroundFadeSeconds + LootBoxPresenter::BackgroundTintSeconds);
    EXPECT_EQ(_presenter->Background()->Color, glm::vec4(1, 1, 1, 0));
    EXPECT_FALSE(_presenter->BackgroundTween().IsActive());
}

TEST_F(LootBoxPresentationTest, TheOfferRunsEachChoiceUntilItHidesAndHoldsTheInputMeanwhile) {
    engine::Node& parent = MakeCanvas(200, "Windows").GetNode();
    auto& offer = *_templates->Instantiate("Windows/Loot Box Offer", parent).GetComponent<LootBoxOfferWindow>();
    FakeInput input;
    offer.Construct(_staticData, input);
    Frame();

    common::LootBoxData small, big;
    small.Rarity = common::LootBoxRarity::Common;
    small.Description = "Your first part";
    big.Rarity = common::LootBoxRarity::Rare;
    big.Description = "More dollars";
    int defaults = 0, rewarded = 0;
    offer.Show();
    // Setup follows Show here, and its two callbacks are the small chest's choice and the big
    // chest's, in that order.
    offer.Setup(small, big, [&] { ++defaults; }, [&] { ++rewarded; });
    // Showing the offer turns input off and also ends a touch in progress, exactly once, so that a
    // finger already down does not carry on beneath the window.
    EXPECT_FALSE(input.Enabled);
    EXPECT_EQ(input.Ended, 1);
    engine::Node& root = offer.GetNode();
    auto text = [&](const char* path) { return root.Find(path)->GetComponent<engine::Label>()->Text; };
    EXPECT_EQ(text("Panel/SmallChest/Title"), "Common Chest");
    EXPECT_EQ(text("Panel/BigChest/Title"), "Rare Chest");
    EXPECT_EQ(text("Panel/BigChest/Description"), "More dollars");
    // Looks for a part of the sprite's name, which ties each slot to its own size and rarity of
    // picture without fixing the full name.
    EXPECT_NE(root.Find("Panel/SmallChest/Chest")->GetComponent<engine::UiImage>()->Sprite->Name().find("small_common"),
              std::string::npos);
    EXPECT_NE(root.Find("Panel/BigChest/Chest")->GetComponent<engine::UiImage>()->Sprite->Name().find("big_rare"),
              std::string::npos);

    auto click = [&](const char* path) { root.Find(path)->GetComponent<engine::Button>()->Click(); };
    // One click on the small chest's button and two on the big chest, on its picture and on its
    // button. Both of the latter lead to the same choice, hence 1 and 2.
    click("Panel/SmallChest/SmallChestButton");
    click("Panel/BigChest/Chest");
    click("Panel/BigChest/BigChestButton");
    EXPECT_EQ(defaults, 1);
    EXPECT_EQ(rewarded, 2);

    offer.Hide();
    EXPECT_TRUE(input.Enabled);
    // Click is called on the buttons directly, with no touch involved, so the unchanged counts
    // show that the hidden offer runs neither choice. The small chest's picture is tried here as
    // well.
    for (const char* path : {"Panel/SmallChest/SmallChestButton", "Panel/SmallChest/Chest", "Panel/BigChest/Chest",
                             "Panel/BigChest/BigChestButton"})
        click(path);
    EXPECT_EQ(defaults, 1);
    EXPECT_EQ(rewarded, 2);
}

}  // namespace
}  // namespace game::shared
