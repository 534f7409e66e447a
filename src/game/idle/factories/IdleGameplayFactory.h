// Loads and makes what the Idle scene's container does not build by itself: the player's car, the road part and
// sector templates, the traffic car types, the car's animation gains and road paths.
#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/inject/Deps.h"
#include "game/shared/traffic/NPCSpawnData.h"

namespace common {
class IAssetProvider;
class IdleLevelConfig;
class NPCProjectConfig;
class PurchasableSector;
struct CarAnimationStats;
}  // namespace common

namespace engine {
class Container;
}

namespace game::shared {
class ICarAnimationStatsProvider;
class PathHandleService;
class RoadTrackFactory;
}  // namespace game::shared

namespace game::idle {

class IdlePlayerCar;

/// One per Idle scene; keeps nothing of what it makes. Every load goes through the asset provider, and a list is
/// loaded one entry after another, so it keeps the order of its config. A load that fails, or a cancelled token,
/// fails the task. The side traffic's road and stop segment controllers will be made here with the side traffic.
class IdleGameplayFactory final {
public:
    using Inject = engine::Deps<engine::Container&, shared::RoadTrackFactory&, common::IAssetProvider&>;

    IdleGameplayFactory(engine::Container& container, shared::RoadTrackFactory& roadTrackFactory,
                        common::IAssetProvider& assetProvider);

    /// The level's road part templates, each loaded, in list order. A template whose root has no road part is
    /// logged and kept: laying it fails.
    engine::Task<std::vector<engine::TemplateRef>> LoadRoadTrackPartsTemplates(const common::IdleLevelConfig& level,
                                                                               engine::CancellationToken token = {});
    /// One spawn data per type, in order; a type listed twice gives two that share a template. std::runtime_error
    /// naming the template when its root has no car.
    engine::Task<std::vector<shared::NPCSpawnData>> LoadNPCsTemplates(std::vector<common::NPCProjectConfig> npcs,
                                                                      engine::CancellationToken token = {});
    /// A copy of the template at `position`, unturned, as a root of the active scene. std::runtime_error naming the
    /// template when its root has no idle player car.
    engine::Task<IdlePlayerCar*> CreatePlayerCar(engine::TemplateRef carTemplate, glm::vec3 position,
                                                 engine::CancellationToken token = {});
    /// The sector's road part template, loaded.
    engine::Task<engine::TemplateRef> LoadPurchasableSectorTemplate(const common::PurchasableSector& sector,
                                                                    engine::CancellationToken token = {});
    /// The player's gains: the asset's, with the car's stats at hand.
    std::shared_ptr<const shared::ICarAnimationStatsProvider> CreatePlayerAnimationStats(
        const common::CarAnimationStats& animationStats);
    /// A new, empty road path.
    std::unique_ptr<shared::PathHandleService> CreatePathHandler();

private:
    engine::Container* _container;
    shared::RoadTrackFactory* _roadTrackFactory;
    common::IAssetProvider* _assetProvider;
};

}  // namespace game::idle
