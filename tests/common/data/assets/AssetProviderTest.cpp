/*
 * Drives the asset provider against a small catalogue written to a scratch folder. The fixture
 * writes the files, opens the catalogue, registers the one component and then initialises the
 * provider, so a test starts with a ready provider and no loads. Tests that need the time before
 * readiness build a second provider on the same catalogue. LoadsStarted is the main probe: it
 * tells a shared or cached load from a new one, which the returned values alone can't always show.
 */
#include <gtest/gtest.h>

#include "common/data/DataTestSupport.h"
#include "common/data/assets/AssetLabels.h"
#include "common/data/assets/AssetNames.h"
#include "common/data/assets/AssetProvider.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/async/Waits.h"
#include "engine/core/ContentError.h"
#include "engine/scene/ComponentRegistry.h"

using namespace common;
using common::testing::Complete;

namespace {

struct Speeds {
    float Top = 0;
};
// Lists the members for reflection, by which the JSON key "Top" finds its field. A member left out
// of this list would not be seen there.
BOOST_DESCRIBE_STRUCT(Speeds, (), (Top))

struct Colours {
    std::string Main;
};
BOOST_DESCRIBE_STRUCT(Colours, (), (Main))

class CardView final : public engine::Component {};

// A catalogue of two configs and three templates, written for the test; the world's library reads it.
class AssetProviderTest : public ::testing::Test {
protected:
    // The order matters: the catalogue is opened only after its file is written, and CardView is
    // registered before a template that names it is loaded.
    AssetProviderTest() {
        // The labels overlap on purpose: Colours carries both car_a and car_b, and Speeds both
        // prewarm_on_start and car_a. The tests below count on these memberships.
        scratch.Write("assets/catalogue.json", R"({"Entries":[
            {"Address":"Speeds","Path":"configs/Speeds.json","Type":"Config","Labels":["prewarm_on_start","car_a"]},
            {"Address":"Colours","Path":"configs/Colours.json","Type":"Config","Labels":["car_a","car_b"]},
            {"Address":"Loot Card","Path":"templates/Loot Card.json","Type":"Template","Labels":["prewarm_on_start"]},
            {"Address":"Plain","Path":"templates/Plain.json","Type":"Template","Labels":["car_a"]},
            {"Address":"Badge","Path":"templates/Badge.json","Type":"Template","Labels":["car_b"]}]})");
        scratch.Write("assets/configs/Speeds.json", R"({"Top": 42})");
        scratch.Write("assets/configs/Colours.json", R"({"Main": "red"})");
        scratch.Write("assets/templates/Loot Card.json", R"({"Components": [{"Type": "CardView"}]})");
        // CardView sits on the child here, not on the root, so asking the Plain prefab for that
        // component gives nothing.
        scratch.Write("assets/templates/Plain.json",
                      R"({"Children": [{"Name": "Inner", "Components": [{"Type": "CardView"}]}]})");
        scratch.Write("assets/templates/Badge.json", R"({})");
        catalogue.emplace(scratch.Path() / "assets");
        engine::ComponentRegistry::Of(world).Register<CardView>("CardView");
        world.AddSystem<engine::TemplateLibrary>(world, *catalogue);
        Complete(world, provider.InitializeAsync());
    }

    // Waits for the load to end and gives its result. An error inside the load is thrown out of
    // this call.
    template <typename T>
    std::shared_ptr<const T> Load(std::string key) {
        return Complete(world, provider.Load<T>(std::move(key)));
    }

    common::testing::LogCapture log;
    engine::testing::ScratchFolder scratch;
    // Optional because it can be opened only in the constructor body, once the files exist.
    // Members are destroyed in reverse order, so its place above the world is what makes it live
    // longer.
    std::optional<engine::Catalogue> catalogue;  // Outlives the world, as the library needs.
    engine::World world;
    AssetProvider provider;
};

}  // namespace

