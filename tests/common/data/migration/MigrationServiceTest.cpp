/*
 * Feeds progress files of different format versions through loading and migration, then compares
 * the tree in memory with the file on disk. Migrate in the fixture writes the text, loads it, runs
 * the migration and flushes the saver; Saved reads the result back. The project config comes from
 * the fake static data, so the expected race ids follow from the five levels set up in the
 * constructor.
 */
#include <gtest/gtest.h>

#include "common/data/DataTestSupport.h"
#include "common/data/FakeStaticData.h"
#include "common/data/migration/MigrationService.h"
#include "common/data/progress/GarageTutorialHelper.h"
#include "common/data/progress/PlayerProgressFactory.h"
#include "common/data/progress/PlayerProgressProvider.h"
#include "common/data/saving/JsonSaver.h"
#include "engine/device/Preferences.h"

using namespace common;
using common::testing::Complete;
using common::testing::FakeStaticData;

namespace {

class MigrationServiceTest : public ::testing::Test {
protected:
    MigrationServiceTest() {
        staticData.Projects.DefaultProjectOnStart = 1;
        // Five levels with ids 10 to 14. Since the ids differ from their positions, a mix-up of
        // index and id shows in the results.
        staticData.Projects.Projects = {FakeStaticData::Project(1, {10, 11, 12, 13, 14})};
    }

    /// Loads `text` as the progress file and migrates it; the writes it started are then on disk.
    PlayerProgress& Migrate(const std::string& text) {
        data.Write("Progress.json", text);
        // Loading must come before the migration, which works on the tree the provider holds.
        Complete(world, provider.LoadProgressOrInitNew());
        migration.Migrate();
        // Waits for the pending writes, so that a test reading the file next sees the migrated
        // text and not the old one.
        JsonSaver::FlushPendingWrites();
        return provider.GetPlayerProgress();
    }
    /// The file as the migration left it.
    PlayerProgress Saved() { return *SaveJson::Read<PlayerProgress>(data.Read("Progress.json"), "", notes); }

    common::testing::LogCapture log;
    engine::World world;
    common::testing::ScratchData data;
    // The members below are built on those above: the preferences and the saver need the scratch
    // folder, the provider needs the saver, and the migration needs all three services.
    engine::Preferences preferences{data.Scratch.Path() / "prefs"};
    JsonSaver saver{data.Folder};
    FakeStaticData staticData;
    PlayerProgressProvider provider{saver, staticData};
    MigrationService migration{provider, saver, preferences};
    SaveJson::ReadNotes notes;
};

}  // namespace

TEST_F(MigrationServiceTest, ACurrentTreeIsLeftAloneAndNotSaved) {
    const std::string text = R"({"Version":1,"CurrentProjectId":1,"Projects":[{"Id":1,"RaceProgress":)"
                             R"({"PassedRacesCount":1,"CurrentRaceId":11}}]})";
    Migrate(text);
    // The text must be unchanged to the letter, so a rewrite with equal values but another layout
    // would fail as well.
    EXPECT_EQ(data.Read("Progress.json"), text);
    EXPECT_EQ(provider.GetCurrentRaceProgress().CurrentRaceId, 11);
    // The version zero step stores this key, so its absence shows that the step didn't run.
    EXPECT_FALSE(preferences.HasKey(GarageTutorialHelper::TutorialDetailKey));
}

TEST_F(MigrationServiceTest, AVersionZeroTreeIsBroughtToVersionOneAndSaved) {
    const PlayerProgress& progress = Migrate(R"({"CurrentProjectId":1,"Projects":[{"Id":1}]})");
    EXPECT_EQ(progress.Version, 1);
    const ProjectProgress& project = progress.Projects.at(0);
    EXPECT_EQ(project.IdleProgress, IdleProgress{});
    // The race picked is the level at position passed + 1: with 0 passed that is position 1, id
    // 11.
    EXPECT_EQ(project.RaceProgress, (RaceProgress{0, 11}));
    EXPECT_EQ(project.DetailProgresses, (std::vector<DetailProgress>{{90, false}}));
    EXPECT_EQ(GarageTutorialHelper::GetTutorialDetailId(preferences), 90);
    EXPECT_EQ(Saved(), progress);
}

