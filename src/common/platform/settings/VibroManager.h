// The global vibration switch, and the one call that vibrates the device.
#pragma once

namespace common {

/// Process-wide. On from the start of the process until the settings are applied.
class VibroManager final {
public:
    static inline bool IsVibrationEnabled = true;

    /// Sets the switch; the settings service sets it directly instead.
    static void EnableVibration(bool enabled) { IsVibrationEnabled = enabled; }
    /// One vibration of the device's default kind when the switch is on, through the running world's platform;
    /// nothing when it is off or no world runs.
    static void Vibrate();
};

}  // namespace common
