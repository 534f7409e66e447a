// The remote-configuration service as the game sees it: check its dependencies, fetch, activate, read by key.
#pragma once

#include <boost/describe/enum.hpp>

#include <chrono>
#include <string>
#include <string_view>

#include "engine/async/Task.h"

namespace common {

/// What the service needs on the device besides itself.
enum class ServiceDependencyStatus { Available, Missing, Outdated, Disabled, Other };
BOOST_DESCRIBE_ENUM(ServiceDependencyStatus, Available, Missing, Outdated, Disabled, Other)

/// Values fetched become readable only once activated. A key the remote side does not define reads as the empty
/// text and as false. The tasks may fail; main thread only.
class IRemoteConfigSource {
public:
    virtual ~IRemoteConfigSource() = default;

    /// Checks, and where it can repairs, what the service depends on.
    virtual engine::Task<ServiceDependencyStatus> CheckAndFixDependencies() = 0;
    /// Fetches the values, taking cached ones only when younger than `cacheAge`.
    virtual engine::Task<> Fetch(std::chrono::hours cacheAge) = 0;
    /// Makes the fetched values the active ones; true when they differed from those active before.
    virtual engine::Task<bool> Activate() = 0;

    virtual std::string GetString(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
};

}  // namespace common
