#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <future>

#include "common/data/DataTestSupport.h"
#include "common/data/progress/PlayerProgress.h"
#include "common/data/progress/PlayerProgressFactory.h"
#include "common/data/saving/JsonSaver.h"

using namespace common;
using common::testing::Complete;

namespace {

PlayerProgress Sample(std::int32_t projectId) {
    PlayerProgress progress = PlayerProgressFactory::EmptyProgress(projectId);
    progress.Projects.push_back(PlayerProgressFactory::EmptyProject(projectId));
    return progress;
}

class JsonSaverTest : public ::testing::Test {
protected:
    std::optional<PlayerProgress> Load() { return Complete(world, saver.LoadData<PlayerProgress>("Progress")); }
    void Save(const PlayerProgress& progress) { Complete(world, saver.SaveData("Progress", progress)); }

    common::testing::LogCapture log;
    engine::World world;
    common::testing::ScratchData data;
    JsonSaver saver{data.Folder};
};

}  // namespace

TEST_F(JsonSaverTest, AMissingFileLoadsAsNothingAndMakesNoFile) {
    EXPECT_FALSE(Load());
    EXPECT_FALSE(std::filesystem::exists(data.Folder.Path()));
    EXPECT_TRUE(log.Errors.empty());
}

TEST_F(JsonSaverTest, SavesTheCompactTextAndLoadsItBack) {
    const PlayerProgress progress = Sample(5);
    Save(progress);
    EXPECT_EQ(data.Read("Progress.json"), SaveJson::Write(progress));
    EXPECT_EQ(data.Names(), std::vector<std::string>{"Progress.json"});
    EXPECT_EQ(Load(), progress);
}

TEST_F(JsonSaverTest, NoFrameWaitsForTheDiskAndTheWriteEndsInItsOwnTime) {
    // The writer is held up, as by a slow disk, while frames go on.
    std::promise<void> disk;
    SaveFileWriter::Shared().Run(data.File("elsewhere"), [ready = disk.get_future().share()] { ready.wait(); });
    engine::Task<> save = saver.SaveData("Progress", Sample(3));
    for (int frame = 0; frame < 3; ++frame) world.RunFrame(1.0 / 60);
    EXPECT_FALSE(save.IsCompleted());
    EXPECT_FALSE(std::filesystem::exists(data.File("Progress.json")));
    disk.set_value();
    Complete(world, std::move(save));
    EXPECT_EQ(Load(), Sample(3));
}

TEST_F(JsonSaverTest, TheSaveStartedLastWinsAcrossSavers) {
    PlayerProgress progress = Sample(1);
    JsonSaver other{data.Folder};
    engine::Task<> first = saver.SaveData("Progress", progress);
    engine::Task<> second = other.SaveData("Progress", progress);
    progress.Projects[0].UpgradeProgress->PowerLevel = 3;  // Too late for the second save: it has its text.
    engine::Task<> third = saver.SaveData("Progress", progress);
    const std::string thirdText = SaveJson::Write(progress);
    progress.Projects[0].UpgradeProgress->PowerLevel = 4;
    JsonSaver::FlushPendingWrites();
    EXPECT_EQ(data.Read("Progress.json"), thirdText);
    EXPECT_EQ(Load()->Projects.at(0).UpgradeProgress->PowerLevel, 3);
    for (engine::Task<>* task : {&first, &second, &third}) Complete(world, std::move(*task));
}

TEST_F(JsonSaverTest, AnUnreadableFileIsKeptAsideBeforeTheNextSaveReplacesIt) {
    const std::string huge(JsonSaver::MaxFileBytes + 1, ' ');
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string cases[] = {
        "{",
        R"({"Version":1,"CurrentProjectId":5,"Projects":[{"Id":5,"UpgradeProgress":{"Pow)",
        R"({"Version":1,"CurrentProjectId":"five"})",
        R"({"Version":1,"Projects":[{"Id":5,"IdleProgress":{"ChestOpenedCount":1e30}}]})",
        "{\"Projects\":" + deep + "}",
        huge,
        std::string("\0\x01\x02\xff\xfe", 5),
        "\xEF\xBB\xBF{\"Version\":",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.substr(0, 60));
        data.Write("Progress.json", bytes);
        log.Errors.clear();

        EXPECT_FALSE(Load());
        EXPECT_EQ(log.ErrorsWith({"Progress.json cannot be read", "Progress.json.unreadable-1"}), 1);
        EXPECT_TRUE(data.Read("Progress.json.unreadable-1") == bytes);

        Save(Sample(7));
        EXPECT_EQ(Load(), Sample(7));
        EXPECT_TRUE(data.Read("Progress.json.unreadable-1") == bytes);
        std::filesystem::remove(data.File("Progress.json.unreadable-1"));
    }
}

TEST_F(JsonSaverTest, EmptyBlankAndNullFilesAreNoProgressWithoutAReport) {
    for (const std::string bytes : {"", " \r\n\t", "null", "\xEF\xBB\xBFnull"}) {
        SCOPED_TRACE(bytes);
        data.Write("Progress.json", bytes);
        EXPECT_FALSE(Load());
        EXPECT_TRUE(log.Errors.empty());
        EXPECT_EQ(data.Names(), std::vector<std::string>{"Progress.json"});
    }
}

