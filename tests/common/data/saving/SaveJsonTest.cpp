/*
 * Pins the JSON text of saved player progress and the rules for reading it back. The tests build
 * trees with PlayerProgressFactory, write them and compare the text or parts of it, or feed texts
 * through the local Read helper and look at the tree that comes out. Reading ends in one of three
 * ways: a tree, an empty optional for the text null, or a ContentError that carries the file name.
 * Lists that had to be filled in and entries that were dropped are reported on the side through
 * ReadNotes.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/data/progress/PlayerProgress.h"
#include "common/data/progress/PlayerProgressFactory.h"
#include "common/data/saving/SaveJson.h"
#include "engine/core/ContentError.h"

using namespace common;

namespace {

constexpr auto Wheel = DetailCategory::Wheel;

// Passes the same file name for every text, which the test of damaged texts expects back from the
// error. Without a notes argument the notes go to a local that is thrown away.
std::optional<PlayerProgress> Read(std::string_view text, SaveJson::ReadNotes* notes = nullptr) {
    SaveJson::ReadNotes ignored;
    return SaveJson::Read<PlayerProgress>(text, "Progress.json", notes ? *notes : ignored);
}

}  // namespace

TEST(SaveJson, NewGameIsWrittenCompactlyWithEveryMemberInOrder) {
    PlayerProgress progress = PlayerProgressFactory::EmptyProgress(5);
    progress.Projects.push_back(PlayerProgressFactory::EmptyProject(5));
    // The whole text is compared, so a renamed, reordered or added member breaks this test. Floats
    // at zero still carry a point while counts do not, and a fresh race record holds -1 as its
    // CurrentRaceId.
    EXPECT_EQ(SaveJson::Write(progress),
              R"({"Version":1,"CurrentProjectId":5,"Projects":[{"Id":5,"UpgradeProgress":{"PowerLevel":0,)"
              R"("StaminaLevel":0,"IncomeLevel":0,"AdditionalPower":0.0,"AdditionalStamina":0.0,)"
              R"("AdditionalIncome":0.0,"Handling":0.0,"Armor":0.0,"Rating":0.0,"AdditionalMaxPowerLevels":0,)"
              R"("AdditionalMaxStaminaLevels":0,"AdditionalMaxIncomeLevels":0},)"
              R"("RaceProgress":{"PassedRacesCount":0,"CurrentRaceId":-1},)"
              R"("IdleProgress":{"ChestOpenedCount":0,"PassedMilesDistanceTotal":0.0,)"
              R"("PassedMilesDistanceToNextChest":0.0},)"
              R"("TuningProgresses":[],"DetailProgresses":[],"SavedDetailCategories":[],"SectorProgresses":[]}],)"
              R"("Purchases":[]})");
}

TEST(SaveJson, WritesCategoriesAsNumbersFloatsWithAPointAndEmptyRecordsAsNull) {
    ProjectProgress project;
    project.Id = -3;
    // Only the upgrade record is created; the race and idle records stay empty and must appear as
    // null instead of being left out.
    project.UpgradeProgress.emplace();
    project.UpgradeProgress->AdditionalPower = 1.5f;
    project.UpgradeProgress->Rating = 3;
    // Neither this value nor the next is exact in binary, so the text must hold the short decimal
    // form, 0.65, and not the digits of the stored float.
    project.UpgradeProgress->Handling = 0.65f;
    project.UpgradeProgress->Armor = 1e-7f;
    project.TuningProgresses.push_back({Wheel, false});
    const std::string text = SaveJson::Write(project);
    EXPECT_NE(text.find(R"("AdditionalPower":1.5,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Rating":3.0,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Handling":0.65,"Armor":1e-7,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("RaceProgress":null,"IdleProgress":null,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("TuningProgresses":[{"Type":9,"CheckedByPlayer":false}])"), std::string::npos) << text;
    EXPECT_TRUE(text.starts_with(R"({"Id":-3,)")) << text;

    PurchaseProgress purchase{"pack \"big\"\\\n", 2};
    EXPECT_EQ(SaveJson::Write(purchase), R"({"Id":"pack \"big\"\\\n","PurchasedCount":2})");
}

TEST(SaveJson, AWrittenTreeReadsBackEqualAndWritesTheSameBytes) {
    PlayerProgress progress = PlayerProgressFactory::EmptyProgress(2);
    progress.Projects.push_back(PlayerProgressFactory::EmptyProject(2));
    ProjectProgress& project = progress.Projects.back();
    // Fractions such as 0.1 and 0.3333333 would come back changed if the writer dropped digits, so
    // they test that the text is precise enough for a float.
    project.UpgradeProgress->AdditionalStamina = 0.1f;
    project.UpgradeProgress->Rating = 123456.78f;
    project.RaceProgress = RaceProgress{4, 17};
    project.IdleProgress = IdleProgress{3, 1234.5678f, 0.3333333f};
    project.DetailProgresses = {{90, false}, {12, true}};
    project.SavedDetailCategories = {{Wheel, 12}, {DetailCategory::None, 0}};
    project.SectorProgresses = {{7}};
    progress.Purchases = {{"no_ads", 1}, {"gold.pack", 3}};
    progress.Projects.push_back(PlayerProgressFactory::EmptyProject(8));

    const std::string text = SaveJson::Write(progress);
    const std::optional<PlayerProgress> read = Read(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, progress);
    // Equal trees alone would not show a change in formatting; writing again checks that a load
    // followed by a save leaves the bytes as they were.
    EXPECT_EQ(SaveJson::Write(*read), text);
}

TEST(SaveJson, ReadsOldAndHandEditedFilesByTheReadingRules) {
    struct Case {
        const char* Name;
        const char* Text;
        std::function<void(const PlayerProgress&)> Check;
    };
    const Case cases[] = {
        {"race object without its id keeps -1", R"({"Projects":[{"RaceProgress":{"PassedRacesCount":2}}]})",
         [](const PlayerProgress& p) { EXPECT_EQ(p.Projects.at(0).RaceProgress, (RaceProgress{2, -1})); }},
        {"project without idle record", R"({"Version":0,"Projects":[{"Id":1,"RaceProgress":null}]})",
         [](const PlayerProgress& p) {
             EXPECT_FALSE(p.Projects.at(0).IdleProgress);
             EXPECT_FALSE(p.Projects.at(0).RaceProgress);
             EXPECT_EQ(p.Version, 0);
         }},
        {"names in another case", R"({"version":1,"CURRENTPROJECTID":4,"projects":[{"id":4}]})",
         [](const PlayerProgress& p) {
             EXPECT_EQ(p.Version, 1);
             EXPECT_EQ(p.CurrentProjectId, 4);
             EXPECT_EQ(p.Projects.at(0).Id, 4);
         }},
        {"exact name wins over another case", R"({"version":7,"Version":1})",
         [](const PlayerProgress& p) { EXPECT_EQ(p.Version, 1); }},
        {"unknown members ignored", R"({"Version":1,"Extra":{"a":[1,2]},"Projects":[{"Id":3,"Future":true}]})",
         [](const PlayerProgress& p) { EXPECT_EQ(p.Projects.at(0).Id, 3); }},
        {"undeclared category kept", R"({"Projects":[{"TuningProgresses":[{"Type":99,"CheckedByPlayer":true}]}]})",
         [](const PlayerProgress& p) {
             EXPECT_EQ(p.Projects.at(0).TuningProgresses.at(0).Type, static_cast<DetailCategory>(99));
         }},
        {"integral float member", R"({"Projects":[{"IdleProgress":{"PassedMilesDistanceTotal":12}}]})",
         [](const PlayerProgress& p) { EXPECT_EQ(p.Projects.at(0).IdleProgress->PassedMilesDistanceTotal, 12.0f); }},
        {"null product id", R"({"Purchases":[{"Id":null,"PurchasedCount":1}]})",
         [](const PlayerProgress& p) { EXPECT_EQ(p.Purchases.at(0), (PurchaseProgress{"", 1})); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::optional<PlayerProgress> read = Read(c.Text);
        ASSERT_TRUE(read);
        c.Check(*read);
    }
}

TEST(SaveJson, NotesListsThatWereMissingOrNullAndDropsNullEntries) {
    SaveJson::ReadNotes notes;
    const auto read = Read(R"({"Version":1,"Projects":[null,{"Id":2,"DetailProgresses":null,"TuningProgresses":[],)"
                           R"("SavedDetailCategories":[],"SectorProgresses":[]}]})",
                           &notes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Projects.size(), 1u);
    EXPECT_EQ(read->Projects[0].Id, 2);
    // Paths use the positions in the text, not in the result: the null entry is Projects[0], and
    // the project now at index 0 is reported as Projects[1]. A list that is present but empty,
    // such as TuningProgresses, is not noted, and neither are the absent records.
    EXPECT_EQ(notes.FilledIn, (std::vector<std::string>{"Projects[0]", "Projects[1].DetailProgresses", "Purchases"}));
}

TEST(SaveJson, TheTextNullIsNoProgress) {
    EXPECT_FALSE(Read(" null "));
}

TEST(SaveJson, RefusesDamagedTextsNamingTheFile) {
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // Besides cut-off texts these cover values of the wrong kind or out of range: 4294967296 is
    // 2^32 and does not fit 32 bits, 1e39 is above the largest float of about 3.4e38, and the
    // number 1 is not accepted for a bool.
    const std::string cases[] = {
        "{",
        R"({"Version":1,"Projects":[{"Id":1,"UpgradeProgress":{"PowerLev)",
        R"({"Version":"one"})",
        R"({"Version":1.5})",
        R"({"Version":4294967296})",
        R"({"Projects":{"Id":1}})",
        R"({"Projects":[{"IdleProgress":{"PassedMilesDistanceTotal":1e39}}]})",
        R"({"Projects":[{"TuningProgresses":[{"CheckedByPlayer":1}]}]})",
        R"({"Projects":[{"RaceProgress":[]}]})",
        R"({"Projects":[3]})",
        "[]",
        "\"Progress\"",
        "{\"Version\":1}\x01garbage",
        R"({"Purchases":[{"Id":5}]})",
        "{\"Projects\":" + deep + "}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 80));
        try {
            Read(text);
            // Reached only if Read returns. An exception of another type is not caught here and
            // fails the test through the framework.
            ADD_FAILURE() << "read without an error";
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.File(), "Progress.json");
        }
    }
}
