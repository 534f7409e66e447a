/*
 * Tests the background writer: the order of its jobs, the messages it posts back, and that a
 * killed process leaves a whole text in the target file. The first test blocks the queue with a
 * promise so that later jobs pile up behind it. The last one starts this same program again as a
 * child, which writes without end and reports each finished write through a pipe, until the parent
 * kills it and reads the file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <future>
#include <random>

#include "common/data/DataTestSupport.h"
#include "common/data/saving/SaveFileWriter.h"

extern char** environ;

using common::SaveFileWriter;

namespace {

// Its value is the path of the file the child writes.
constexpr const char* CrashChildVariable = "MILEPOST_SAVE_CRASH_CHILD";

// Two texts large enough that a kill lands inside a write more often than between two.
std::string CrashText(int which) {
    // 1048576 equal characters, so a shortened or mixed text equals neither of the two.
    return std::string(1 << 20, which ? 'B' : 'A');
}

// When the crash test starts this program again, the copy writes the two texts in turn until it is killed, telling
// the test of each finished write with one byte on its standard output. It never reaches the tests.
[[maybe_unused]] const bool crashChild = [] {
    // This runs while globals are initialised, before main. A normal run finds no variable and
    // goes on to the tests.
    const char* file = std::getenv(CrashChildVariable);
    if (!file) return false;
    const std::string texts[2] = {CrashText(0), CrashText(1)};
    for (int n = 0;; ++n) {
        SaveFileWriter::WriteWhole(file, texts[n % 2]);
        if (::write(STDOUT_FILENO, "w", 1) != 1) std::_Exit(1);
    }
}();

// A file that cannot be opened reads as empty.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace

TEST(SaveFileWriter, ANewerWriteTakesTheQueuedOnesPlaceButNotAcrossARead) {
    engine::testing::ScratchFolder scratch;
    const auto file = scratch.Path() / "Progress.json";
    SaveFileWriter writer;
    std::promise<void> open;
    writer.Run(scratch.Path() / "other", [gate = open.get_future().share()] { gate.wait(); });

    std::vector<std::string> seen;
    std::vector<std::string> failures;
    const auto onFailure = [&](const std::string& problem) { failures.push_back(problem); };
    // "second" replaces the waiting "first", but "fourth" may replace only "third": the read
    // queued between them must still see "second".
    auto first = writer.Write(file, "first", onFailure);
    auto second = writer.Write(file, "second", onFailure);
    writer.Run(file, [&] { seen.push_back(ReadFile(file)); });
    writer.Write(file, "third", onFailure);
    writer.Write(file, "fourth", onFailure);
    writer.Run(file, [&] { seen.push_back(ReadFile(file)); });
    EXPECT_FALSE(first->Done());

    open.set_value();
    writer.Flush();
    EXPECT_EQ(seen, (std::vector<std::string>{"second", "fourth"}));
    // The replaced write counts as done as well, so whoever waits for it is not left waiting.
    EXPECT_TRUE(first->Done() && second->Done());
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(std::filesystem::exists(SaveFileWriter::TemporaryFile(file)));
}

TEST(SaveFileWriter, PostedMessagesRunOnTheGamesThreadInOrder) {
    SaveFileWriter writer;
    std::vector<int> order;
    writer.Run("a", [&] { writer.Post([&] { order.push_back(1); }); });
    writer.Run("b", [&] { writer.Post([&] { order.push_back(2); }); });
    writer.Flush();
    // Flush waits for the jobs but does not run what they posted; that happens only in RunPosted.
    EXPECT_TRUE(order.empty());
    writer.RunPosted();
    // The second call finds nothing left and must not repeat a message.
    writer.RunPosted();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(SaveFileWriter, AKillAtAnyMomentOfAWriteLeavesOneWholeText) {
    engine::testing::ScratchFolder scratch;
    const auto file = scratch.Path() / "Progress.json";
    const std::string texts[2] = {CrashText(0), CrashText(1)};
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    environment.push_back(std::string(CrashChildVariable) + "=" + file.string());
    std::vector<char*> envp;
    // The pointers lead into the strings, so they are taken only after the list has stopped
    // growing.
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    char program[] = "/proc/self/exe";
    char* argv[] = {program, nullptr};

    // The fixed seed repeats the same choices in each run, though the exact moment of the kill
    // still varies.
    std::mt19937 random(20240611);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, program, &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);

        // Let it finish a few writes, then kill it somewhere inside the next one.
        const int writes = 1 + int(random() % 4);
        char mark;
        // The parent has closed its own writing end, so if the child dies early the read returns 0
        // and the test fails instead of hanging.
        for (int n = 0; n < writes; ++n) ASSERT_EQ(::read(pipeEnds[0], &mark, 1), 1);
        // The volatile counter keeps the compiler from removing the empty loop, which serves as a
        // random delay.
        for (volatile unsigned spin = 0, end = random() % 2000000; spin < end; spin = spin + 1) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeEnds[0]);

        // The child has been waited for, so nothing writes any more. The scratch folder is kept
        // between rounds, so the next child meets whatever this one left.
        const std::string text = ReadFile(file);
        EXPECT_TRUE(text == texts[0] || text == texts[1]) << "the file holds " << text.size() << " bytes";
    }
}
