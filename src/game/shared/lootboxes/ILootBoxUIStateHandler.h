// The main HUD's lock while a loot box is shown: no touches on its canvases and the windows canvas hidden.
#pragma once

namespace game::shared {

/// The main HUD controller implements it.
class ILootBoxUIStateHandler {
public:
    virtual ~ILootBoxUIStateHandler() = default;

    /// True locks the HUD, false restores it.
    virtual void SetLootBoxOpenedUIState(bool lootBoxOpened) = 0;
};

}  // namespace game::shared
