/*
 * Saves and loads PlayerProgress through JsonSaver in a scratch folder and checks the files and
 * the log after good saves, damaged files and failed or interrupted writes. SaveData fixes the
 * text when it is called and hands it to the shared SaveFileWriter, which writes a temporary file
 * beside the target while frames go on. The disk is therefore examined only after the task is
 * completed or the writer flushed. A load gives a value or nothing, and a file whose bytes cannot
 * be understood is kept under a numbered side name and logged.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <future>

#include "common/data/DataTestSupport.h"
#include "common/data/progress/PlayerProgress.h"
#include "common/data/progress/PlayerProgressFactory.h"
#include "common/data/saving/JsonSaver.h"

using namespace common;
using common::testing::Complete;

namespace {

// Trees with different ids have different texts, so a loaded sample tells which save is on disk.
PlayerProgress Sample(std::int32_t projectId) {
    PlayerProgress progress = PlayerProgressFactory::EmptyProgress(projectId);
    progress.Projects.push_back(PlayerProgressFactory::EmptyProject(projectId));
    return progress;
}

/// While it lives, a process run by root acts as the unprivileged user "nobody" (every thread), so that file
/// permissions hold for it; for any other user it changes nothing.
class Unprivileged final {
public:
    static constexpr uid_t Nobody = 65534;

    // The flag stays set only if the switch worked, so the destructor undoes nothing that was not
    // done. Only the effective user changes; the real user stays root, which is what allows the
    // way back.
    Unprivileged() : _wasRoot(::geteuid() == 0) {
        if (_wasRoot && ::seteuid(Nobody) != 0) _wasRoot = false;
    }
    ~Unprivileged() {
        // Going on as the wrong user would falsify the tests that follow, so a failed return ends
        // the process.
        if (_wasRoot && ::seteuid(0) != 0) std::abort();
    }
    // A copy would switch back to root when it died, while the first object still counts on being
    // unprivileged.
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    bool _wasRoot;
};

class JsonSaverTest : public ::testing::Test {
protected:
    // Names are given without an extension: "Progress" stands for Progress.json in the folder.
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
    // Not even the folder is made by a load.
    EXPECT_FALSE(std::filesystem::exists(data.Folder.Path()));
    EXPECT_TRUE(log.Errors.empty());
}

TEST_F(JsonSaverTest, SavesTheCompactTextAndLoadsItBack) {
    const PlayerProgress progress = Sample(5);
    Save(progress);
    EXPECT_EQ(data.Read("Progress.json"), SaveJson::Write(progress));
    // The temporary file must be gone once the save has ended.
    EXPECT_EQ(data.Names(), std::vector<std::string>{"Progress.json"});
    EXPECT_EQ(Load(), progress);
}

TEST_F(JsonSaverTest, NoFrameWaitsForTheDiskAndTheWriteEndsInItsOwnTime) {
    // The writer is held up, as by a slow disk, while frames go on.
    std::promise<void> disk;
    // The job is for another path and still holds up the save, because the shared writer works
    // through its jobs one at a time. share() gives a future that can be copied, so the lambda
    // holding it can be copied too.
    SaveFileWriter::Shared().Run(data.File("elsewhere"), [ready = disk.get_future().share()] { ready.wait(); });
    engine::Task<> save = saver.SaveData("Progress", Sample(3));
    // If starting the save or running a frame waited for the writer, the test would hang here,
    // since the promise is set only afterwards.
    for (int frame = 0; frame < 3; ++frame) world.RunFrame(1.0 / 60);
    EXPECT_FALSE(save.IsCompleted());
    EXPECT_FALSE(std::filesystem::exists(data.File("Progress.json")));
    // This has to come before completing the save, which cannot end while the writer is held.
    disk.set_value();
    Complete(world, std::move(save));
    EXPECT_EQ(Load(), Sample(3));
}

TEST_F(JsonSaverTest, TheSaveStartedLastWinsAcrossSavers) {
    PlayerProgress progress = Sample(1);
    // Two savers on one folder share the writer, so the order of the calls decides, not which
    // saver made them.
    JsonSaver other{data.Folder};
    engine::Task<> first = saver.SaveData("Progress", progress);
    engine::Task<> second = other.SaveData("Progress", progress);
    progress.Projects[0].UpgradeProgress->PowerLevel = 3;  // Too late for the second save: it has its text.
    engine::Task<> third = saver.SaveData("Progress", progress);
    // The expected text is taken between the two changes: the file must show power level 3, not
    // the 4 set after the third save began.
    const std::string thirdText = SaveJson::Write(progress);
    progress.Projects[0].UpgradeProgress->PowerLevel = 4;
    JsonSaver::FlushPendingWrites();
    EXPECT_EQ(data.Read("Progress.json"), thirdText);
    EXPECT_EQ(Load()->Projects.at(0).UpgradeProgress->PowerLevel, 3);
    // A save whose text was overtaken by a newer one must still end.
    for (engine::Task<>* task : {&first, &second, &third}) Complete(world, std::move(*task));
}

TEST_F(JsonSaverTest, AnUnreadableFileIsKeptAsideBeforeTheNextSaveReplacesIt) {
    // One byte over the limit. A file of blanks counts as no progress without a report, so the
    // logged error shows that the size is what refuses this one.
    const std::string huge(JsonSaver::MaxFileBytes + 1, ' ');
    // A parser that calls itself for each level could run out of stack on 100000 nested arrays;
    // the next text does the same with objects under a known key.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string deepObjects;
    for (int level = 0; level < 100000; ++level) deepObjects += "{\"Projects\":";
    deepObjects += "1" + std::string(100000, '}');
    const std::string cases[] = {
        "{",
        R"({"Version":1,"CurrentProjectId":5,"Projects":[{"Id":5,"UpgradeProgress":{"Pow)",
        R"({"Version":1,"CurrentProjectId":"five"})",
        R"({"Version":1,"Projects":[{"Id":5,"IdleProgress":{"ChestOpenedCount":1e30}}]})",
        "{\"Projects\":" + deep + "}",
        deepObjects,
        R"({"Version":)" + std::string(1000000, '9') + "}",
        R"({"Version":1,"CurrentProjectId":0.)" + std::string(1000000, '5') + "}",
        huge,
        std::string("\0\x01\x02\xff\xfe", 5),
        "\xEF\xBB\xBF{\"Version\":",
    };
    for (const std::string& bytes : cases) {
        // Some cases are megabytes long, so only their beginning goes into a failure message.
        SCOPED_TRACE(bytes.substr(0, 60));
        data.Write("Progress.json", bytes);
        log.Errors.clear();

        EXPECT_FALSE(Load());
        EXPECT_EQ(log.ErrorsWith({"Progress.json cannot be read", "Progress.json.unreadable-1"}), 1);
        // Compared inside EXPECT_TRUE so that a mismatch does not print the whole text.
        EXPECT_TRUE(data.Read("Progress.json.unreadable-1") == bytes);

        Save(Sample(7));
        EXPECT_EQ(Load(), Sample(7));
        // The save replaces Progress.json and must leave the side file as it was.
        EXPECT_TRUE(data.Read("Progress.json.unreadable-1") == bytes);
        // Frees the name ending in -1, which the next case expects again.
        std::filesystem::remove(data.File("Progress.json.unreadable-1"));
    }
}

TEST_F(JsonSaverTest, EveryTruncationOfASaveIsRefusedRatherThanReadAsLessProgress) {
    PlayerProgress progress = Sample(4);
    progress.Projects[0].UpgradeProgress->PowerLevel = 12;
    progress.Projects[0].DetailProgresses.push_back({90, true});
    progress.Purchases.push_back({"no_ads", 1});
    const std::string whole = SaveJson::Write(progress);
    // Starts at 1 because an empty file is not an error but simply no progress, and stops one byte
    // short of the whole text.
    for (std::size_t length = 1; length < whole.size(); ++length) {
        data.Write("Progress.json", std::string_view(whole).substr(0, length));
        log.Errors.clear();
        EXPECT_FALSE(Load()) << "cut after " << length << " of " << whole.size() << " bytes";
        EXPECT_EQ(log.ErrorsWith({"Progress.json cannot be read"}), 1) << length;
        std::filesystem::remove(data.File("Progress.json.unreadable-1"));
    }
    data.Write("Progress.json", whole);
    EXPECT_EQ(Load(), progress);
}

TEST_F(JsonSaverTest, AHugeFileOrSomethingThatIsNoFileNeitherCrashesNorBlocksTheStart) {
    const std::filesystem::path file = data.File("Progress.json");
    struct Case {
        const char* Name;
        std::function<void()> Make;
        bool KeptAside;  // Only a file's bytes can be.
    };
    // Opening a pipe for reading normally waits for a writer, and /dev/zero never ends, so a load
    // that treated these as ordinary files would hang. The link to itself cannot be resolved at
    // all.
    const std::vector<Case> cases = {
        {"100 MB",
         [&] {
             std::ofstream(file) << "{\"Version\":1,";
             // Growing the file fills it with zero bytes after the valid beginning, without
             // writing 100 MB from here.
             std::filesystem::resize_file(file, 100u << 20);
         },
         true},
        {"a pipe that nothing writes into", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, false},
        {"a folder", [&] { std::filesystem::create_directory(file); }, false},
        {"an endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); }, false},
        {"a link to itself", [&] { std::filesystem::create_symlink(file.filename(), file); }, false},
    };
    // The cases create their entries directly, and no save has made the folder yet.
    data.Folder.Create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Make();
        log.Errors.clear();
        EXPECT_FALSE(Load());
        EXPECT_EQ(log.ErrorsWith({"Progress.json cannot be read"}), 1);
        const std::filesystem::path side = data.File("Progress.json.unreadable-1");
        EXPECT_EQ(std::filesystem::exists(side), c.KeptAside);
        // The whole file is kept aside, not just the part a reader might have looked at.
        if (c.KeptAside) EXPECT_EQ(std::filesystem::file_size(side), 100u << 20);

        // Removes a folder as well as a file; for a link it removes the link and not its target.
        // Removing a side file that does not exist is no error.
        std::filesystem::remove_all(file);
        std::filesystem::remove(side);
        Save(Sample(7));
        EXPECT_EQ(Load(), Sample(7));
        std::filesystem::remove(file);
    }
}

TEST_F(JsonSaverTest, EmptyBlankAndNullFilesAreNoProgressWithoutAReport) {
    for (const std::string bytes : {"", " \r\n\t", "null", "\xEF\xBB\xBFnull"}) {
        SCOPED_TRACE(bytes);
        data.Write("Progress.json", bytes);
        EXPECT_FALSE(Load());
        EXPECT_TRUE(log.Errors.empty());
        // The file stays where it is and no side file appears, since there is nothing in it to
        // keep.
        EXPECT_EQ(data.Names(), std::vector<std::string>{"Progress.json"});
    }
}

TEST_F(JsonSaverTest, HonoursAByteOrderMark) {
    const std::string text = R"({"Version":1,"CurrentProjectId":3})";
    std::string utf16 = "\xFF\xFE";
    // Little-endian UTF-16: each ASCII character is its own byte followed by a zero, so '{'
    // becomes 7B 00.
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
    // The ids alone are 50000 times 32 characters, 1.6 million bytes. The text has to stay within
    // MaxFileBytes to load.
    progress.Purchases.resize(50000, PurchaseProgress{"a product with a long identifier", 1});
    data.Write("Progress.json", SaveJson::Write(progress));
    EXPECT_EQ(Load(), progress);
}

TEST_F(JsonSaverTest, AWriteThatFailsIsLoggedLeavesTheOldFileWholeAndTheGamePlaysOn) {
    struct Case {
        const char* Name;
        /// Makes the failure happen; returns a reason when this machine cannot show it.
        std::function<std::optional<std::string>(const std::filesystem::path& folder)> Break;
        std::string Problem;  // In the logged line.
        // Undoes Break after the write has failed; null when there is nothing to undo.
        std::function<void(const std::filesystem::path& folder)> Mend;
    };
    // What a Break changes is kept out here so that its Mend, a separate lambda, can restore it.
    std::optional<rlimit> sizeLimit;
    std::optional<Unprivileged> unprivileged;
    const std::vector<Case> cases = {
        {"disk full from the first byte",
         [](const std::filesystem::path& folder) -> std::optional<std::string> {
             // The temporary file opens as the device that is always full.
             std::filesystem::create_symlink("/dev/full", SaveFileWriter::TemporaryFile(folder / "Progress.json"));
             return std::nullopt;
         },
         "cannot write " + data.File("Progress.json.tmp").string() + ": No space left on device", nullptr},
        {"disk full part way through",
         [&](const std::filesystem::path&) -> std::optional<std::string> {
             // The process may write no file past 4 KiB, the same failure a disk gives when it fills up.
             rlimit limit{};
             getrlimit(RLIMIT_FSIZE, &limit);
             sizeLimit = limit;
             // Only the soft limit is lowered. The hard limit stays, so Mend may raise the soft
             // one again.
             const rlimit full{4096, limit.rlim_max};
             // By default this signal ends the process when the limit is hit; ignored, the write
             // fails with an error the writer can report.
             signal(SIGXFSZ, SIG_IGN);
             setrlimit(RLIMIT_FSIZE, &full);
             return std::nullopt;
         },
         "cannot write " + data.File("Progress.json.tmp").string() + ": File too large",
         [&](const std::filesystem::path&) {
             setrlimit(RLIMIT_FSIZE, &*sizeLimit);
             signal(SIGXFSZ, SIG_DFL);
         }},
        {"folder not writable",
         [&](const std::filesystem::path& folder) -> std::optional<std::string> {
             // The folder can still be read and searched, so the old save stays loadable, but no
             // new file can be made in it.
             std::filesystem::permissions(folder, std::filesystem::perms(0555));
             // Root writes anywhere; as root the test acts as an unprivileged user meanwhile.
             unprivileged.emplace();
             // If a file can be made all the same, the failure cannot be shown here, and the case
             // is skipped with this reason.
             if (std::ofstream(folder / "probe")) {
                 std::filesystem::remove(folder / "probe");
                 return "permissions are not enforced for this user";
             }
             return std::nullopt;
         },
         "cannot create " + data.File("Progress.json.tmp").string() + ": Permission denied",
         [&](const std::filesystem::path& folder) {
             // The user is restored first, because only the folder's owner or root may change its
             // permissions.
             unprivileged.reset();
             std::filesystem::permissions(folder, std::filesystem::perms(0755));
         }},
    };
    PlayerProgress big = Sample(2);
    // The ids alone take 2000 times 7 bytes, 14000, so the text is sure to pass the 4096-byte
    // limit.
    big.Purchases.resize(2000, PurchaseProgress{"product", 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Save(Sample(1));
        const std::string old = data.Read("Progress.json");
        log.Errors.clear();
        if (const std::optional<std::string> reason = c.Break(data.Folder.Path())) {
            // A skipped case must be undone too, or its changes would reach the next one.
            if (c.Mend) c.Mend(data.Folder.Path());
            std::printf("Not shown here: %s (%s)\n", c.Name, reason->c_str());
            continue;
        }
        engine::Task<> save = saver.SaveData("Progress", big);
        // The write has to run while things are still broken; mending before the flush could let
        // it succeed.
        SaveFileWriter::Shared().Flush();
        if (c.Mend) c.Mend(data.Folder.Path());
        // The game goes on: frames run, the save's task ends without failing, the old progress still loads.
        Complete(world, std::move(save));
        ASSERT_EQ(log.Errors.size(), 1u);
        EXPECT_EQ(log.ErrorsWith({"Enable to save data due to: ", c.Problem, "the old file is unchanged"}), 1)
            << log.Errors[0];
        EXPECT_EQ(data.Read("Progress.json"), old);
        // The failed write's temporary file is gone too, including the link to the full device.
        EXPECT_EQ(data.Names(), std::vector<std::string>{"Progress.json"});
        EXPECT_EQ(Load(), Sample(1));
        // Nothing is retried; the next save writes the whole text.
        Save(big);
        EXPECT_EQ(Load(), big);
    }

    // A folder that cannot be made, which no user can write into either.
    log.Errors.clear();
    common::testing::ScratchData blocked;
    // The temporary stream closes at the end of this statement, leaving a plain file where the
    // folder should go.
    std::ofstream(blocked.Folder.Path()) << "a file where the folder should be";
    JsonSaver nowhere{blocked.Folder};
    Complete(world, nowhere.SaveData("Progress", big));
    EXPECT_EQ(log.ErrorsWith({"Enable to save data due to: ", "cannot make the folder"}), 1);
    EXPECT_FALSE(Complete(world, nowhere.LoadData<PlayerProgress>("Progress")));
}

TEST_F(JsonSaverTest, AValueWithNoTextIsLoggedAndNotWritten) {
    Save(Sample(1));
    PlayerProgress broken = Sample(1);
    // JSON has no number for NaN, so no text can be made and the earlier save stays in place.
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
    // A load looks at Progress.json only, so the half-written temporary file does not affect it.
    EXPECT_EQ(Load(), Sample(1));
    // The next save must get past the leftover temporary file and leave none behind.
    Save(Sample(2));
    EXPECT_EQ(Load(), Sample(2));
    EXPECT_EQ(data.Names(), std::vector<std::string>{"Progress.json"});

    // A crash before the first save ever finished.
    std::filesystem::remove(data.File("Progress.json"));
    data.Write("Progress.json.tmp", whole.substr(0, 10));
    // A temporary file alone counts as no save at all: nothing is loaded and nothing logged.
    EXPECT_FALSE(Load());
    EXPECT_TRUE(log.Errors.empty());
}

TEST_F(JsonSaverTest, KeepCopyLeavesTheFileAndLogsTheCopy) {
    Save(Sample(1));
    Complete(world, saver.KeepCopy("Progress", "newer", "format version 2 is newer than 1"));
    EXPECT_EQ(data.Read("Progress.json.newer-1"), data.Read("Progress.json"));
    EXPECT_EQ(log.ErrorsWith({"format version 2 is newer than 1", "Progress.json.newer-1"}), 1);
    // There is no Settings.json, so no copy is made and the log stays at its one line.
    Complete(world, saver.KeepCopy("Settings", "newer", "nothing to copy"));
    EXPECT_EQ(log.Errors.size(), 1u);
}

TEST_F(JsonSaverTest, ClearAllDataDeletesTheSaveFilesThatExist) {
    // The folder does not exist yet, and clearing it must still work.
    JsonSaver::ClearAllData(data.Folder);
    data.Write("Settings.json", "{}");
    data.Write("Other.json", "{}");
    engine::Task<> pending = saver.SaveData("Progress", Sample(1));  // Not yet on disk: cleared all the same.
    JsonSaver::ClearAllData(data.Folder);
    // Other.json survives, so clearing goes by the names of the save files and not by the
    // extension.
    EXPECT_EQ(data.Names(), std::vector<std::string>{"Other.json"});
    Complete(world, std::move(pending));
}
