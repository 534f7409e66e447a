// Reads the newest released version and the forced-update flags from remote configuration at start-up.
#pragma once

#include <optional>
#include <string_view>

#include "common/platform/remote/IRemoteConfigSource.h"
#include "common/platform/remote/RemoteConfig.h"
#include "engine/async/Task.h"
#include "engine/inject/Deps.h"

namespace engine {
class Platform;
}

namespace common {

/// Config is set at most once, by Initialize; offline or after any failure it stays empty.
class RemoteConfigService final {
public:
    using Inject = engine::Deps<IRemoteConfigSource&, engine::Platform&>;

    static constexpr std::string_view VersionAndroidKey = "actual_version_android";
    static constexpr std::string_view VersionIOSKey = "actual_version_ios";
    static constexpr std::string_view HardUpdateAndroidKey = "hard_update_android";
    static constexpr std::string_view HardUpdateIOSKey = "hard_update_ios";

    RemoteConfigService(IRemoteConfigSource& source, engine::Platform& platform);

    /// Checks the service's dependencies, and when online fetches (never from the cache), activates and reads the
    /// four keys. Always completes without error; failures are dropped quietly.
    engine::Task<> Initialize();

    const std::optional<RemoteConfig>& Config() const { return _config; }

private:
    IRemoteConfigSource* _source;
    engine::Platform* _platform;
    std::optional<RemoteConfig> _config;
};

}  // namespace common
