// The chest display that the loot box service drives: the chest animation, the card grid and the claim button.
#pragma once

#include <functional>

#include "common/data/configs/AssetDataConfig.h"
#include "engine/async/Subject.h"
#include "engine/async/Task.h"
#include "game/shared/lootboxes/ILootCard.h"

namespace engine {
class Node;
}

namespace game::shared {

/// The persistent presenter object implements it; it lives for the whole run.
class ILootBoxPresenter {
public:
    virtual ~ILootBoxPresenter() = default;

    /// Where idle cards hang; may be null.
    virtual engine::Node* PooledCardsParent() = 0;
    /// Emits when the player presses the claim button.
    virtual const engine::Subject<>& OnClaimed() const = 0;

    /// Plays the big chest with the chest's and the reveal's looks and completes after the box's animation time.
    virtual engine::Task<> AnimateBigBox(const common::LootBoxResources& boxData,
                                         const common::LootRarityData& lootData) = 0;
    /// As AnimateBigBox for the small chest, which leaves touches on the background unblocked.
    virtual engine::Task<> AnimateSmallBox(const common::LootBoxResources& boxData,
                                           const common::LootRarityData& lootData) = 0;
    /// Moves the card into the shown grid.
    virtual void AddCard(ILootCard& card) = 0;
    /// Shows the grid and pops the cards in.
    virtual void ShowReward() = 0;
    /// Back to rest: chests off, background clear, grid hidden.
    virtual void HideRewards() = 0;
    /// Hands every shown card, in order, to `returnCard` and forgets them.
    virtual void CleanupRewards(const std::function<void(ILootCard&)>& returnCard) = 0;
};

}  // namespace game::shared