// Both calls wait on initialisation without starting anything; when it completes, they share one
// load, so the count goes from 0 to 1 and not to 2.
TEST_F(AssetProviderTest, LoadsAskedForBeforeTheCatalogueIsReadyWaitAndShareOneLoad) {
    AssetProvider early(*catalogue);
    engine::Task<std::shared_ptr<const engine::Prototype>> first =
        early.Load<engine::Prototype>(std::string(AssetNames::LootCard));
    engine::Task<std::shared_ptr<const engine::Prototype>> second =
        early.Load<engine::Prototype>(std::string(AssetNames::LootCard));
    // A frame passes so that the check covers more than the moment of the call: time alone must
    // not finish the loads.
    world.RunFrame(1.0 / 60);
    EXPECT_FALSE(first.IsCompleted() || second.IsCompleted());
    EXPECT_EQ(early.LoadsStarted(), 0);
    Complete(world, early.InitializeAsync());
    const auto a = Complete(world, std::move(first));
    const auto b = Complete(world, std::move(second));
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    // Compares addresses: the provider must hand out the prototype the world's library holds, not
    // a second copy read from the same file.
    EXPECT_EQ(&a->Root(), &engine::TemplateLibrary::Of(world).Load("Loot Card").Root());
    EXPECT_EQ(early.LoadsStarted(), 1);
}

// The key alone picks the record. Asking for "Speeds" as Colours finds the loaded Speeds record,
// so it gives null, neither throwing nor reading the file again.
TEST_F(AssetProviderTest, RecordsAreSharedPerKeyAndTypedByTheirFirstLoad) {
    const auto speeds = Load<Speeds>("Speeds");
    ASSERT_TRUE(speeds);
    EXPECT_EQ(speeds->Top, 42);
    EXPECT_EQ(Load<Speeds>("Speeds"), speeds);
    EXPECT_FALSE(Load<Colours>("Speeds"));
    EXPECT_EQ(provider.LoadsStarted(), 1);
}

// The label covers Speeds and Loot Card, hence two loads. Later loads of those keys must be
// complete when the call returns, with no frame run in between.
TEST_F(AssetProviderTest, AWarmedLabelLoadsWithinTheCall) {
    Complete(world, provider.WarmupAssetsByLabel(std::string(AssetLabels::PrewarmLabel)));
    EXPECT_EQ(provider.LoadsStarted(), 2);
    engine::Task<std::shared_ptr<const Speeds>> speeds = provider.Load<Speeds>("Speeds");
    engine::Task<std::shared_ptr<const engine::Prototype>> card = provider.Load<engine::Prototype>("Loot Card");
    EXPECT_TRUE(speeds.IsCompleted() && card.IsCompleted());
    EXPECT_EQ(Complete(world, std::move(speeds))->Top, 42);
    EXPECT_EQ(provider.LoadsStarted(), 2);
}

// Three reads in all: the first, one after the label's release and one after the cache is cleared.
// Holding the old record in `before` keeps its address taken, so the new record can't match it by
// chance.
TEST_F(AssetProviderTest, ReleasingALabelMakesTheNextLoadReadAgain) {
    const auto before = Load<Speeds>("Speeds");
    Complete(world, provider.ReleaseAssetsByLabel("car_a"));
    const auto after = Load<Speeds>("Speeds");
    EXPECT_NE(before, after);
    EXPECT_EQ(provider.LoadsStarted(), 2);
    provider.ClearAssetReferenceCache();
    Load<Speeds>("Speeds");
    EXPECT_EQ(provider.LoadsStarted(), 3);
}

// Colours has both labels and is kept as the same object; Speeds has car_a without car_b, so it is
// dropped and read anew.
TEST_F(AssetProviderTest, ReleasingWithExceptionsKeepsWhatTheOtherLabelShares) {
    const auto speeds = Load<Speeds>("Speeds");
    const auto colours = Load<Colours>("Colours");
    Complete(world, provider.ReleaseAssetsByLabelExceptional({"car_a"}, {"car_b"}));
    EXPECT_EQ(Load<Colours>("Colours"), colours);
    EXPECT_NE(Load<Speeds>("Speeds"), speeds);
}

