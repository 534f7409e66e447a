/*
 * Checks ResourceService: its balances, the signals it fires and the way it loads and stores each
 * currency in the preferences. A change is written to the store first, then told to the currency's
 * own counters and, where the service was given a bus, to the game as a signal. A spend that the
 * balance doesn't cover does none of this. The later tests put texts into the store before
 * building a service, since stored values are read during construction.
 */
#include "game/shared/currencies/ResourceService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Uuid.h"
#include "game/shared/EconomyTestKit.h"
#include "game/shared/currencies/ResourceConstants.h"

namespace game::shared {
namespace {

using boost::multiprecision::cpp_int;
using common::ResourceType;

class ResourceServiceTest : public ::testing::Test {
protected:
    ResourceServiceTest() {
        // Subscribed before a test builds its service, so a signal fired while loading would be
        // caught as well.
        _subscription = bus->Subscribe<ResourcesChangedSignal>(
            [this](ResourcesChangedSignal& signal) { fired.emplace_back(signal.Resource, signal.Count); });
    }

    testing::ScratchPreferences prefs;
    std::unique_ptr<engine::SignalBus> bus = testing::EconomyBus();
    std::vector<std::pair<ResourceType, cpp_int>> fired;

private:
    // Declared after the bus and the vector, so it is destroyed before both and the handler can't
    // reach a vector that is gone.
    engine::SignalSubscription _subscription;
};

TEST_F(ResourceServiceTest, AFirstRunStartsAtTheDefaultsAndWritesEveryKey) {
    ResourceService service(prefs.Service, *bus);
    EXPECT_EQ(service.GetDollars(), 0);
    EXPECT_EQ(service.GetGold(), 200);
    EXPECT_EQ(service.GetNitro(), 5);
    // Three currencies with three keys each: a first run leaves nine entries, also for Dollars,
    // whose balance is 0.
    for (const char* name : {"Dollars", "Gold", "Nitro"})
        for (const std::string_view prefix :
             {ResourceConstants::RESOURCE_COUNT_KEY, ResourceConstants::RESOURCE_PREV_COUNT_KEY,
              ResourceConstants::GUID_PREV_KEY})
            EXPECT_TRUE(prefs.Store.HasKey(std::string(prefix) + name)) << prefix << name;
    EXPECT_EQ(prefs.Store.GetString("ResourceCount-Gold"), "200");
    EXPECT_TRUE(fired.empty());
}

TEST_F(ResourceServiceTest, ASpendOfExactlyTheBalanceSucceedsAndOneMoreChangesNothing) {
    ResourceService service(prefs.Service, *bus);
    service.SetResource(ResourceType::Dollars, 100);
    // Drops the signal of the SetResource above, so the single entry counted at the end belongs to
    // the successful spend.
    fired.clear();
    EXPECT_TRUE(service.TryBePurchasedByDollars(100));
    EXPECT_EQ(service.GetDollars(), 0);
    // The GUID changes with a successful spend, so an unchanged one shows that the refused spend
    // did not rewrite the entry.
    const std::string stamp = prefs.Store.GetString("ResourceGUID-Dollars");
    EXPECT_FALSE(service.TryBePurchasedByDollars(1));
    EXPECT_EQ(service.GetDollars(), 0);
    EXPECT_EQ(prefs.Store.GetString("ResourceCount-Dollars"), "0");
    EXPECT_EQ(prefs.Store.GetString("ResourceGUID-Dollars"), stamp);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(ResourceServiceTest, ASpendTellsTheCountersAndTheGameAfterWritingTheStore) {
    ResourceService service(prefs.Service, *bus);
    service.AddDollars(100);
    Resource& dollars = service.GetResource(ResourceType::Dollars);
    std::vector<std::pair<cpp_int, cpp_int>> updates;
    std::string storedDuringEvent;
    const engine::Subscription counter = dollars.OnCountUpdate.Subscribe([&](const Resource::CountUpdate& update) {
        updates.emplace_back(update.Previous, update.Current);
        // Reads the store inside the event: \"70\" is already there, so a listener may rely on the
        // stored balance.
        storedDuringEvent = prefs.Store.GetString(dollars.CountKey());
    });
    const std::string stampBefore = dollars.Guid();

    ASSERT_TRUE(service.TryBePurchasedByDollars(30));
    EXPECT_EQ(updates, (std::vector<std::pair<cpp_int, cpp_int>>{{100, 70}}));
    EXPECT_EQ(storedDuringEvent, "70");
    // The signal carries the new balance, 100 - 30 = 70, not the amount spent.
    EXPECT_EQ(fired.back(), std::make_pair(ResourceType::Dollars, cpp_int(70)));
    EXPECT_EQ(dollars.PrevCount(), 100);
    EXPECT_EQ(prefs.Store.GetString("ResourcePrevCount-Dollars"), "100");
    EXPECT_NE(dollars.Guid(), stampBefore);
    EXPECT_TRUE(engine::Uuid::Parse(prefs.Store.GetString("ResourceGUID-Dollars")).has_value());

    // A negative amount is added as it stands, 5 - 2 = 3, and fires the signal like any other
    // change.
    service.AddResource(ResourceType::Nitro, -2);
    EXPECT_EQ(service.GetNitro(), 3);
    EXPECT_EQ(fired.back(), std::make_pair(ResourceType::Nitro, cpp_int(3)));
}

TEST_F(ResourceServiceTest, TheDeveloperToolsInstanceSharesTheBalancesButFiresNothing) {
    ResourceService game(prefs.Service, *bus);
    // Built without a bus. Both services share the preferences, so a change made here reaches the
    // game's balance and its counter, but no signal follows.
    ResourceService tools(prefs.Service);
    int updates = 0;
    const engine::Subscription counter =
        game.GetResource(ResourceType::Gold).OnCountUpdate.Subscribe([&](const Resource::CountUpdate&) { ++updates; });
    tools.SetResource(ResourceType::Gold, 1234);
    EXPECT_EQ(game.GetGold(), 1234);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(fired.empty());
}

TEST_F(ResourceServiceTest, AnUnknownCurrencyIsRefused) {
    ResourceService service(prefs.Service, *bus);
    try {
        service.GetResource(ResourceType::Unknown);
        ADD_FAILURE() << "Unknown is no currency";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Resource Unknown not found");
    }
    // A number outside the named currencies is refused with the same exception type, by the spend
    // as well as by the lookup.
    EXPECT_THROW(service.TryToBePurchasedBy(ResourceType(9), 1), std::invalid_argument);
}

TEST_F(ResourceServiceTest, StoredBalancesReadBackHoweverTheyWereWritten) {
    struct Case {
        std::string Stored;
        cpp_int Balance;
    };
    // Accepts a thousands separator, brackets or a trailing minus for a negative, an exponent and
    // a currency sign. Decimals pass if the value is whole, as 1.5e3 = 1500 and 12.000 = 12 are.
    // The last case is too long for 64 bits and must survive digit for digit.
    const std::vector<Case> cases = {
        {"1,000", 1000},
        {" (25) ", -25},
        {"1.5e3", 1500},
        {"$40", 40},
        {"7-", -7},
        {"12.000", 12},
        {"123456789012345678901234567890", cpp_int("123456789012345678901234567890")},
    };
    for (const Case& c : cases) {
        testing::ScratchPreferences store;
        store.Store.SetString("ResourceCount-Dollars", c.Stored);
        ResourceService service(store.Service);
        EXPECT_EQ(service.GetDollars(), c.Balance) << '"' << c.Stored << '"';
        // Loading also normalises the entry: \"1,000\" is written back as \"1000\".
        EXPECT_EQ(store.Store.GetString("ResourceCount-Dollars"), c.Balance.str());
    }
}

TEST_F(ResourceServiceTest, ADamagedBalanceIsLoggedAndReplacedByTheDefault) {
    std::vector<std::string> warnings;
    // The log is shared by the whole process, so the echo and the listener are both put back at
    // the end.
    engine::Log::SetEchoToStandardError(false);
    const int listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    // In turn: trailing letters, a value that isn't whole, too many digits, an exponent that is
    // too large and a doubled sign.
    for (const std::string& stored :
         {std::string("12abc"), std::string("1.5"), std::string(201, '9'), std::string("1e250"), std::string("--3")}) {
        testing::ScratchPreferences store;
        store.Store.SetString("ResourceCount-Gold", stored);
        store.Store.SetString("ResourcePrevCount-Gold", "150");
        // Cleared before each load, so the count of 1 below belongs to this text alone.
        warnings.clear();
        ResourceService service(store.Service);
        EXPECT_EQ(service.GetGold(), 200) << stored.substr(0, 20);
        // Only the damaged value falls back; the previous count stored beside it is still read.
        EXPECT_EQ(service.GetResource(ResourceType::Gold).PrevCount(), 150);
        EXPECT_EQ(store.Store.GetString("ResourceCount-Gold"), "200");
        EXPECT_EQ(warnings.size(), 1u);
    }
    // The listener writes to a local vector, so it must go before the test returns. The checks
    // above are EXPECT and not ASSERT for that reason too: an ASSERT would leave the function
    // early and skip this.
    engine::Log::RemoveListener(listener);
    engine::Log::SetEchoToStandardError(true);
}

TEST_F(ResourceServiceTest, AnEmptyStoredTextStopsTheLoadOfThatCurrency) {
    // The values load in the order count, previous count, GUID, and an empty text ends the load
    // for that currency. Nitro stops at once, so its stored 9 is not read and is overwritten with
    // 0. Dollars keeps its 50 but stops before the GUID.
    prefs.Store.SetString("ResourceCount-Nitro", "");
    prefs.Store.SetString("ResourcePrevCount-Nitro", "9");
    prefs.Store.SetString("ResourceCount-Dollars", "50");
    prefs.Store.SetString("ResourcePrevCount-Dollars", "");
    prefs.Store.SetString("ResourceGUID-Dollars", "0f8fad5b-d9cb-469f-a165-70867728950e");
    ResourceService service(prefs.Service);
    EXPECT_EQ(service.GetNitro(), 5);
    EXPECT_EQ(service.GetResource(ResourceType::Nitro).PrevCount(), 0);
    EXPECT_EQ(service.GetDollars(), 50);
    EXPECT_EQ(service.GetResource(ResourceType::Dollars).Guid(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(prefs.Store.GetString("ResourcePrevCount-Nitro"), "0");
}

}  // namespace
}  // namespace game::shared
