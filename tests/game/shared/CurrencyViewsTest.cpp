/*
 * Checks how the on-screen currency counters and price labels follow the player's balance. The
 * fixture joins a real resource service to a scratch preferences store and a signal bus, and puts
 * counter nodes into a world that the tests step frame by frame. Balance changes go in through the
 * service or through a billing component. Label text is read straight after a change, while label
 * colour is read after frames have run.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/shared/EconomyTestKit.h"
#include "game/shared/currencies/PriceTextSetter.h"
#include "game/shared/currencies/ResourceBilling.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/currencies/ResourceView.h"

namespace game::shared {
namespace {

using common::ResourceType;

class CurrencyViewsTest : public ::testing::Test {
protected:
    CurrencyViewsTest() {
        _heard = bus->Subscribe<ResourcesChangedSignal>([this] { ++signals; });
    }

    /// A counter of `type` whose label is on the same node, set up before it wakes.
    ResourceView& Counter(ResourceType type) {
        engine::Node& node = world.Persistent().CreateNode("Counter");
        // Adding the view to an active node could wake it while Type and Text are still unset.
        node.SetActive(false);
        engine::Label& label = node.AddComponent<engine::Label>();
        ResourceView& view = node.AddComponent<ResourceView>();
        view.Type(type);
        view.Text = engine::Handle<engine::Label>(&label);
        node.SetActive(true);
        world.RunFrame(1.0 / 60);
        return view;
    }
    static const std::string& TextOf(const ResourceView& view) { return view.Text->Text; }

    engine::World world;
    testing::ScratchPreferences prefs;
    std::unique_ptr<engine::SignalBus> bus = testing::EconomyBus();
    ResourceService resources{prefs.Service, *bus};
    int signals = 0;

private:
    // Declared after `bus` and `signals`, so it is destroyed before them and its callback cannot
    // outlive the counter it increments.
    engine::SignalSubscription _heard;
};

TEST_F(CurrencyViewsTest, ACounterShowsTheSignAndTheShortAmount) {
    resources.SetResource(ResourceType::Dollars, 1500);
    ResourceView& dollars = Counter(ResourceType::Dollars);
    EXPECT_EQ(TextOf(dollars), "$ 1.5K");
    // Nothing here sets gold, so 200 is what the service starts with on an empty store.
    EXPECT_EQ(TextOf(Counter(ResourceType::Gold)), "G 200");
    EXPECT_EQ(ResourceView::GetResourceSign(ResourceType::Nitro), 'N');
    EXPECT_THROW(ResourceView::GetResourceSign(ResourceType::Unknown), std::out_of_range);
}

TEST_F(CurrencyViewsTest, ASpendFlashesRedAndASecondChangeDuringTheFlashOnlyRewritesTheText) {
    resources.SetResource(ResourceType::Dollars, 100);
    ResourceView& dollars = Counter(ResourceType::Dollars);
    ASSERT_TRUE(resources.TryBePurchasedByDollars(30));
    EXPECT_EQ(TextOf(dollars), "$ 70");
    world.RunFrame(0.05);
    // A copy, so the later colour can be compared with this moment of the flash.
    const glm::vec4 flashing = dollars.Text->Color;
    EXPECT_EQ(flashing.r, 1.0f);
    EXPECT_LT(flashing.g, 1.0f) << "heading for red";

    // A gain would flash in another colour. It lands while the red flash still runs, so only the
    // text may change.
    resources.AddDollars(500);
    EXPECT_EQ(TextOf(dollars), "$ 570");
    world.RunFrame(0.05);
    EXPECT_EQ(dollars.Text->Color.r, 1.0f) << "no green flash started over the red one";
    EXPECT_LT(dollars.Text->Color.g, flashing.g);
    // Thirty frames at 1/60 are half a second, enough for the flash to end.
    for (int frame = 0; frame < 30; ++frame) world.RunFrame(1.0 / 60);
    EXPECT_EQ(dollars.Text->Color, glm::vec4(1)) << "the flash comes back to the label's colour";
}

TEST_F(CurrencyViewsTest, AFixedPricePurchaseMovesTheCountersButFiresNoSignal) {
    resources.SetResource(ResourceType::Dollars, 50);
    // Drops whatever the SetResource above raised, so the count covers the purchases only.
    signals = 0;
    ResourceView& dollars = Counter(ResourceType::Dollars);

    engine::Node& shop = world.Persistent().CreateNode("Shop");
    shop.SetActive(false);
    ResourceBilling& billing = shop.AddComponent<ResourceBilling>();
    engine::Label& price = shop.AddComponent<engine::Label>();
    PriceTextSetter& setter = shop.AddComponent<PriceTextSetter>();
    setter.Billing = engine::Handle<ResourceBilling>(&billing);
    setter.Text = engine::Handle<engine::Label>(&price);
    shop.SetActive(true);
    billing.Price(40);
    EXPECT_EQ(price.Text, "40");

    int succeeded = 0, failed = 0;
    const engine::Subscription ok = billing.OnPurchaseSucceeded().Subscribe([&] { ++succeeded; });
    const engine::Subscription refused = billing.OnPurchaseFailed().Subscribe([&] { ++failed; });
    // The first purchase takes 50 down to 10; the second is refused because 10 does not cover 40.
    billing.Buy();
    billing.Buy();
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(resources.GetDollars(), 10);
    EXPECT_EQ(TextOf(dollars), "$ 10");
    EXPECT_EQ(signals, 0);

    // The new price of 5 is affordable with 10 left, so an unchanged balance proves that the
    // inactive flag stops the purchase. The price label still follows.
    billing.IsActive = false;
    billing.Price(5);
    billing.Buy();
    EXPECT_EQ(resources.GetDollars(), 10);
    EXPECT_EQ(price.Text, "5");
}

}  // namespace
}  // namespace game::shared
