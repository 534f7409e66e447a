// Small text forms that several screens share.
#pragma once

#include <string>

namespace common {

struct CommonExtensions final {
    /// "MM:SS": whole minutes (not wrapped at 60) and whole seconds, each at least two digits; 3725 is "62:05".
    static std::string AsClockTime(float seconds);
};

}  // namespace common
