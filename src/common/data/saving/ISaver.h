// Keeps a record as a JSON file named by a short key, and reads it back.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/data/saving/SaveJson.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"

namespace common {

/// Nothing here fails its caller: problems are logged and a load then gives nothing, so that the game makes its
/// defaults. The records are written in the save format (SaveJson, docs/save-format.md).
class ISaver {
public:
    virtual ~ISaver() = default;

    /// Turns `data` into text now, so that later changes to it do not reach this save, and writes it under the key.
    /// Callers start it and do not wait for it; the task completes once the file is written, or has failed (logged).
    template <typename T>
    engine::Task<> SaveData(std::string relativePath, const T& data) {
        std::string text;
        try {
            text = SaveJson::Write(data);
        } catch (const std::exception& failure) {
            // A NaN or an infinity has no JSON text; the file keeps its last good text.
            ReportUnsaved(relativePath, failure.what());
            return Nothing();
        }
        return SaveText(std::move(relativePath), std::move(text));
    }

    /// The record in the key's file, or nothing when there is no file or it cannot be read.
    template <typename T>
    engine::Task<std::optional<T>> LoadData(std::string relativePath) {
        struct Result {
            std::optional<T> Value;
            SaveJson::ReadNotes Notes;
        };
        // Filled on the saver's own thread, read here only once the task resumes.
        auto result = std::make_shared<Result>();
        co_await LoadText(relativePath, [result](std::string_view text, std::string_view source) {
            result->Value = SaveJson::Read<T>(text, source, result->Notes);
        });
        if (!result->Notes.FilledIn.empty() && result->Value) ReportFilledIn(relativePath, result->Notes.FilledIn);
        co_return std::move(result->Value);
    }

    /// Reads the key's file and hands its text, without byte-order mark, to `parse`, which may run on another thread
    /// and throws when the text is unreadable. Not called for a missing, empty or blank file.
    virtual engine::Task<> LoadText(std::string relativePath,
                                    std::function<void(std::string_view text, std::string_view source)> parse) = 0;
    /// Writes `text` as the key's whole file.
    virtual engine::Task<> SaveText(std::string relativePath, std::string text) = 0;
    /// Keeps a copy of the key's file beside it as "<file>.<tag>-<n>" and logs an error naming it and `reason`, before
    /// any save started later replaces the file. Nothing happens when there is no file.
    virtual engine::Task<> KeepCopy(std::string relativePath, std::string tag, std::string reason) = 0;

protected:
    /// Logs a save that could not start.
    virtual void ReportUnsaved(std::string_view relativePath, std::string_view problem) = 0;

private:
    static engine::Task<> Nothing() { co_return; }
    static void ReportFilledIn(std::string_view relativePath, const std::vector<std::string>& paths) {
        std::string list;
        for (std::size_t i = 0; i < paths.size() && i < 8; ++i) list += (i ? ", " : "") + paths[i];
        if (paths.size() > 8) list += ", ...";
        engine::Log::Warning("{}.json: {} missing or null list members and entries were read as empty or dropped: {}",
                             relativePath, paths.size(), list);
    }
};

}  // namespace common
