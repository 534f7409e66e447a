/*
 * Formats a number of seconds as clock text, cutting fractions toward zero, so 59.9 gives "00:59"
 * and not "01:00".
 */
#include "common/extensions/CommonExtensions.h"

#include <fmt/format.h>

#include <cmath>

namespace common {

std::string CommonExtensions::AsClockTime(float seconds) {
    const auto minutes = static_cast<long long>(std::trunc(seconds / 60.0f));
    const auto rest = static_cast<long long>(std::trunc(std::fmod(seconds, 60.0f)));
    return fmt::format("{:02}:{:02}", minutes, rest);
}

}  // namespace common