TEST_F(AssetProviderTest, ListsKeysByLabelAndKind) {
    EXPECT_EQ(Complete(world, provider.FetchAssetKeysByLabel<engine::Prototype>("car_a")),
              std::vector<std::string>{"Plain"});
    // Only the kind is compared, not the record type: Colours is listed for Speeds too, because
    // both are of kind Config. The template Plain is left out.
    EXPECT_EQ(Complete(world, provider.FetchAssetKeysByLabel<Speeds>("car_a")),
              (std::vector<std::string>{"Speeds", "Colours"}));
    // An address works in place of a label and lists just that entry.
    EXPECT_EQ(Complete(world, provider.FetchAssetKeysByLabel<engine::Prototype>("Badge")),
              std::vector<std::string>{"Badge"});
    // Badge has this label as well but is a template, so one record remains.
    const auto all = Complete(world, provider.LoadAllByLabel<Colours>("car_b"));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->Main, "red");
}

TEST_F(AssetProviderTest, AMissingComponentIsLoggedAndGivesNothing) {
    EXPECT_TRUE(Complete(world, provider.Load<CardView>(engine::TemplateRef{"Loot Card"})));
    EXPECT_FALSE(Complete(world, provider.Load<CardView>(engine::TemplateRef{"Plain"})));
    EXPECT_EQ(log.ErrorsWith({"Failed to get component of type ", "CardView from prefab Plain"}), 1);
    EXPECT_FALSE(Complete(world, provider.LoadAndGetComponent<CardView>("Badge")));
    EXPECT_EQ(log.ErrorsWith({" Failed to get component of type ", "CardView from prefab Badge "}), 1);
    // A config key gives null without a log line: the error count below stays at the two from
    // Plain and Badge.
    EXPECT_FALSE(Complete(world, provider.LoadAndGetComponent<CardView>("Speeds")));
    EXPECT_EQ(log.Errors.size(), 2u);
}

// An empty list has nothing to wait for and completes within the call. With a missing key the
// whole batch throws, yet both loads count as started.
TEST_F(AssetProviderTest, LoadAllOfNothingAndOfAMissingKey) {
    engine::Task<std::vector<std::shared_ptr<const Speeds>>> none = provider.LoadAll<Speeds>({});
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_TRUE(Complete(world, std::move(none)).empty());

    EXPECT_THROW(Complete(world, provider.LoadAll<Speeds>({"Nowhere", "Speeds"})), engine::ContentError);
    EXPECT_EQ(provider.LoadsStarted(), 2);
    // The failed handle stays: the key fails again without a new load.
    EXPECT_THROW(Load<Speeds>("Nowhere"), engine::ContentError);
    EXPECT_EQ(provider.LoadsStarted(), 2);
    EXPECT_THROW(Complete(world, provider.Load<CardView>(engine::TemplateRef{"Speeds"})), std::exception);
}

// Cancelling ends this one wait, not the load behind it. Once the provider is ready the load still
// runs, and the later request uses it, so the count stays at 1.
TEST_F(AssetProviderTest, ACancelledWaitFailsWhileTheLoadGoesOn) {
    AssetProvider early(*catalogue);
    engine::CancellationSource cancel;
    engine::Task<std::shared_ptr<const Speeds>> load = early.Load<Speeds>("Speeds", cancel.Token());
    cancel.Cancel();
    EXPECT_THROW(Complete(world, std::move(load)), engine::OperationCanceled);
    Complete(world, early.InitializeAsync());
    EXPECT_EQ(early.LoadsStarted(), 1);
    EXPECT_EQ(Complete(world, early.Load<Speeds>("Speeds"))->Top, 42);
    EXPECT_EQ(early.LoadsStarted(), 1);
}
