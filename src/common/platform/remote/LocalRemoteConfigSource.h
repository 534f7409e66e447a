// The local stand-in for remote configuration: remote_config.json in the data folder, a flat object, when there is one.
#pragma once

#include <map>
#include <string>

#include "common/platform/remote/IRemoteConfigSource.h"
#include "engine/device/DataFolder.h"
#include "engine/inject/Deps.h"

namespace common {

/// Fetch reads the file: no file gives no values; a file that is not one flat JSON object (texts, numbers, booleans)
/// fails the fetch with an error naming the file. A text reads as a bool when it is "true" or "1" in any case, a
/// number when it is not 0; a bool or number reads as its JSON text.
class LocalRemoteConfigSource final : public IRemoteConfigSource {
public:
    using Inject = engine::Deps<engine::DataFolder>;
    using Interfaces = engine::Implements<IRemoteConfigSource>;

    static constexpr std::string_view FileName = "remote_config.json";

    explicit LocalRemoteConfigSource(engine::DataFolder folder) : _folder(std::move(folder)) {}

    engine::Task<ServiceDependencyStatus> CheckAndFixDependencies() override;
    engine::Task<> Fetch(std::chrono::hours cacheAge) override;
    engine::Task<bool> Activate() override;
    std::string GetString(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;

private:
    struct Value {
        std::string Text;
        bool Truth = false;
        bool operator==(const Value&) const = default;
    };
    using Values = std::map<std::string, Value, std::less<>>;

    engine::DataFolder _folder;
    Values _fetched;
    Values _active;
};

}  // namespace common
