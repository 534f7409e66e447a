/*
 * Checks that Preferences keeps values in a SQLite file, writes them on a flush or on closing, and
 * replaces a damaged file. Each test works in its own scratch folder and uses scopes to close one
 * Preferences before another opens the same folder, since the destructor also writes. The last
 * test covers how DataFolder picks and creates its path.
 */
#include "engine/device/Preferences.h"

#include <gtest/gtest.h>

#include "engine/ScratchFolder.h"
#include "engine/core/Log.h"
#include "engine/device/DataFolder.h"

namespace {

using engine::Preferences;
using engine::testing::ScratchFolder;

// Reads raw bytes, without newline translation. A file that cannot be opened gives an empty
// string, so the comparisons below also work when no write-ahead log exists.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Errors written to the log while it lives.
class LoggedErrors {
public:
    // The errors here are expected, so they are kept off the console. The listener captures this
    // object's address, so the destructor must remove it before Lines goes away.
    LoggedErrors() {
        engine::Log::SetEchoToStandardError(false);
        _id = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) Lines.emplace_back(line);
        });
    }
    ~LoggedErrors() {
        engine::Log::RemoveListener(_id);
        engine::Log::SetEchoToStandardError(true);
    }
    std::vector<std::string> Lines;

private:
    int _id;
};

TEST(Preferences, SettingTouchesNoDiskUntilFlushAndFlushedValuesSurviveReopening) {
    const ScratchFolder folder;
    {
        Preferences prefs(folder.Path());
        ASSERT_TRUE(prefs.OnDisk());
        // Nine thousand million does not fit 32 bits, so this also checks that integers are stored
        // at 64 bits.
        prefs.SetInt("Coins", 9'000'000'000);
        prefs.SetFloat("Volume", 0.65f);
        prefs.SetString("Name", "Zoë");
        EXPECT_EQ(prefs.GetInt("Coins"), 9'000'000'000);

        // SQLite may put new data in the write-ahead log before the main file, so both are
        // compared.
        const auto fileBefore = ReadFile(prefs.FilePath());
        const auto walBefore = ReadFile(folder.Path() / "prefs.sqlite-wal");
        {
            // The second reader sees only what is on disk. Its scope closes it before the files
            // are read again, so opening and closing it must not change them either.
            const Preferences reader(folder.Path());
            EXPECT_FALSE(reader.HasKey("Coins"));
        }
        EXPECT_EQ(ReadFile(prefs.FilePath()), fileBefore);
        EXPECT_EQ(ReadFile(folder.Path() / "prefs.sqlite-wal"), walBefore);

        ASSERT_TRUE(prefs.Flush());
        const Preferences reader(folder.Path());
        EXPECT_EQ(reader.GetInt("Coins"), 9'000'000'000);
        prefs.SetInt("Unflushed", 1);  // Written when `prefs` closes.
    }
    const Preferences prefs(folder.Path());
    EXPECT_EQ(prefs.GetInt("Coins"), 9'000'000'000);
    EXPECT_EQ(prefs.GetFloat("Volume"), 0.65f);
    EXPECT_EQ(prefs.GetString("Name"), "Zoë");
    EXPECT_EQ(prefs.GetInt("Unflushed"), 1);
    // Another kind of value, or no value, gives the default.
    EXPECT_EQ(prefs.GetInt("Name", -1), -1);
    EXPECT_EQ(prefs.GetString("Coins", "none"), "none");
    EXPECT_EQ(prefs.GetFloat("Missing", 2.5f), 2.5f);
}

TEST(Preferences, DeletionsPersist) {
    const ScratchFolder folder;
    {
        Preferences prefs(folder.Path());
        for (const char* key : {"A", "B", "C"}) prefs.SetInt(key, 1);
        prefs.Flush();
        // The key was already flushed, so the deletion itself has to reach the disk.
        prefs.DeleteKey("A");
        prefs.Flush();
    }
    {
        Preferences prefs(folder.Path());
        EXPECT_FALSE(prefs.HasKey("A"));
        EXPECT_TRUE(prefs.HasKey("B"));
        // The order matters: a value set after DeleteAll must survive it when both are written
        // together on closing.
        prefs.DeleteAll();
        prefs.SetString("D", "kept");
        EXPECT_FALSE(prefs.HasKey("C"));
    }
    const Preferences prefs(folder.Path());
    EXPECT_FALSE(prefs.HasKey("B"));
    EXPECT_FALSE(prefs.HasKey("C"));
    EXPECT_EQ(prefs.GetString("D"), "kept");
}

// Damage in the header, and damage in the pages behind an intact header.
std::string Garbage(const std::string&) {
    return std::string(4096, 'x');
}
std::string BrokenPages(const std::string& file) {
    std::string broken = file;
    // Starting at 4096 leaves the SQLite header untouched, so the damage lies only in later
    // content.
    for (std::size_t i = 4096; i < broken.size(); i += 7) broken[i] = static_cast<char>(0xA5);
    return broken;
}

TEST(Preferences, ADamagedFileIsSetAsideWithALoggedError) {
    for (const auto damage : {Garbage, BrokenPages}) {
        const ScratchFolder folder;
        {
            Preferences prefs(folder.Path());
            // 300 values of 40 characters push the file well past 4096 bytes; a smaller file would
            // leave BrokenPages nothing to change.
            for (int i = 0; i < 300; ++i) prefs.SetString("Key" + std::to_string(i), std::string(40, 'v'));
        }
        const std::filesystem::path file = folder.Path() / Preferences::FileName;
        const std::string damaged = damage(ReadFile(file));
        // The temporary stream closes at the end of this statement, so the damaged bytes are on
        // file before Preferences opens it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;

        // Must be listening before the damaged file is opened, as the error is logged during that
        // opening.
        const LoggedErrors errors;
        {
            Preferences prefs(folder.Path());
            EXPECT_TRUE(prefs.OnDisk());
            EXPECT_FALSE(prefs.HasKey("Key1"));
            prefs.SetInt("Fresh", 7);
        }
        ASSERT_EQ(errors.Lines.size(), 1u);
        EXPECT_NE(errors.Lines[0].find("damaged"), std::string::npos) << errors.Lines[0];
        EXPECT_NE(errors.Lines[0].find("prefs.sqlite.damaged-1"), std::string::npos) << errors.Lines[0];
        // The old file is kept byte for byte under its new name.
        EXPECT_EQ(ReadFile(folder.Path() / "prefs.sqlite.damaged-1"), damaged);
        EXPECT_EQ(Preferences(folder.Path()).GetInt("Fresh"), 7);
        // Opening the replacement again adds no second error.
        EXPECT_EQ(errors.Lines.size(), 1u);
    }
}

TEST(DataFolder, FollowsXdgDataHomeElseHome) {
    using engine::DataFolder;
    EXPECT_EQ(DataFolder::ForEnvironment("/data", "/home/p").Path(), "/data/milepost");
    EXPECT_EQ(DataFolder::ForEnvironment(nullptr, "/home/p").Path(), "/home/p/.local/share/milepost");
    // A relative XDG_DATA_HOME is ignored, as if it were not set.
    EXPECT_EQ(DataFolder::ForEnvironment("relative", "/home/p").Path(), "/home/p/.local/share/milepost");

    const ScratchFolder scratch;
    const DataFolder folder(scratch.Path() / "a/b");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Create().Path()));
    EXPECT_EQ(folder.File("Progress.json"), scratch.Path() / "a/b/Progress.json");
}

}  // namespace
