// The one thread that touches the save files, so that no frame waits for the disk and a process killed at any moment
// leaves each file whole.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace common {

/// Work is queued per file and done in the order it was asked for; work on different files may interleave. A write
/// replaces the file whole: the text goes to `<file>.tmp` in the same folder, which is flushed to the disk, renamed
/// over the file, and then the folder itself is flushed, so that after a crash the file holds the old text or the new
/// one, never a mix, and a leftover `.tmp` is ignored by readers and overwritten by the next write. A write queued
/// while an older write of the same file is still waiting takes that one's place: only the newest text is written.
///
/// The thread never logs. Work hands messages to the game's thread with Post; the game's thread runs them with
/// RunPosted (the saver does so after each of its operations and at Flush). Shared() is the instance for the whole
/// process, so every saver orders its writes with every other; tests may make their own.
class SaveFileWriter final {
public:
    /// Completion of one queued job, readable from any thread.
    class Ticket final {
    public:
        bool Done() const { return _done.load(std::memory_order_acquire); }

    private:
        friend class SaveFileWriter;
        std::atomic<bool> _done = false;
    };

    SaveFileWriter() = default;
    /// Finishes the queued work first.
    ~SaveFileWriter();
    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;

    static SaveFileWriter& Shared();

    /// Queues a whole-file write of `text`; `onFailure` runs on the writer's thread with what went wrong (the file is
    /// then as it was). A superseded write's ticket completes with the write that replaced it.
    std::shared_ptr<const Ticket> Write(std::filesystem::path file, std::string text,
                                        std::function<void(const std::string& problem)> onFailure);
    /// Queues other work on `file` (a read, a copy), after what is already queued for it. `work` must not throw.
    std::shared_ptr<const Ticket> Run(std::filesystem::path file, std::function<void()> work);

    /// Blocks until everything queued so far is done. For the end of the run, and for tests and tools.
    void Flush();

    /// Any thread: `message` runs on the game's thread at its next RunPosted.
    void Post(std::function<void()> message);
    /// The game's thread only.
    void RunPosted();

    /// Replaces `file` whole, as described above; throws std::system_error naming the step and the file.
    static void WriteWhole(const std::filesystem::path& file, std::string_view text);
    /// The temporary file that WriteWhole writes beside `file`.
    static std::filesystem::path TemporaryFile(const std::filesystem::path& file);
    /// `<file>.<tag>-<n>` with the smallest n from 1 that names no file yet.
    static std::filesystem::path FreeSideName(const std::filesystem::path& file, std::string_view tag);

private:
    struct Job {
        std::filesystem::path File;
        bool IsWrite = false;
        std::string Text;
        std::function<void(const std::string&)> OnFailure;
        std::function<void()> Work;
        std::shared_ptr<Ticket> Done;
    };

    std::shared_ptr<const Ticket> Enqueue(Job job);
    void Loop();
    static void Perform(Job& job);

    std::mutex _mutex;
    std::condition_variable _wake;  // Work was queued, or the writer should stop.
    std::condition_variable _idle;  // A job finished.
    std::deque<Job> _queue;
    bool _busy = false;
    bool _stopping = false;
    std::vector<std::function<void()>> _posted;
    std::thread _thread;  // Started with the first job.
};

}  // namespace common
