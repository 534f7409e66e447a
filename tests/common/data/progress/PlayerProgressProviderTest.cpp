/*
 * Runs PlayerProgressProvider over a scratch save folder and a small in-memory configuration, and
 * checks the progress tree it builds, mends, changes and saves. A test puts Progress.json in place
 * or leaves it absent, completes the load, then works on the one tree the provider holds, which
 * its getters hand out by reference. Saves are written in the background, so pending writes are
 * flushed before the disk is examined. The captured log collects lines from each load, so the test
 * that loads many damaged files clears it in between.
 */
#include <gtest/gtest.h>

#include "common/data/DataTestSupport.h"
#include "common/data/FakeStaticData.h"
#include "common/data/progress/PlayerProgressFactory.h"
#include "common/data/progress/PlayerProgressProvider.h"
#include "common/data/saving/JsonSaver.h"

using namespace common;
using common::testing::Complete;
using common::testing::FakeStaticData;

namespace {

/// `f` throws std::invalid_argument with exactly this message.
template <typename F>
void ExpectArgumentError(F f, std::string_view message) {
    // Reaching the line after the call means that nothing was thrown. An exception of another type
    // is not caught here and goes on to the test framework.
    try {
        f();
        ADD_FAILURE() << "no error; expected " << message;
    } catch (const std::invalid_argument& error) {
        // The string_view on the right makes this a comparison of characters, not of pointers.
        EXPECT_EQ(error.what(), message);
    }
}

// Members are built in the order they are declared: the saver needs the data folder, and the
// provider needs the saver and the configuration. The constructor's body fills the configuration
// after the provider exists, so the provider must read it at load time or later, not while it is
// being built.
class PlayerProgressProviderTest : public ::testing::Test {
protected:
    PlayerProgressProviderTest() {
        staticData.Projects.DefaultProjectOnStart = 2;
        // The lists are race ids. Project 2, the default, stands at index 1, so taking the first
        // project in place of the default would show up.
        staticData.Projects.Projects = {FakeStaticData::Project(1, {10, 11, 12}), FakeStaticData::Project(2, {20})};
    }

    void Load() { Complete(world, provider.LoadProgressOrInitNew()); }
    void Store(const PlayerProgress& progress) { data.Write("Progress.json", SaveJson::Write(progress)); }

    common::testing::LogCapture log;
    engine::World world;
    common::testing::ScratchData data;
    JsonSaver saver{data.Folder};
    FakeStaticData staticData;
    PlayerProgressProvider provider{saver, staticData};
};

}  // namespace

TEST_F(PlayerProgressProviderTest, WithoutAFileANewGameIsBuiltAndNotWritten) {
    Load();
    const PlayerProgress& progress = provider.GetPlayerProgress();
    EXPECT_EQ(progress.Version, 1);
    EXPECT_EQ(progress.CurrentProjectId, 2);
    ASSERT_EQ(progress.Projects.size(), 2u);
    EXPECT_EQ(progress.Projects[0], PlayerProgressFactory::EmptyProject(1));
    EXPECT_EQ(progress.Projects[1], PlayerProgressFactory::EmptyProject(2));
    // Equal addresses prove that the current project is the element of the tree and not a copy, so
    // changes made through it are saved with the tree.
    EXPECT_EQ(&provider.GetCurrentProjectProgress(), &provider.GetPlayerProgress().Projects[1]);
    // A write queued by the load could still be on its way; without the flush the check below
    // might look too early.
    JsonSaver::FlushPendingWrites();
    EXPECT_FALSE(std::filesystem::exists(data.Folder.Path()));
    EXPECT_TRUE(log.Errors.empty() && log.Warnings.empty());
}

TEST_F(PlayerProgressProviderTest, BeforeLoadingNothingIsWrittenAndLookupsFail) {
    // The text is not JSON, which does not matter because nothing loads it; any write at all would
    // replace it.
    data.Write("Progress.json", "kept");
    provider.SaveProgress();
    // Dispose saves too once progress is loaded, so both ways of saving have to do nothing before
    // that.
    provider.Dispose();
    JsonSaver::FlushPendingWrites();
    EXPECT_EQ(data.Read("Progress.json"), "kept");
    ExpectArgumentError([&] { provider.GetPlayerProgress(); }, "Player progress not found");
    ExpectArgumentError([&] { provider.GetCurrentRaceProgress(); }, "Current project not found in player progress");
}

