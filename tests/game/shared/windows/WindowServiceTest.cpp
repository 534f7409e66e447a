// The window service over the shipped window templates: made hidden at start-up, opened and closed by kind, their
// listeners dropped on hide, and every window laid out at 540 × 960 with nothing cut or too small to touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "game/shared/windows/LootBoxOfferWindow.h"
#include "game/shared/windows/RaceFailedWindow.h"
#include "game/shared/windows/RaceSuccessWindow.h"
#include "game/shared/windows/RatingNeededWindow.h"
#include "game/shared/windows/RatingSuggestWindow.h"
#include "game/shared/windows/RewardedOfferWindow.h"
#include "game/shared/windows/WindowTestKit.h"
#include "game/shared/windows/common/NoAvailableRewardedWindow.h"
#include "game/shared/windows/common/NotEnoughMoneyWindow.h"

namespace game::shared::testing {
namespace {

using common::WindowType;

// A window asked for as another class comes back null, so the update offer is looked up by its own
// class and the rest as BaseWindow. The result is dereferenced unchecked: pass only kinds that
// have a window.
engine::Node& RootOf(WindowService& service, WindowType type) {
    if (type == WindowType::UpdateOffer) return service.GetWindow<common::UpdateOfferWindow>(type)->GetNode();
    return service.GetWindow<BaseWindow>(type)->GetNode();
}

// The group is looked up on the window's root node and dereferenced unchecked, so each window
// template must carry its CanvasGroup there and not on a child.
const engine::CanvasGroup& GroupOf(WindowService& service, WindowType type) {
    return *RootOf(service, type).GetComponent<engine::CanvasGroup>();
}

// True only when all three settings are on, so a false answer does not prove that all three are
// off. The start-up test checks them one by one for that reason.
bool IsShown(WindowService& service, WindowType type) {
    const engine::CanvasGroup& group = GroupOf(service, type);
    return group.Alpha == 1 && group.Interactable && group.BlocksRaycasts;
}

using WindowServiceTest = WindowWorld;

TEST_F(WindowServiceTest, StartUpMakesOneHiddenWindowOfEachKindInOrder) {
    WindowService& service = SetUpService();

    EXPECT_NE(service.GetWindow<RewardedOfferWindow>(WindowType::GarageRewardOffer), nullptr);
    EXPECT_NE(service.GetWindow<RatingNeededWindow>(WindowType::IdleRatingNeeded), nullptr);
    EXPECT_NE(service.GetWindow<RaceFailedWindow>(WindowType::RaceFailedPopUp), nullptr);
    EXPECT_NE(service.GetWindow<RaceSuccessWindow>(WindowType::RaceSuccessPopUp), nullptr);
    EXPECT_NE(service.GetWindow<LootBoxOfferWindow>(WindowType::LootBoxOffer), nullptr);
    EXPECT_NE(service.GetWindow<RatingSuggestWindow>(WindowType::IdleRatingSuggest), nullptr);
    EXPECT_NE(service.GetWindow<NoAvailableRewardedWindow>(WindowType::NoAvailableRewarded), nullptr);
    EXPECT_NE(service.GetWindow<NotEnoughMoneyWindow>(WindowType::NotEnoughMoney), nullptr);
    EXPECT_NE(service.GetWindow<common::UpdateOfferWindow>(WindowType::UpdateOffer), nullptr);
    EXPECT_EQ(service.GetWindow<RaceFailedWindow>(WindowType::NotEnoughMoney), nullptr) << "of another class";

    // Asserted, not just expected, because the loop below indexes the parent's children by
    // position in CreationOrder.
    ASSERT_EQ(_parent->ChildCount(), std::size(WindowService::CreationOrder));
    for (std::size_t i = 0; i < std::size(WindowService::CreationOrder); ++i) {
        const WindowType type = WindowService::CreationOrder[i];
        SCOPED_TRACE(engine::EnumName(type));
        // Addresses are compared, so this proves that the child at each position is the very
        // window the service hands out for that kind.
        EXPECT_EQ(&_parent->Child(i), &RootOf(service, type)) << "drawn in creation order";
        const engine::CanvasGroup& group = GroupOf(service, type);
        EXPECT_EQ(group.Alpha, 0);
        EXPECT_FALSE(group.BlocksRaycasts);
        EXPECT_FALSE(group.Interactable);
        // The update offer is not reached through BaseWindow, so its stamped type is checked by
        // its own class after the loop.
        if (type != WindowType::UpdateOffer)
            EXPECT_EQ(service.GetWindow<BaseWindow>(type)->Type, type) << "stamped as it started";
    }
    EXPECT_EQ(service.GetWindow<common::UpdateOfferWindow>(WindowType::UpdateOffer)->Type, WindowType::UpdateOffer);
    EXPECT_FALSE(engine::UiQuery::TapPoint(_world, "CloseButton")) << "hidden windows take no touch";
}

TEST_F(WindowServiceTest, OpeningAKindWithoutAWindowFailsAndShowsNothing) {
    WindowService& service = SetUpService();
    try {
        // The window class is valid here and only the kind is wrong. The two cases further down
        // cover a kind that has a window of another class, and the overload that takes an action.
        service.Open<BaseWindow>(WindowType::Unknown);
        FAIL() << "opened Unknown";
    } catch (const std::runtime_error& error) {
        // The wording matches what WindowStaticData::GetWindowByType throws, with the enum's name
        // in the text, so a change to either string has to be made in both places.
        EXPECT_STREQ(error.what(), "Window prefab for type Unknown does not exist");
    }
    EXPECT_THROW(service.Open<RaceFailedWindow>(WindowType::NotEnoughMoney), std::runtime_error);
    EXPECT_THROW(service.Open(WindowType::Unknown, [] {}), std::runtime_error);
    // A failed open must leave the window it did find untouched.
    EXPECT_FALSE(IsShown(service, WindowType::NotEnoughMoney));
    service.Close(WindowType::Unknown);  // Ignored.
}

TEST_F(WindowServiceTest, TheCloseButtonRunsOnlyTheActionOfTheCurrentOpening) {
    WindowService& service = SetUpService();
    common::IWindowService& windows = service;
    for (WindowType type : {WindowType::NotEnoughMoney, WindowType::NoAvailableRewarded}) {
        SCOPED_TRACE(engine::EnumName(type));
        int closes = 0;
        // The second opening is what catches a leftover listener. The first tap brings the count
        // to 1; if that action were still attached, the second tap would run both and give 3
        // instead of 2.
        for (int opening = 1; opening <= 2; ++opening) {
            // The action closes its own window, so the window is hidden and its listeners are
            // dropped while the button is still handling the click. Close has to work from inside
            // a listener.
            windows.Open(type, [&] {
                ++closes;
                windows.Close(type);
            });
            Frame();
            ASSERT_TRUE(IsShown(service, type));
            // The name is searched for in the whole world, yet hidden windows take no touch, so
            // the point found belongs to the window just opened. That holds only while no other
            // window with a button of this name is open.
            std::optional<glm::vec2> tap = engine::UiQuery::TapPoint(_world, "CloseButton");
            ASSERT_TRUE(tap);
            Tap(*tap);
            EXPECT_EQ(closes, opening);
            EXPECT_FALSE(IsShown(service, type));
        }
    }
}

TEST_F(WindowServiceTest, TheUpdateOfferDownloadsThroughItsButtonAndForgetsItOnClose) {
    WindowService& service = SetUpService();
    int downloads = 0;
    service.Open(WindowType::UpdateOffer, [&] { ++downloads; });
    Frame();
    EXPECT_TRUE(IsShown(service, WindowType::UpdateOffer));
    std::optional<glm::vec2> tap = engine::UiQuery::TapPoint(_world, "DownloadButton");
    ASSERT_TRUE(tap);
    Tap(*tap);
    EXPECT_EQ(downloads, 1);

    service.Close(WindowType::UpdateOffer);
    // Clicked through the component, since a hidden window cannot be tapped. A tap that did
    // nothing would only show that touch is blocked; a direct click that leaves the count at 1
    // shows that the action is gone.
    service.GetWindow<common::UpdateOfferWindow>(WindowType::UpdateOffer)
        ->GetNode()
        .Find("Panel/DownloadButton")
        ->GetComponent<engine::Button>()
        ->Click();
    EXPECT_EQ(downloads, 1);
}

TEST_F(WindowServiceTest, WindowsOpenAndCloseIndependently) {
    WindowService& service = SetUpService();
    service.Open<RaceFailedWindow>(WindowType::RaceFailedPopUp);
    service.Open<LootBoxOfferWindow>(WindowType::LootBoxOffer);
    // Both are checked after the second opening, because opening one kind must not hide another.
    EXPECT_TRUE(IsShown(service, WindowType::RaceFailedPopUp));
    EXPECT_TRUE(IsShown(service, WindowType::LootBoxOffer));

    service.Close(WindowType::RaceFailedPopUp);
    EXPECT_FALSE(IsShown(service, WindowType::RaceFailedPopUp));
    EXPECT_TRUE(IsShown(service, WindowType::LootBoxOffer));
    service.Close(WindowType::RaceFailedPopUp);  // Already hidden: cleans up again.
    EXPECT_FALSE(IsShown(service, WindowType::RaceFailedPopUp));
}

TEST_F(WindowServiceTest, HidingDropsEveryListenerTheSetUpsAdded) {
    WindowService& service = SetUpService();
    int calls = 0;
    // One counter serves all the buttons, so each set-up below can take the same action twice and
    // the total is compared with the number of buttons.
    auto count = [&] { ++calls; };

    RaceFailedWindow& failed = service.Open<RaceFailedWindow>(WindowType::RaceFailedPopUp);
    failed.Setup(count, count);
    RatingSuggestWindow& suggest = service.Open<RatingSuggestWindow>(WindowType::IdleRatingSuggest);
    suggest.Setup(40, 30, count, count);
    RewardedOfferWindow& offer = service.Open<RewardedOfferWindow>(WindowType::GarageRewardOffer);
    offer.Setup("Power", 2, nullptr, count, count);
    LootBoxOfferWindow& chests = service.Open<LootBoxOfferWindow>(WindowType::LootBoxOffer);
    chests.Setup({}, {}, count, count);
    engine::Node& chestRoot = chests.GetNode();
    // The pointers are collected while the windows are shown and used again after closing. This
    // relies on windows being hidden and kept, not destroyed.
    std::vector<engine::Button*> buttons = {
        failed.TryAgainButton.Get(),
        failed.ReturnButton.Get(),
        suggest.OkButton.Get(),
        suggest.RaceAnywayButton.Get(),
        offer.GetButton.Get(),
        offer.CancelButton.Get(),
        chestRoot.Find("Panel/SmallChest/SmallChestButton")->GetComponent<engine::Button>(),
        chestRoot.Find("Panel/BigChest/Chest")->GetComponent<engine::Button>()};
    for (engine::Button* button : buttons) {
        ASSERT_NE(button, nullptr);
        button->Click();
    }
    // Eight buttons clicked once give 8 calls. Without this check the one after closing could pass
    // with listeners that had never been attached.
    EXPECT_EQ(calls, int(buttons.size())) << "each button runs its action while shown";

    for (WindowType type : {WindowType::RaceFailedPopUp, WindowType::IdleRatingSuggest, WindowType::GarageRewardOffer,
                            WindowType::LootBoxOffer})
        service.Close(type);
    // Click goes straight to the component and needs no visible window, so a total that stays at 8
    // means no listener is left on any of the eight buttons.
    for (engine::Button* button : buttons) button->Click();
    EXPECT_EQ(calls, int(buttons.size()));
}

TEST_F(WindowServiceTest, RatingTextsRoundTheCurrentRatingUp) {
    WindowService& service = SetUpService();
    // The needed rating keeps one decimal and its half goes up: 12.25 is exact in binary and must
    // read 12.3, where rounding half to even would give 12.2. The current rating goes up to a
    // whole number, so 9.1 reads 10, not 9.
    service.Open<RatingNeededWindow>(WindowType::IdleRatingNeeded).Setup(12.25f, 9.1f, nullptr);
    // Whole values must stay as they are: 30 is written without a decimal, and 29 is not pushed up
    // to 30.
    service.Open<RatingSuggestWindow>(WindowType::IdleRatingSuggest).Setup(30.0f, 29.0f, nullptr, nullptr);
    auto text = [&](WindowType type, const char* path) {
        return RootOf(service, type).Find(path)->GetComponent<engine::Label>()->Text;
    };
    EXPECT_EQ(text(WindowType::IdleRatingNeeded, "Panel/NeededRating"), "Needed rating: 12.3");
    EXPECT_EQ(text(WindowType::IdleRatingNeeded, "Panel/CurrentRating"), "Current rating: 10");
    EXPECT_EQ(text(WindowType::IdleRatingSuggest, "Panel/NeededRating"), "Optimal rating: 30");
    EXPECT_EQ(text(WindowType::IdleRatingSuggest, "Panel/CurrentRating"), "Current rating: 29");
}

TEST_F(WindowServiceTest, ShowingSwellsThePanelAndSettlesAtRest) {
    WindowService& service = SetUpService();
    BaseWindow& window = service.Open<NotEnoughMoneyWindow>(WindowType::NotEnoughMoney);
    engine::Node& panel = *window.AnimatedPanel();
    // Starts at the resting scale, so the lower bound below passes only if the panel really grew
    // past it.
    float largest = 1;
    for (int i = 0; i < 24; ++i) {
        Frame();
        largest = std::max(largest, panel.LocalScale().x);
        // Reopened in mid-swell. If the restart took the current, swollen scale as its rest, the
        // panel would pass the upper bound or settle above 1. Twenty frames remain after this one
        // for it to come to rest.
        if (i == 3) service.Open<NotEnoughMoneyWindow>(WindowType::NotEnoughMoney);  // Restarts from rest.
    }
    EXPECT_GT(largest, 1.04f);
    // The small margin absorbs float rounding at the peak of the swell.
    EXPECT_LE(largest, 1 + BaseWindow::PunchScale + 1e-4f);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);
}

// Each window shown alone at the reference screen, after its callers' longest set-up.
TEST_F(WindowServiceTest, EveryWindowFitsTheScreenWithNothingCutAndEveryButtonReachable) {
    WindowService& service = SetUpService();
    // The texts are set while the windows are still hidden and must survive until each is opened
    // below. A rating of 999.9 is rounded up and shown as 1000, so both numbers have four digits
    // before the point.
    service.GetWindow<RatingNeededWindow>(WindowType::IdleRatingNeeded)->Setup(1234.5f, 999.9f, nullptr);
    service.GetWindow<RatingSuggestWindow>(WindowType::IdleRatingSuggest)->Setup(1234.5f, 999.9f, nullptr, nullptr);
    service.GetWindow<RewardedOfferWindow>(WindowType::GarageRewardOffer)->Setup("Stamina", 3, nullptr, {}, {});
    LootBoxOfferWindow& chests = *service.GetWindow<LootBoxOfferWindow>(WindowType::LootBoxOffer);
    // Each chest is filled directly, which gives it its longest text without going through the
    // window's own set-up and its two actions.
    chests.LeftChest()->Setup(nullptr, common::LootBoxRarity::Legendary, "A few dollars and a detail.");
    chests.RightChest()->Setup(nullptr, common::LootBoxRarity::Legendary, "More dollars and a rarer detail.");

    const engine::Canvas& canvas = *_parent->GetComponent<engine::Canvas>();
    for (WindowType type : WindowService::CreationOrder) {
        SCOPED_TRACE(engine::EnumName(type));
        // The update offer is opened by the overload that takes an action, because opening a kind
        // as a class it does not have throws.
        if (type == WindowType::UpdateOffer)
            service.Open(type, [] {});
        else
            service.Open<BaseWindow>(type);
        // Lets the opening swell finish, so that buttons are measured at their resting size and
        // not enlarged by the punch.
        for (int i = 0; i < 20; ++i) Frame();

        engine::Node& root = RootOf(service, type);
        const engine::UiRect screen{{0, 0}, {540, 960}};
        std::vector<engine::Label*> labels;
        root.GetComponentsInChildren(labels);
        // Without this, a window whose labels were not found would pass, as the loop below would
        // check nothing.
        ASSERT_FALSE(labels.empty());
        for (engine::Label* label : labels) {
            const engine::RectTransform& rect = *label->GetComponent<engine::RectTransform>();
            // Measured with the canvas's scale factor, so the text is judged at the size it has on
            // this screen.
            EXPECT_TRUE(label->Measure(rect.Size(), canvas.ScaleFactor()).Fits)
                << label->GetNode().Name() << " cuts \"" << label->Text << "\"";
        }
        std::vector<engine::Button*> buttons;
        root.GetComponentsInChildren(buttons);
        ASSERT_FALSE(buttons.empty());
        for (engine::Button* button : buttons) {
            const engine::UiRect onScreen = canvas.ScreenRect(*button->GetComponent<engine::RectTransform>());
            EXPECT_GE(onScreen.Size.x, 44) << button->GetNode().Name();
            EXPECT_GE(onScreen.Size.y, 44) << button->GetNode().Name();
            EXPECT_GE(onScreen.Min.x, screen.Min.x);
            EXPECT_LE(onScreen.Min.x + onScreen.Size.x, screen.Size.x);
            // Size and position do not show whether something lies over the button, so its reach
            // by touch is asked separately.
            EXPECT_TRUE(engine::UiQuery::Reachable(_world, button->GetNode())) << button->GetNode().Name();
        }
        service.Close(type);
    }
}

}  // namespace
}  // namespace game::shared::testing
