// Makes reward cards from the "Loot Card" template, loaded through the asset provider.
#pragma once

#include "engine/inject/Deps.h"
#include "game/shared/lootboxes/ILootCardsFactory.h"

namespace common {
class IAssetProvider;
}

namespace game::shared {

/// One for the whole run. After the first card the template is cached by the provider, so a card is made within
/// the call.
class LootCardsFactory final : public ILootCardsFactory {
public:
    using Inject = engine::Deps<common::IAssetProvider&>;
    using Interfaces = engine::Implements<ILootCardsFactory>;

    explicit LootCardsFactory(common::IAssetProvider& assetProvider) : _assetProvider(&assetProvider) {}

    /// A copy of the template under `parent`, or a root of the persistent scene without one. Fails with the asset
    /// provider's error, or with std::runtime_error when the template's root has no LootCard.
    engine::Task<ILootCard*> CreateLootCard(engine::Node* parent) override;

private:
    common::IAssetProvider* _assetProvider;
};

}  // namespace game::shared
