// Fired each time the player switches the speed unit, so that the speed texts redraw.
#pragma once

namespace common {

/// No payload: the unit is read from the game's speed-unit switch. The settings service keeps one and refires it.
class ChangedSpeedUnitSignal final {};

}  // namespace common
