// The local stand-in for the analytics service: each event becomes one JSON line in analytics.jsonl.
#pragma once

#include <cstdint>
#include <filesystem>

#include "common/platform/analytics/IAnalyticsService.h"
#include "engine/device/DataFolder.h"
#include "engine/inject/Deps.h"

namespace common {

/// Appends `{"event":NAME,"params":{...}}` with the parameters in their order, one line per event, to
/// `analytics.jsonl` in the data folder. A line that would take the file past `MaxFileBytes` first moves it to
/// `analytics.jsonl.1`, replacing the one before. A file that cannot be written drops the event; the first such
/// failure of a run is a warning in the log. Each event is written and closed at once, so a crash loses none.
class LocalAnalyticsService final : public IAnalyticsService {
public:
    using Inject = engine::Deps<engine::DataFolder>;
    using Interfaces = engine::Implements<IAnalyticsService>;

    static constexpr std::string_view FileName = "analytics.jsonl";
    static constexpr std::uintmax_t MaxFileBytes = 1u << 20;

    explicit LocalAnalyticsService(engine::DataFolder folder, std::uintmax_t maxFileBytes = MaxFileBytes);

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

    std::filesystem::path FilePath() const { return _folder.File(FileName); }
    /// Where the file goes when it is full.
    std::filesystem::path RotatedPath() const;

private:
    engine::DataFolder _folder;
    std::uintmax_t _maxFileBytes;
    bool _warned = false;
};

}  // namespace common
