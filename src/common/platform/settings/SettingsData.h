// The player's settings as saved in "Settings.json": vibration, speed unit and the two volumes.
#pragma once

#include <boost/describe/class.hpp>

namespace common {

struct SettingsData {
    bool IsVibrationEnabled = false;
    bool IsKMPHEnabled = true;
    float SoundVolume = 0.65f;  ///< 0 to 1.
    float MusicVolume = 1.0f;   ///< 0 to 1.

    bool operator==(const SettingsData&) const = default;
};
BOOST_DESCRIBE_STRUCT(SettingsData, (), (IsVibrationEnabled, IsKMPHEnabled, SoundVolume, MusicVolume))

}  // namespace common
