/*
 * Builds each event as one line of JSON in memory, then opens, appends to and closes the file
 * within the same call, so no stream is held between events. The size check comes before the open,
 * because it may move the full file away and let the append start a new one. Failures of the file
 * work end in one catch block, so they never reach the caller.
 */
#include "common/platform/analytics/LocalAnalyticsService.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace common {

LocalAnalyticsService::LocalAnalyticsService(engine::DataFolder folder, std::uintmax_t maxFileBytes)
    : _folder(std::move(folder)), _maxFileBytes(maxFileBytes) {}

std::filesystem::path LocalAnalyticsService::RotatedPath() const {
    // Appending with += extends the file name itself; /= would make ".1" an entry inside a
    // directory.
    std::filesystem::path rotated = FilePath();
    rotated += ".1";
    return rotated;
}

void LocalAnalyticsService::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A repeated name keeps its first position but takes the last value.
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.Name] = value; }, parameter.Value);
    nlohmann::ordered_json line;
    line["event"] = name;
    line["params"] = std::move(params);
    // Texts from the game may hold bad UTF-8; they are replaced rather than lose the event.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

    std::error_code error;
    const std::filesystem::path file = FilePath();
    try {
        _folder.Create();
        const std::uintmax_t size = std::filesystem::exists(file, error) ? std::filesystem::file_size(file, error) : 0;
        // Landing exactly on the limit still fits: with a limit of 100 and 90 bytes on disk, a
        // 10-byte line is appended and an 11-byte one rotates first. An empty file never rotates,
        // so a line longer than the limit is still written. If the size cannot be read, rotation
        // is skipped and the append is tried anyway.
        if (!error && size > 0 && size + text.size() > _maxFileBytes) std::filesystem::rename(file, RotatedPath());
        std::ofstream out(file, std::ios::binary | std::ios::app);
        out << text;
        out.close();
        // Tested after the close, because buffered text may fail only when flushed; a failed open
        // shows here too.
        if (!out) throw std::runtime_error("the write failed");
    } catch (const std::exception& failure) {
        if (!_warned) engine::Log::Warning("Analytics: cannot write {}: {}", file.string(), failure.what());
        _warned = true;
    }
}

}  // namespace common
