// The game killed with SIGKILL at random moments while it saves its progress: every restart finds the old or the
// new progress, whole. This program starts a copy of itself that saves as the game does, kills it, and loads the
// file with the game's own loader. CI runs 20 kills; MILEPOST_SAVE_KILLS sets how many (docs/save-format.md).
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <random>
#include <string>
#include <utility>

#include "ChildProcess.h"
#include "common/data/DataTestSupport.h"
#include "common/data/progress/PlayerProgress.h"
#include "common/data/progress/PlayerProgressFactory.h"
#include "common/data/saving/JsonSaver.h"
#include "common/data/saving/SaveJson.h"

namespace {

using common::PlayerProgress;
using common::testing::Complete;

constexpr const char* GameFolderVariable = "MILEPOST_SAVE_KILL_GAME";
constexpr const char* KillsVariable = "MILEPOST_SAVE_KILLS";
constexpr const char* SeedVariable = "MILEPOST_SAVE_KILL_SEED";
constexpr auto Patience = std::chrono::seconds(60);

/// Progress number `n`: its power level, and all through a few hundred kilobytes of purchases, so that a file mixed
/// from two saves could not read as either. Long texts are quick to write out, so the game's thread spends little
/// time on them and a kill most often finds the disk busy.
PlayerProgress Numbered(int n) {
    PlayerProgress progress = common::PlayerProgressFactory::EmptyProgress(1);
    progress.Projects.push_back(common::PlayerProgressFactory::EmptyProject(1));
    progress.Projects[0].UpgradeProgress->PowerLevel = n;
    for (int i = 0; i < 40; ++i)
        progress.Purchases.push_back({fmt::format("{}{}", std::string(8000, char('a' + (n + i) % 26)), n), n});
    return progress;
}

int NumberOf(const PlayerProgress& progress) {
    return progress.Projects.at(0).UpgradeProgress->PowerLevel;
}

void Say(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::_Exit(1);
}

/// What the killed copy runs: it starts as the game does, loading the progress, then starts a save of the next
/// number every frame without waiting for any, as the game's save points do, and never stops by itself. It tells of
/// every save it starts ("started n") and every save it has seen finish ("saved n").
[[noreturn]] void PlayAndSaveUntilKilled(const std::filesystem::path& folder) {
    engine::World world;
    common::JsonSaver saver{engine::DataFolder(folder)};
    const std::optional<PlayerProgress> loaded = Complete(world, saver.LoadData<PlayerProgress>("Progress"));
    int next = loaded ? NumberOf(*loaded) : -1;
    Say(fmt::format("loaded {}", next));
    std::deque<std::pair<int, engine::Task<>>> saves;
    for (;;) {
        ++next;
        Say(fmt::format("started {}", next));
        saves.emplace_back(next, saver.SaveData("Progress", Numbered(next)));
        world.RunFrame(1.0 / 60);
        for (; !saves.empty() && saves.front().second.IsCompleted(); saves.pop_front())
            Say(fmt::format("saved {}", saves.front().first));
    }
}

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

/// The numbers a copy has said it started and saved, highest of each; -1 for none.
struct Told {
    int Started = -1;
    int Saved = -1;

    void Hear(const std::string& line) {
        int n = 0;
        if (std::sscanf(line.c_str(), "started %d", &n) == 1) Started = std::max(Started, n);
        if (std::sscanf(line.c_str(), "saved %d", &n) == 1) Saved = std::max(Saved, n);
    }
};

TEST(SaveKill, AGameKilledWhileSavingRestartsWithTheOldOrTheNewProgress) {
    if (const char* folder = std::getenv(GameFolderVariable)) PlayAndSaveUntilKilled(folder);

    const int kills = FromEnvironment(KillsVariable, 20);
    const int seed = FromEnvironment(SeedVariable, 1);
    RecordProperty("kills", kills);
    RecordProperty("seed", seed);
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));

    engine::testing::ScratchFolder scratch;
    const std::filesystem::path folder = scratch.Path() / "milepost";
    const std::filesystem::path file = folder / "Progress.json";
    const std::filesystem::path temporary = common::SaveFileWriter::TemporaryFile(file);
    engine::World world;
    common::JsonSaver saver{engine::DataFolder(folder)};
    Complete(world, saver.SaveData("Progress", Numbered(0)));
    int onDisk = 0;
    int insideAWrite = 0;  // Kills that left a half-written temporary file behind.

    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {} of {}, seed {}", kill + 1, kills, seed));
        play::ChildProcess game({"/proc/self/exe", "--gtest_filter=SaveKill.*"}, {{GameFolderVariable, folder}},
                                scratch.Path() / "game.log");
        ASSERT_TRUE(game.Started());
        // The restart reads what the last kill left. (The test framework's own lines come first.)
        std::optional<std::string> line;
        while ((line = game.ReadLine(Patience)) && !line->starts_with("loaded")) {
        }
        ASSERT_EQ(line, fmt::format("loaded {}", onDisk)) << game.ErrorText();

        // Some saves in (the first has replaced any temporary file that the last kill left), then a random moment
        // later; every other kill waits for a write to be under way first, so that many land inside one.
        Told told;
        for (int saved = 0, wanted = 1 + int(random() % 3); saved < wanted;) {
            line = game.ReadLine(Patience);
            ASSERT_TRUE(line) << game.ErrorText();
            told.Hear(*line);
            saved += line->starts_with("saved");
        }
        if (kill % 2) {
            for (int look = 0; look < 1000000 && !std::filesystem::exists(temporary); ++look) {
            }
            ::usleep(static_cast<useconds_t>(random() % 500));
        } else {
            ::usleep(static_cast<useconds_t>(random() % 30000));
        }
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Wait(Patience), 128 + SIGKILL);
        for (std::string rest = game.RestOfOutput(Patience); !rest.empty();) {
            const std::size_t end = rest.find('\n');
            told.Hear(rest.substr(0, end));
            rest.erase(0, end == std::string::npos ? rest.size() : end + 1);
        }
        const bool leftATemporary = std::filesystem::exists(temporary);
        insideAWrite += leftATemporary;

        // Never missing, never torn: exactly the text of one save, at least as new as the last it saw finish.
        const std::optional<PlayerProgress> loaded = Complete(world, saver.LoadData<PlayerProgress>("Progress"));
        ASSERT_TRUE(loaded);
        const int number = NumberOf(*loaded);
        EXPECT_GE(number, std::max(told.Saved, onDisk));
        EXPECT_LE(number, told.Started);
        EXPECT_EQ(*loaded, Numbered(number));
        std::ifstream stream(file, std::ios::binary);
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(stream), {}) ==
                    common::SaveJson::Write(Numbered(number)));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), leftATemporary ? 2 : 1)
            << "nothing but the file and at most its temporary";
        onDisk = number;
    }
    RecordProperty("inside_a_write", insideAWrite);
    if (!HasFailure())
        std::printf("%d kills, %d of them inside a write: every restart found one whole save\n", kills, insideAWrite);
    EXPECT_GT(insideAWrite, 0) << "no kill landed inside a write, so nothing was shown";
}

}  // namespace
