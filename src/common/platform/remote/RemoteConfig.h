// The values read from remote configuration at start-up: the newest released version and the forced-update flags.
#pragma once

#include <string>

namespace common {

struct RemoteConfig {
    std::string ActualVersionAndroid;
    std::string ActualVersionIOS;
    bool IsHardUpdateAndroid = false;
    bool IsHardUpdateIOS = false;

    bool operator==(const RemoteConfig&) const = default;
};

}  // namespace common
