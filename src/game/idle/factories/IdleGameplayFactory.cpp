/*
 * Turns config entries into loaded templates and, for the player's car, into a live copy in the
 * world. The loading methods are coroutines that wait for the asset provider before they hand
 * anything out, so a caller gets a complete result or a failed task. Road parts and sectors come
 * back as template references, traffic cars as spawn data. The two plain methods at the end build
 * their objects at once.
 */
#include "game/idle/factories/IdleGameplayFactory.h"

#include <fmt/format.h>

#include <stdexcept>

#include "common/data/assets/IAssetProvider.h"
#include "common/data/configs/IdleLevelConfig.h"
#include "common/data/configs/NPCProjectConfig.h"
#include "common/data/configs/PurchasableSector.h"
#include "engine/inject/Container.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/idle/player/IdlePlayerCar.h"
#include "game/shared/cars/EntityCar.h"
#include "game/shared/cars/PlayerAnimationDataProvider.h"
#include "game/shared/cars/SimpleCarAnimationDataProvider.h"
#include "game/shared/road/PathHandleService.h"
#include "game/shared/road/RoadTrackFactory.h"
#include "game/shared/road/RoadTrackPart.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::idle {

IdleGameplayFactory::IdleGameplayFactory(engine::Container& container, shared::RoadTrackFactory& roadTrackFactory,
                                         common::IAssetProvider& assetProvider)
    : _container(&container), _roadTrackFactory(&roadTrackFactory), _assetProvider(&assetProvider) {}

// `level` is held by reference across the waits, so the caller has to keep it alive until the task
// is done.
engine::Task<std::vector<engine::TemplateRef>> IdleGameplayFactory::LoadRoadTrackPartsTemplates(
    const common::IdleLevelConfig& level, engine::CancellationToken token) {
    std::vector<engine::TemplateRef> tracks;
    for (const engine::TemplateRef& track : level.Tracks) {
        // The loaded part itself is not used. The wait makes sure the template is loaded before
        // its reference goes into the list.
        co_await _assetProvider->Load<shared::RoadTrackPart>(track, token);
        tracks.push_back(track);
    }
    co_return tracks;
}

// The list is taken by value, so the coroutine owns it while it waits and the caller's copy may go
// away.
engine::Task<std::vector<shared::NPCSpawnData>> IdleGameplayFactory::LoadNPCsTemplates(
    std::vector<common::NPCProjectConfig> npcs, engine::CancellationToken token) {
    std::vector<shared::NPCSpawnData> datas;
    for (const common::NPCProjectConfig& npc : npcs) {
        const shared::EntityCar* car = co_await _assetProvider->Load<shared::EntityCar>(npc.IdleTemplate, token);
        // One wrong entry fails the whole list; the types loaded before it are not returned.
        if (!car) throw std::runtime_error(fmt::format("\"{}\" is no traffic car", npc.IdleTemplate.Address));
        datas.emplace_back(*car, npc);
    }
    co_return datas;
}

engine::Task<IdlePlayerCar*> IdleGameplayFactory::CreatePlayerCar(engine::TemplateRef carTemplate, glm::vec3 position,
                                                                  engine::CancellationToken token) {
    const IdlePlayerCar* prototype = co_await _assetProvider->Load<IdlePlayerCar>(carTemplate, token);
    if (!prototype) throw std::runtime_error(fmt::format("\"{}\" is no idle player car", carTemplate.Address));
    // The shared prototype stays as it is and only the copy is moved. The active scene is read
    // after the load, so the copy lands in the scene that is active by then.
    engine::Node& copy = engine::Instantiate(prototype->GetNode(), engine::World::Current().Active());
    copy.SetPosition(position);
    co_return copy.GetComponent<IdlePlayerCar>();
}

engine::Task<engine::TemplateRef> IdleGameplayFactory::LoadPurchasableSectorTemplate(
    const common::PurchasableSector& sector, engine::CancellationToken token) {
    co_await _assetProvider->Load<shared::RoadTrackPart>(sector.Template, token);
    // `sector` is read again after the wait, so it has to outlive the task.
    co_return sector.Template;
}

std::shared_ptr<const shared::ICarAnimationStatsProvider> IdleGameplayFactory::CreatePlayerAnimationStats(
    const common::CarAnimationStats& animationStats) {
    // The handler is resolved at this call and not in the constructor, so it needs to be bound
    // only by the time the gains are asked for.
    return std::make_shared<shared::PlayerAnimationDataProvider>(
        std::make_shared<shared::SimpleCarAnimationDataProvider>(animationStats),
        _container->Resolve<shared::PlayerStatsHandler>());
}

std::unique_ptr<shared::PathHandleService> IdleGameplayFactory::CreatePathHandler() {
    return _roadTrackFactory->CreatePathHandleService();
}

}  // namespace game::idle
