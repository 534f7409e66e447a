/*
 * Runs the purchase service from catalogue to counted purchase without a real store. A test fills
 * the product list of a fake static data service, Initialize turns it into the provider's
 * configuration and starts a logging core, and ProcessResult then adds to the player's stored
 * progress. The catalogue has to be in place before Initialize, and the progress has to be loaded
 * before a purchase is counted.
 */
#include <gtest/gtest.h>

#include "common/data/DataTestSupport.h"
#include "common/data/FakeStaticData.h"
#include "common/data/progress/PlayerProgressProvider.h"
#include "common/data/saving/JsonSaver.h"
#include "common/platform/purchasing/IAPService.h"
#include "common/platform/purchasing/LoggedPurchasingCore.h"

using namespace common;
using namespace common::testing;

namespace {

/// Only the product catalogue.
class ProductsOnly final : public IStaticDataService {
public:
    common::ProductConfig Products;

    // Hands out the member itself, so a test can still change the list after the fixture has built
    // the service.
    const common::ProductConfig* ProductConfig() const override { return &Products; }
    const PlayerSoundConfig* SoundConfig() const override { return nullptr; }
    const IdleBonusConfig* IdleBonuses() const override { return nullptr; }
    const IdleStatsInternalConfig* IdleStats() const override { return nullptr; }
    const RaceStatsInternalConfig* RaceStats() const override { return nullptr; }
    const common::GarageCameraConfig* GarageCameraConfig() const override { return nullptr; }
    const PlayerCarProjectsConfig* PlayersProjectConfig() const override { return nullptr; }
    engine::Task<> Initialize(engine::CancellationToken) override { co_return; }
    // A getter that returns a reference has no null to give back, so it throws; code that strays
    // into such data ends the test with a named cause.
    const PlayerProjectConfig& GetDefaultFirstProject() const override { throw Unused(); }
    const PlayerProjectConfig& GetProjectDataById(std::int32_t) const override { throw Unused(); }
    const PlayerProjectConfig& GetProjectDataByModel(PlayerCarModel) const override { throw Unused(); }
    const ResourceAssetData& GetResourceAssetData(ResourceType) const override { throw Unused(); }
    const engine::TemplateRef& GetWindowByType(WindowType) const override { throw Unused(); }
    const StatAssetData& GetStatAssetData(StatType) const override { throw Unused(); }
    const DetailAssetData& GetDetailAssetData(DetailRarity) const override { throw Unused(); }
    const SectorAssetData& GetSectorAssetData(SectorType) const override { throw Unused(); }
    const LootBoxResources& GetLootBoxResources(LootBoxRarity) const override { throw Unused(); }
    const LootRarityData& GetDetailLootBoxData(DetailRarity) const override { throw Unused(); }

private:
    static std::logic_error Unused() { return std::logic_error("not held by the products fake"); }
};

ProductData Product(std::string id, ProductType type) {
    ProductData product;
    product.Id = std::move(id);
    product.ProductType = type;
    return product;
}

class PurchasingTest : public ::testing::Test {
protected:
    // The default project and the one listed project both use 1, so looking up the default finds
    // an entry.
    PurchasingTest() {
        projects.Projects.DefaultProjectOnStart = 1;
        projects.Projects.Projects = {FakeStaticData::Project(1)};
    }

    // Members are built from top to bottom, and several take references to earlier ones: the
    // service comes last because it needs provider, products and progress.
    LogCapture log;
    engine::World world;
    ScratchData data;
    JsonSaver saver{data.Folder};
    FakeStaticData projects;
    PlayerProgressProvider progress{saver, projects};
    ProductsOnly products;
    LoggedPurchasingCore core;
    IAPProvider provider{core};
    IAPService service{provider, products, progress};
};

}  // namespace

TEST_F(PurchasingTest, StartsTheCoreInProductionWithTheCatalogueButOpensNoStore) {
    Complete(world, service.Initialize());
    EXPECT_EQ(core.Starts(), 1);
    // An empty catalogue is no error: the core starts and the configuration holds no products.
    EXPECT_TRUE(provider.Configuration().Products.empty());

    products.Products.Products = {Product("coins_small", ProductType::Consumable),
                                  Product("no_ads", ProductType::NonConsumable)};
    // The same service starts a second time and reads the list anew, which is how the two products
    // arrive.
    Complete(world, service.Initialize());
    const auto& catalogue = provider.Configuration().Products;
    // Asserted, since index 1 is read next.
    ASSERT_EQ(catalogue.size(), 2u);
    EXPECT_EQ(catalogue[1].Id, "no_ads");
    EXPECT_EQ(catalogue[1].Type, ProductType::NonConsumable);
    EXPECT_EQ(log.Infos.back(), "IAP: core services started in the production environment");
    service.StartPurchase("no_ads");  // No store: nothing to ask, nothing fails.
}

TEST_F(PurchasingTest, TwoProductsWithOneIdFailTheStart) {
    products.Products.Products = {Product("coins", ProductType::Consumable), Product("coins", ProductType::Consumable)};
    // The task is kept instead of being run by Complete, because the expected exception sits
    // inside it.
    engine::Task<> start = service.Initialize();
    ASSERT_TRUE(start.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(start.Error()), std::invalid_argument);
    // The clash of ids is found before the core is started.
    EXPECT_EQ(core.Starts(), 0);
}

TEST_F(PurchasingTest, AProcessedPurchaseIsCountedForACatalogueProductOnly) {
    products.Products.Products = {Product("coins_small", ProductType::Consumable)};
    Complete(world, service.Initialize());
    Complete(world, progress.LoadProgressOrInitNew());
    EXPECT_EQ(service.ProcessResult({"coins_small", ProductType::Consumable}), ProcessingResult::Complete);
    service.ProcessResult({"coins_small", ProductType::Consumable});
    // Two results for one id give one entry with a count of 2, not two entries.
    EXPECT_EQ(progress.GetPlayerProgress().Purchases, (std::vector<PurchaseProgress>{{"coins_small", 2}}));
    // Caught by hand because the message is compared as well as the type; ADD_FAILURE covers the
    // case where nothing is thrown.
    try {
        service.ProcessResult({"gems", ProductType::Consumable});
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Product config for id gems does not exist");
    }
}
