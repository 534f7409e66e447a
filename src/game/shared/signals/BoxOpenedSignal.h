// Fired when a loot box starts opening; the mode HUDs stop taking touches until the box closes.
#pragma once

namespace game::shared {

class BoxOpenedSignal final {};

}  // namespace game::shared