TEST_F(PlayerProgressProviderTest, ALoadedTreeIsUsedAsReadAndSavedBackAsTheSameText) {
    PlayerProgress stored = PlayerProgressFactory::EmptyProgress(1);
    stored.Projects = {PlayerProgressFactory::EmptyProject(1), PlayerProgressFactory::EmptyProject(2)};
    // Race 11 is configured for project 1 and both projects are present, so the load finds nothing
    // to mend and the tree compares equal.
    stored.Projects[0].RaceProgress = RaceProgress{1, 11};
    stored.Projects[0].DetailProgresses = {{5, true}};
    stored.Purchases = {{"no_ads", 1}};
    Store(stored);
    Load();
    EXPECT_EQ(provider.GetPlayerProgress(), stored);
    EXPECT_EQ(provider.GetCurrentRaceProgress(), (RaceProgress{1, 11}));

    // The getter returns a reference into the tree, and Dispose is the only save here, so the new
    // count reaches the disk by that route alone.
    provider.GetCurrentIdleProgress().ChestOpenedCount = 4;
    provider.Dispose();
    JsonSaver::FlushPendingWrites();
    stored.Projects[0].IdleProgress->ChestOpenedCount = 4;
    EXPECT_EQ(data.Read("Progress.json"), SaveJson::Write(stored));
}

TEST_F(PlayerProgressProviderTest, ChangingTheCurrentProject) {
    Load();
    provider.SetCurrentLoadedProjectId(1);
    EXPECT_EQ(provider.GetPlayerProgress().CurrentProjectId, 1);
    EXPECT_EQ(provider.GetCurrentProjectProgress().Id, 1);
    ExpectArgumentError([&] { provider.SetCurrentLoadedProjectId(7); },
                        "Project with id 7 not found in player progress");
    // The refused id 7 must leave the earlier choice, project 1, in force.
    EXPECT_EQ(provider.GetPlayerProgress().CurrentProjectId, 1);
    EXPECT_EQ(provider.GetCurrentProjectProgress().Id, 1);
    EXPECT_EQ(&provider.GetCurrentProjectConfig(), &staticData.Projects.Projects[0]);

    // A list that grows later, as the developer tools may make it, leaves the current project found.
    provider.GetPlayerProgress().Projects.resize(100);
    // Growing from 2 to 100 elements can move the vector's storage, so a pointer kept from before
    // would dangle. The lookup has to start from the list as it is now.
    EXPECT_EQ(provider.GetCurrentProjectProgress().Id, 1);
    EXPECT_EQ(&provider.GetCurrentProjectProgress(), &provider.GetPlayerProgress().Projects[0]);
}

TEST_F(PlayerProgressProviderTest, RecordingUnlocksKeepsOneEntryEach) {
    Load();
    // A new tuning is recorded with its flag false, and recording it twice is an error, not an
    // update.
    provider.SaveTuningForCurrentProject(DetailCategory::Wheel);
    ExpectArgumentError([&] { provider.SaveTuningForCurrentProject(DetailCategory::Wheel); },
                        "Tuning Wheel already exists in player progress");
    EXPECT_EQ(provider.GetCurrentTuningProgress(), (std::vector<TuningProgress>{{DetailCategory::Wheel, false}}));

    provider.SavePlacementForCurrentProject(DetailCategory::Hood, 3);
    // A second placement for the same category replaces the first: Hood goes from 3 to 4 and the
    // list keeps one entry.
    provider.SavePlacementForCurrentProject(DetailCategory::Hood, 4);
    EXPECT_EQ(provider.GetCurrentProjectProgress().SavedDetailCategories,
              (std::vector<SavedDetailCategory>{{DetailCategory::Hood, 4}}));

    provider.SaveDetailForCurrentProject(9, true);
    // Detail ids are unique within a project only, so 9 is accepted in project 1 although project
    // 2 has it already.
    provider.SaveDetailForProject(1, 9, false);
    ExpectArgumentError([&] { provider.SaveDetailForProject(2, 9, false); },
                        "Detail with id 9 already exists in player progress");
    ExpectArgumentError([&] { provider.SaveDetailForProject(5, 9, false); },
                        "Project with id 5 not found in player progress");
    EXPECT_EQ(provider.GetCurrentDetailProgress(), (std::vector<DetailProgress>{{9, true}}));

    ProductData product;
    product.Id = "no_ads";
    provider.SavePurchase(product);
    provider.SavePurchase(product);
    // Purchases are counted by exact id: two of "no_ads" make one entry with 2, while "No_Ads"
    // differs in case and gets its own entry.
    product.Id = "No_Ads";
    provider.SavePurchase(product);
    EXPECT_EQ(provider.GetPlayerProgress().Purchases, (std::vector<PurchaseProgress>{{"no_ads", 2}, {"No_Ads", 1}}));
}

