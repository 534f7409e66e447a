// Makes reward card views from the "Loot Card" template.
#pragma once

#include "engine/async/Task.h"
#include "game/shared/lootboxes/ILootCard.h"

namespace engine {
class Node;
}

namespace game::shared {

class ILootCardsFactory {
public:
    virtual ~ILootCardsFactory() = default;

    /// A new card under `parent` (the presenter's pooled-cards parent; null places it where the factory likes).
    /// Fails with the asset provider's error when the template does not load.
    virtual engine::Task<ILootCard*> CreateLootCard(engine::Node* parent) = 0;
};

}  // namespace game::shared
