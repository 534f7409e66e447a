// Fired when the rewards of a loot box have been claimed, after the opener's own callback.
#pragma once

namespace game::shared {

class BoxClosedSignal final {};

}  // namespace game::shared
