// The playtime marks that analytics reports, and the preference keys that hold the minutes played.
#pragma once

#include <array>
#include <string_view>

namespace common {

struct AnalyticsConstants {
    /// Minutes, in the order they are reported.
    static constexpr std::array<float, 14> MinutesTimeKeys = {0.5f, 1, 2, 3, 5, 10, 15, 20, 30, 40, 60, 80, 100, 120};
    /// Minutes between marks once the list is used up.
    static constexpr float AdditionalMinuteTimeKeyOnOverflow = 20;
    /// The total minutes over all runs; the blanks around the bar belong to the keys.
    static constexpr std::string_view PlaytimeKey = "analytics | playtime_minutes";
    /// The minutes of the current run.
    static constexpr std::string_view SessionKey = "analytics | sessiontime_minutes";
};

}  // namespace common
