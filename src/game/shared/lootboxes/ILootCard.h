// One reward card view as the loot box service pools, fills and hands to the presenter.
#pragma once

#include "game/shared/lootboxes/LootCardData.h"

namespace game::shared {

/// The card component of the "Loot Card" template implements it. Cards belong to their scene objects; the service
/// only points at them.
class ILootCard {
public:
    virtual ~ILootCard() = default;

    /// Shows the record: icon, label, name, back colour, and the stripe (the label colour on a detail card).
    virtual void Setup(const LootCardData& data) = 0;
    /// Deactivates the card's object and sets its scale back to 1, ready for the pool.
    virtual void ResetForPool() = 0;
};

}  // namespace game::shared
