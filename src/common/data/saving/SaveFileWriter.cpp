/*
 * Runs file jobs one at a time on a single background thread. Write and Run go through Enqueue,
 * which adds a job or renews a waiting write; Loop takes jobs from the front, performs them
 * without holding the lock and then marks their tickets done. One mutex guards the queue, the two
 * flags and the posted messages.
 */
#include "common/data/saving/SaveFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace common {
namespace {

// The error number is passed by value, so building the message cannot change it through errno.
[[noreturn]] void Fail(int error, std::string_view step, const std::filesystem::path& file) {
    throw std::system_error(error, std::generic_category(), std::string(step) + " " + file.string());
}

// Closes on every path out, so that a failed write leaves no descriptor behind.
class FileDescriptor final {
public:
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    ~FileDescriptor() {
        // Negative means that open failed or that Close has already given the descriptor up, so it
        // is not closed twice.
        if (_descriptor >= 0) ::close(_descriptor);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return _descriptor; }
    /// A close can report a write that failed late (a full disk on some file systems), so its result counts.
    int Close() { return ::close(std::exchange(_descriptor, -1)); }

private:
    int _descriptor;
};

}  // namespace

SaveFileWriter::~SaveFileWriter() {
    {
        std::lock_guard lock(_mutex);
        // Set under the lock, so the thread cannot check the flag, miss the change and then sleep
        // through the wake-up. Loop leaves only on an empty queue, so the join waits for the
        // remaining jobs.
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

SaveFileWriter& SaveFileWriter::Shared() {
    // Destroyed at the end of the process, after finishing what is queued, in case the game did not flush.
    static SaveFileWriter writer;
    return writer;
}

std::shared_ptr<const SaveFileWriter::Ticket> SaveFileWriter::Write(std::filesystem::path file, std::string text,
                                                                    std::function<void(const std::string&)> onFailure) {
    Job job;
    job.File = std::move(file);
    job.IsWrite = true;
    job.Text = std::move(text);
    job.OnFailure = std::move(onFailure);
    return Enqueue(std::move(job));
}

std::shared_ptr<const SaveFileWriter::Ticket> SaveFileWriter::Run(std::filesystem::path file,
                                                                  std::function<void()> work) {
    Job job;
    job.File = std::move(file);
    job.Work = std::move(work);
    return Enqueue(std::move(job));
}

std::shared_ptr<const SaveFileWriter::Ticket> SaveFileWriter::Enqueue(Job job) {
    std::lock_guard lock(_mutex);
    if (job.IsWrite) {
        // Only the newest job of this file may be replaced: a read queued after a write must still see that write.
        for (auto queued = _queue.rbegin(); queued != _queue.rend(); ++queued) {
            if (queued->File != job.File) continue;
            // With a write, a read and then a new write of one file, the walk from the back meets
            // the read first and stops, so the new write is added behind it.
            if (!queued->IsWrite) break;
            // The waiting job keeps its place and its ticket, which both callers now share. Only
            // the newer failure callback is kept, so a failure is reported once.
            queued->Text = std::move(job.Text);
            queued->OnFailure = std::move(job.OnFailure);
            return queued->Done;
        }
    }
    job.Done = std::make_shared<Ticket>();
    auto ticket = job.Done;
    _queue.push_back(std::move(job));
    if (!_thread.joinable()) _thread = std::thread([this] { Loop(); });
    _wake.notify_one();
    return ticket;
}

void SaveFileWriter::Loop() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty()) return;  // Stopping, with nothing left to do.
        Job job = std::move(_queue.front());
        _queue.pop_front();
        // Set before the lock is released; otherwise Flush could see an empty queue while this job
        // is still being written.
        _busy = true;
        lock.unlock();
        Perform(job);
        // Stored after the work with release order, so whoever sees Done() as true also sees what
        // the job wrote, such as a loaded record.
        job.Done->_done.store(true, std::memory_order_release);
        lock.lock();
        _busy = false;
        _idle.notify_all();
    }
}

void SaveFileWriter::Perform(Job& job) {
    if (!job.IsWrite) {
        // Not guarded: an exception from here would leave the thread's function and end the
        // process.
        job.Work();
        return;
    }
    try {
        WriteWhole(job.File, job.Text);
    } catch (const std::exception& failure) {
        if (job.OnFailure) job.OnFailure(failure.what());
    }
}

// Jobs queued by others during the wait are waited for too. Calling it from a job would never
// return, since that job keeps _busy set.
void SaveFileWriter::Flush() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
}

void SaveFileWriter::Post(std::function<void()> message) {
    std::lock_guard lock(_mutex);
    _posted.push_back(std::move(message));
}

void SaveFileWriter::RunPosted() {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(_mutex);
        // Swapped out so that the messages run without the lock; a message may then call Post
        // itself, and what it posts waits for the next RunPosted.
        posted.swap(_posted);
    }
    for (auto& message : posted) message();
}

std::filesystem::path SaveFileWriter::TemporaryFile(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

// With "a.json.bad-1" present, the tag "bad" gives "a.json.bad-2". A dangling link counts as
// taken, so earlier copies are not overwritten.
std::filesystem::path SaveFileWriter::FreeSideName(const std::filesystem::path& file, std::string_view tag) {
    for (int n = 1;; ++n) {
        std::filesystem::path side = file;
        side += "." + std::string(tag) + "-" + std::to_string(n);
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(side, error))) return side;
    }
}

void SaveFileWriter::WriteWhole(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) Fail(folderError.value(), "cannot make the folder", folder);

    const std::filesystem::path temporary = TemporaryFile(file);
    try {
        FileDescriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (out.Get() < 0) Fail(errno, "cannot create", temporary);
        for (std::size_t written = 0; written < text.size();) {
            const ssize_t count = ::write(out.Get(), text.data() + written, text.size() - written);
            // A signal may interrupt the call before anything is written, so that case is tried
            // again. A short write is no error: the loop goes on from the bytes already written.
            if (count < 0) {
                if (errno == EINTR) continue;
                Fail(errno, "cannot write", temporary);
            }
            written += static_cast<std::size_t>(count);
        }
        // Must come before the rename, or a crash could leave the new name pointing at text that
        // never reached the disk.
        if (::fsync(out.Get()) != 0) Fail(errno, "cannot flush", temporary);
        if (out.Close() != 0) Fail(errno, "cannot close", temporary);
        if (::rename(temporary.c_str(), file.c_str()) != 0) Fail(errno, "cannot replace", file);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The rename is only lasting once the folder's entry is on the disk too. The file already holds the new text
    // here, so a failure now is reported but changes nothing.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0) Fail(errno, "cannot open the folder", folder);
    // Some file systems cannot flush a folder and answer EINVAL; that is accepted, not reported as
    // a failed save.
    if (::fsync(directory.Get()) != 0 && errno != EINVAL) Fail(errno, "cannot flush the folder", folder);
}

}  // namespace common