TEST_F(JsonSaverTest, HonoursAByteOrderMark) {
    const std::string text = R"({"Version":1,"CurrentProjectId":3})";
    std::string utf16 = "\xFF\xFE";
    for (char c : text) utf16 += {c, '\0'};
    for (const std::string& bytes : {"\xEF\xBB\xBF" + text, utf16}) {
        data.Write("Progress.json", bytes);
        const auto read = Load();
        ASSERT_TRUE(read);
        EXPECT_EQ(read->CurrentProjectId, 3);
    }
    EXPECT_TRUE(log.Errors.empty());
}

TEST_F(JsonSaverTest, ALargeButWellFormedFileLoads) {
    PlayerProgress progress = Sample(1);
    progress.Purchases.resize(50000, PurchaseProgress{"a product with a long identifier", 1});
    data.Write("Progress.json", SaveJson::Write(progress));
    EXPECT_EQ(Load(), progress);
}

TEST_F(JsonSaverTest, AFailedWriteIsLoggedAndLeavesTheOldFileWhole) {
    Save(Sample(1));
    const std::string old = data.Read("Progress.json");
    PlayerProgress big = Sample(2);
    big.Purchases.resize(2000, PurchaseProgress{"product", 1});

    // A disk that fills up part way through the file.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{4096, limit.rlim_max};
    const auto previous = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    engine::Task<> save = saver.SaveData("Progress", big);
    SaveFileWriter::Shared().Flush();
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, previous);
    Complete(world, std::move(save));

    EXPECT_EQ(log.ErrorsWith({"Enable to save data due to: ", "Progress.json.tmp"}), 1);
    EXPECT_EQ(data.Read("Progress.json"), old);
    EXPECT_EQ(data.Names(), std::vector<std::string>{"Progress.json"});

    // A folder that cannot be made: the game plays on.
    log.Errors.clear();
    common::testing::ScratchData blocked;
    std::ofstream(blocked.Folder.Path()) << "a file where the folder should be";
    JsonSaver nowhere{blocked.Folder};
    Complete(world, nowhere.SaveData("Progress", big));
    EXPECT_EQ(log.ErrorsWith({"Enable to save data due to: ", "cannot make the folder"}), 1);
    EXPECT_FALSE(Complete(world, nowhere.LoadData<PlayerProgress>("Progress")));
}

TEST_F(JsonSaverTest, AValueWithNoTextIsLoggedAndNotWritten) {
    Save(Sample(1));
    PlayerProgress broken = Sample(1);
    broken.Projects[0].UpgradeProgress->Rating = std::numeric_limits<float>::quiet_NaN();
    Save(broken);
    EXPECT_EQ(log.ErrorsWith({"Enable to save data due to: "}), 1);
    EXPECT_EQ(Load(), Sample(1));
}

TEST_F(JsonSaverTest, ATornWriteLeavesTheOldOrTheNewProgress) {
    // A crash while the new text was being written leaves it half done in the temporary file only.
    Save(Sample(1));
    const std::string whole = SaveJson::Write(Sample(2));
    data.Write("Progress.json.tmp", whole.substr(0, whole.size() / 2));
    EXPECT_EQ(Load(), Sample(1));
    Save(Sample(2));
    EXPECT_EQ(Load(), Sample(2));
    EXPECT_EQ(data.Names(), std::vector<std::string>{"Progress.json"});

    // A crash before the first save ever finished.
    std::filesystem::remove(data.File("Progress.json"));
    data.Write("Progress.json.tmp", whole.substr(0, 10));
    EXPECT_FALSE(Load());
    EXPECT_TRUE(log.Errors.empty());
}

TEST_F(JsonSaverTest, KeepCopyLeavesTheFileAndLogsTheCopy) {
    Save(Sample(1));
    Complete(world, saver.KeepCopy("Progress", "newer", "format version 2 is newer than 1"));
    EXPECT_EQ(data.Read("Progress.json.newer-1"), data.Read("Progress.json"));
    EXPECT_EQ(log.ErrorsWith({"format version 2 is newer than 1", "Progress.json.newer-1"}), 1);
    Complete(world, saver.KeepCopy("Settings", "newer", "nothing to copy"));
    EXPECT_EQ(log.Errors.size(), 1u);
}

TEST_F(JsonSaverTest, ClearAllDataDeletesTheSaveFilesThatExist) {
    JsonSaver::ClearAllData(data.Folder);
    data.Write("Settings.json", "{}");
    data.Write("Other.json", "{}");
    engine::Task<> pending = saver.SaveData("Progress", Sample(1));  // Not yet on disk: cleared all the same.
    JsonSaver::ClearAllData(data.Folder);
    EXPECT_EQ(data.Names(), std::vector<std::string>{"Other.json"});
    Complete(world, std::move(pending));
}
