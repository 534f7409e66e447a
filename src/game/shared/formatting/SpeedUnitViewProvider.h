// The player's speed unit, km/h or mph, and a road speed as the speedometer shows it.
#pragma once

#include <cstdint>
#include <string_view>

namespace game::shared {

/// Process-wide: km/h from the start until the settings say otherwise. The settings record stores the choice.
struct SpeedUnitViewProvider final {
    static bool IsKMPHEnabled() { return _isKMPHEnabled; }
    static void IsKMPHEnabled(bool enabled) { _isKMPHEnabled = enabled; }
    /// What the settings service calls at load and when the player toggles the unit.
    static void EnableIsKMPHEnabled(bool enabled) { _isKMPHEnabled = enabled; }

    /// "km/h" or "mph".
    static std::string_view GetSpeedUnitMeasurement();
    /// A road speed (world units per second) in the chosen unit, rounded half to even.
    static std::int32_t GetSpeedViewValue(float speed);

private:
    static inline bool _isKMPHEnabled = true;
};

}  // namespace game::shared
