// Where the settings put the speed-unit choice that the game's speed texts read.
#pragma once

namespace common {

/// The game's speed-unit provider implements it.
class ISpeedUnitSwitch {
public:
    virtual ~ISpeedUnitSwitch() = default;
    /// True for km/h, false for mph.
    virtual void EnableIsKMPHEnabled(bool enabled) = 0;
};

}  // namespace common