// The same rule at its edges: 3 passed gives position 4, id 14, while 4 passed gives position 5,
// past the end, so -1. A detail 90 already owned keeps its checked mark and isn't added twice.
// Version -2 ends at 1 with the same additions as version 0.
TEST_F(MigrationServiceTest, TheVersionZeroStepByCase) {
    struct Case {
        const char* Name;
        const char* Text;
        std::vector<DetailProgress> Details;
        int RaceId;
    };
    const Case cases[] = {
        {"already owns detail 90",
         R"({"Projects":[{"Id":1,"DetailProgresses":[{"Id":3},{"Id":90,"CheckedByPlayer":true}]}]})",
         {{3, false}, {90, true}},
         11},
        {"one level short of the end",
         R"({"Projects":[{"Id":1,"RaceProgress":{"PassedRacesCount":4}}]})",
         {{90, false}},
         -1},
        {"one level before that",
         R"({"Projects":[{"Id":1,"RaceProgress":{"PassedRacesCount":3}}]})",
         {{90, false}},
         14},
        {"a negative version counts up", R"({"Version":-2,"Projects":[{"Id":1}]})", {{90, false}}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case overwrites the progress file and loads it into the same provider, so nothing
        // may carry over from the case before.
        const PlayerProgress& progress = Migrate(c.Text);
        EXPECT_EQ(progress.Version, 1);
        EXPECT_EQ(progress.Projects.at(0).DetailProgresses, c.Details);
        EXPECT_EQ(progress.Projects.at(0).RaceProgress->CurrentRaceId, c.RaceId);
        EXPECT_EQ(Saved(), progress);
    }
}

// Project 6 makes the config lookup throw. The error is logged once, that project keeps race 5 and
// gets no detail, and the migration goes on to project 1 and still saves.
TEST_F(MigrationServiceTest, AProjectNoConfigKnowsIsKeptAsItIs) {
    const PlayerProgress& progress =
        Migrate(R"({"CurrentProjectId":1,"Projects":[{"Id":6,"RaceProgress":{"CurrentRaceId":5}},{"Id":1}]})");
    EXPECT_EQ(progress.Version, 1);
    EXPECT_EQ(progress.Projects.at(0).RaceProgress, (RaceProgress{0, 5}));
    EXPECT_TRUE(progress.Projects.at(0).DetailProgresses.empty());
    EXPECT_EQ(progress.Projects.at(1).RaceProgress, (RaceProgress{0, 11}));
    EXPECT_EQ(log.ErrorsWith({"Project config for id 6 does not exist", "kept as it is"}), 1);
    EXPECT_EQ(Saved(), progress);
}

// The record has no place for a field like Turbo, so saving as version 1 would lose it; the copy
// beside the file keeps the full text. The version zero additions aren't made, which the empty
// detail list shows.
TEST_F(MigrationServiceTest, ANewerTreeIsCopiedAsideBeforeItIsSavedAsVersionOne) {
    const std::string text = R"({"Version":3,"CurrentProjectId":1,"Projects":[{"Id":1,"Turbo":{"Level":2}}]})";
    const PlayerProgress& progress = Migrate(text);
    EXPECT_EQ(data.Read("Progress.json.newer-1"), text);
    EXPECT_EQ(log.ErrorsWith({"format version 3 is newer", "Progress.json.newer-1"}), 1);
    EXPECT_EQ(progress.Version, 1);
    EXPECT_EQ(Saved(), progress);
    EXPECT_TRUE(progress.Projects.at(0).DetailProgresses.empty());
}

// A provider that has loaded nothing has no tree to migrate, and this must be reported as an error
// rather than pass as a finished migration.
TEST_F(MigrationServiceTest, BeforeLoadingItFails) {
    PlayerProgressProvider empty{saver, staticData};
    MigrationService early{empty, saver, preferences};
    EXPECT_THROW(early.Migrate(), std::invalid_argument);
}
