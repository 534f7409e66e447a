// The install-attribution service as the game sees it: report that a session started.
#pragma once

#include <string_view>

namespace common {

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    /// Connects the client of the application key `sdkKey`, which reports a session start.
    virtual void Connect(std::string_view sdkKey) = 0;
};

}  // namespace common
