// What the data tests share: a world to resume tasks in, a scratch data folder, and the engine log's lines.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/data/saving/SaveFileWriter.h"
#include "engine/ScratchFolder.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/device/DataFolder.h"
#include "engine/scene/World.h"

namespace common::testing {

/// Collects the engine log's lines while it lives, and keeps them off standard error.
class LogCapture final {
public:
    LogCapture() {
        engine::Log::SetEchoToStandardError(false);
        _id = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Error     ? Errors
             : level == engine::LogLevel::Warning ? Warnings
                                                  : Infos)
                .emplace_back(line);
        });
    }
    ~LogCapture() {
        engine::Log::RemoveListener(_id);
        engine::Log::SetEchoToStandardError(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// How many error lines hold every one of `parts`.
    int ErrorsWith(std::initializer_list<std::string_view> parts) const {
        int count = 0;
        for (const std::string& line : Errors) {
            bool all = true;
            for (std::string_view part : parts) all = all && line.find(part) != std::string::npos;
            count += all;
        }
        return count;
    }

    std::vector<std::string> Errors, Warnings, Infos;

private:
    int _id = 0;
};

template <typename T>
engine::Task<> StoreResult(engine::Task<T> task, std::optional<T>* result) {
    *result = co_await task;
}

/// Runs frames until `task` completes, letting the save writer finish its work before each, and rethrows its failure;
/// fails the test after a few frames, since no operation here needs more than one.
template <typename T>
T Complete(engine::World& world, engine::Task<T> task) {
    std::optional<T> result;
    engine::Task<> runner = StoreResult(std::move(task), &result);
    for (int frame = 0; frame < 5 && !runner.IsCompleted(); ++frame) {
        SaveFileWriter::Shared().Flush();
        world.RunFrame(1.0 / 60);
    }
    EXPECT_TRUE(runner.IsCompleted());
    if (runner.IsFaulted()) std::rethrow_exception(runner.Error());
    return result ? std::move(*result) : T{};
}

inline void Complete(engine::World& world, engine::Task<> task) {
    for (int frame = 0; frame < 5 && !task.IsCompleted(); ++frame) {
        SaveFileWriter::Shared().Flush();
        world.RunFrame(1.0 / 60);
    }
    EXPECT_TRUE(task.IsCompleted());
    if (task.IsFaulted()) std::rethrow_exception(task.Error());
}

/// A data folder below a scratch folder that goes with the test.
struct ScratchData {
    engine::testing::ScratchFolder Scratch;
    engine::DataFolder Folder{Scratch.Path() / "milepost"};

    std::filesystem::path File(std::string_view name) const { return Folder.File(name); }
    std::string Read(std::string_view name) const;
    void Write(std::string_view name, std::string_view bytes) const;
    /// The names in the folder, sorted.
    std::vector<std::string> Names() const;
};

}  // namespace common::testing