TEST_F(PlayerProgressProviderTest, TuningAndDetailLookups) {
    TuningConfig hood;
    hood.Category = DetailCategory::Hood;
    // The hood's detail 100 is the default and 101 opens on purchase, which leaves 102 as the only
    // one that can drop.
    hood.IndexOfDefaultDetail = 0;
    hood.IndexOfDetailOpenedOnPurchase = 1;
    for (int placement : {0, 1, 2}) {
        hood.Details.emplace_back(100 + placement);
        hood.Details.back().InsidePlacementDetailId = placement;
    }
    TuningConfig spoiler;
    spoiler.Category = DetailCategory::Spoiler;
    spoiler.Details.emplace_back(200);
    staticData.Projects.Projects[1].Tunings = {hood, spoiler};
    Load();

    EXPECT_EQ(provider.GetTuningOfCategoryForCurrentProject(DetailCategory::Spoiler).Details.at(0).Id(), 200);
    ExpectArgumentError([&] { provider.GetTuningOfCategoryForCurrentProject(DetailCategory::Doors); },
                        "Tuning of category Doors not found in project 2");

    std::vector<int> ids;
    for (const DetailCategoryData& pair : provider.GetAllDetailsForCurrentProject()) ids.push_back(pair.Detail->Id());
    // Details come out tuning by tuning, in the configured order.
    EXPECT_EQ(ids, (std::vector<int>{100, 101, 102, 200}));
    const auto spoilers = provider.GetAllTuningsForCurrentProject(
        [](const TuningConfig& tuning) { return tuning.Category == DetailCategory::Spoiler; });
    ASSERT_EQ(spoilers.ToVector().size(), 1u);
    // The filtered list refers to the configuration's own objects, here the spoiler at index 1,
    // and copies none of them.
    EXPECT_EQ(&spoilers.ToVector()[0].get(), &staticData.Projects.Projects[1].Tunings[1]);

    const auto droppable = provider.GetAllDroppableDetailsForProject(2).ToVector();
    ASSERT_EQ(droppable.size(), 1u);
    EXPECT_EQ(droppable[0].Category, DetailCategory::Hood);
    EXPECT_EQ(droppable[0].Detail->Id(), 102);
    const auto rareOnly = provider.GetAllDroppableDetailsForProject(
        2, [](const DetailCategoryData& pair) { return pair.Category == DetailCategory::Spoiler; });
    // The filter narrows the droppable details and does not replace that rule: the spoiler's
    // detail 200 passes the filter but is not droppable.
    EXPECT_TRUE(rareOnly.ToVector().empty());

    // An unknown project fails only once its droppable details are walked.
    const auto unknown = provider.GetAllDroppableDetailsForProject(42);
    EXPECT_THROW(unknown.ToVector(), std::runtime_error);
    // This lookup fails in the call itself. Both throw a runtime_error, which the
    // std::invalid_argument of the other lookups is not.
    EXPECT_THROW(provider.GetAllDetailsForProject(42), std::runtime_error);
    EXPECT_TRUE(DetailCategoryData().IsNull());
}

