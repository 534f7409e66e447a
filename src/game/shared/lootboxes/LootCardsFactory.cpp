/*
 * Loads the card template, checks that it carries the card component and clones its node. `parent`
 * is first used after the load, so it has to stay alive until then.
 */
#include "game/shared/lootboxes/LootCardsFactory.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "common/data/assets/AssetNames.h"
#include "common/data/assets/IAssetProvider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/shared/lootboxes/LootCard.h"

namespace game::shared {

engine::Task<ILootCard*> LootCardsFactory::CreateLootCard(engine::Node* parent) {
    // A local of the coroutine, so the text outlives the suspension below and is still there for
    // the error message.
    const std::string address(common::AssetNames::LootCard);
    const LootCard* prototype = co_await _assetProvider->LoadAndGetComponent<LootCard>(address);
    if (!prototype) throw std::runtime_error(fmt::format("The template \"{}\" has no LootCard on its root", address));
    engine::Node& copy = parent ? engine::Instantiate(prototype->GetNode(), *parent)
                                : engine::Instantiate(prototype->GetNode(), engine::World::Current().Persistent());
    co_return copy.GetComponent<LootCard>();
}

}  // namespace game::shared
