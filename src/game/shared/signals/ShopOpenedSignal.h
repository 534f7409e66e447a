// Declared for the shop's opening; nothing fires it yet, and the main HUD's handler of it does nothing.
#pragma once

namespace game::shared {

class ShopOpenedSignal final {};

}  // namespace game::shared