TEST_F(PlayerProgressProviderTest, ADamagedTreeIsMendedSoThatLaterStartsWork) {
    struct Case {
        const char* Name;
        const char* Text;
        // A part of a line that may be logged as an error or as a warning.
        const char* Logged;
        std::function<void(const PlayerProgress&)> Check;
    };
    const Case cases[] = {
        {"unknown current project", R"({"Version":1,"CurrentProjectId":3,"Projects":[{"Id":1},{"Id":2}]})",
         "Project with id 3 not found in player progress",
         [](const PlayerProgress& p) { EXPECT_EQ(p.CurrentProjectId, 2); }},
        {"configured project missing", R"({"Version":1,"CurrentProjectId":1,"Projects":[{"Id":1}]})",
         "Project 2 was missing",
         [](const PlayerProgress& p) {
             ASSERT_EQ(p.Projects.size(), 2u);
             // The missing project is appended after those read from the file, in the same state
             // as in a new game.
             EXPECT_EQ(p.Projects[1], PlayerProgressFactory::EmptyProject(2));
         }},
        {"records missing", R"({"Version":1,"CurrentProjectId":2,"Projects":[{"Id":1,"RaceProgress":null},{"Id":2}]})",
         "had no RaceProgress",
         [](const PlayerProgress& p) {
             // A record that is null and one whose key is absent are both replaced by a default
             // record.
             EXPECT_EQ(p.Projects[0].RaceProgress, RaceProgress{});
             EXPECT_EQ(p.Projects[1].UpgradeProgress, UpgradeProgress{});
         }},
        {"unknown race",
         R"({"Version":1,"CurrentProjectId":1,"Projects":[{"Id":1,"RaceProgress":{"PassedRacesCount":2,)"
         R"("CurrentRaceId":99}},{"Id":2,"RaceProgress":{"PassedRacesCount":1,"CurrentRaceId":98}}]})",
         "Race with id 99 not found in project 1",
         [](const PlayerProgress& p) {
             // Two races are passed in project 1, so the unknown 99 becomes the race at index 2 of
             // 10, 11, 12.
             EXPECT_EQ(p.Projects[0].RaceProgress->CurrentRaceId, 12);
             // One race is passed and project 2 has only race 20, so index 1 is past the end and
             // the id becomes -1.
             EXPECT_EQ(p.Projects[1].RaceProgress->CurrentRaceId, -1);
         }},
        {"unknown project kept",
         R"({"Version":1,"CurrentProjectId":7,"Projects":[{"Id":7,"DetailProgresses":[{"Id":3}]}]})",
         "Project config for id 7 does not exist",
         [](const PlayerProgress& p) {
             EXPECT_EQ(p.CurrentProjectId, 2);
             EXPECT_EQ(p.Projects.at(0).DetailProgresses, (std::vector<DetailProgress>{{3, false}}));
             // Project 7 keeps its place and its details, and the configured projects 1 and 2 are
             // added: 1 + 2 = 3.
             EXPECT_EQ(p.Projects.size(), 3u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        data.Write("Progress.json", c.Text);
        log.Errors.clear();
        log.Warnings.clear();
        PlayerProgressProvider first{saver, staticData};
        Complete(world, first.LoadProgressOrInitNew());
        std::string lines;
        for (const auto& line : log.Errors) lines += line + "\n";
        for (const auto& line : log.Warnings) lines += line + "\n";
        EXPECT_NE(lines.find(c.Logged), std::string::npos) << lines;
        c.Check(first.GetPlayerProgress());
        // Whatever was mended, the current id has to name a project that is in the tree.
        EXPECT_EQ(first.GetCurrentProjectProgress().Id, first.GetPlayerProgress().CurrentProjectId);

        first.SaveProgress();
        JsonSaver::FlushPendingWrites();
        log.Errors.clear();
        log.Warnings.clear();
        // A second provider reads what the first one saved. Equal progress and an empty log show
        // that the mending reached the disk and is not needed again.
        PlayerProgressProvider next{saver, staticData};
        Complete(world, next.LoadProgressOrInitNew());
        EXPECT_EQ(next.GetPlayerProgress(), first.GetPlayerProgress());
        EXPECT_TRUE(log.Errors.empty() && log.Warnings.empty());
    }
}
