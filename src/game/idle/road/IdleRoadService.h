// The side traffic of the endless idle road: as the road streaming lays and removes road parts, it builds, fills,
// updates and cleans the parts' traffic roads and stop segments, and the main traffic roads that run on from part
// to part.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Deps.h"
#include "game/idle/road/IdleTrafficRoadData.h"
#include "game/shared/traffic/NPCSpawnData.h"

namespace game::shared {
class PathHandleService;
class RoadTrackPart;
class RoadTrackSubstituteService;
}  // namespace game::shared

namespace game::idle {

class IIdleTrafficControllerFactory;
class IdleRoadContainer;

/// One per Idle scene. `SetTraffic` and `SetRoads` before `InitialSpawn`; `Update` every physics step with the
/// player's distance. The traffic roads and stop segments of a part instance are built the first time it is laid and
/// reused each time it is laid again; a main traffic road is made when the first part is laid or a part's income
/// track differs from its outcome track, grows at its path's start as parts are laid, shrinks at its end as they go,
/// and is dropped once empty. Parts are updated in the order they were laid. Every road part must carry an
/// `IdleRoadContainer`; std::invalid_argument otherwise. Main thread only.
class IdleRoadService final {
public:
    using Inject = engine::Deps<shared::RoadTrackSubstituteService&, IIdleTrafficControllerFactory&>;

    IdleRoadService(shared::RoadTrackSubstituteService& substituteService, IIdleTrafficControllerFactory& factory);
    IdleRoadService(const IdleRoadService&) = delete;
    IdleRoadService& operator=(const IdleRoadService&) = delete;
    ~IdleRoadService();

    /// Hands the part templates and the main road path to the streaming and follows its parts.
    void SetRoads(std::vector<engine::TemplateRef> parts, shared::PathHandleService& path);
    /// The traffic car types, the main road's.
    void SetTraffic(std::vector<shared::NPCSpawnData> trafficNPCs) { _trafficNpCs = std::move(trafficNPCs); }
    /// Lays the first parts.
    void InitialSpawn();
    float PlayerStartDistance() const;
    /// Advances the road for the player's chain distance, then moves the side traffic.
    void Update(float deltaTime, float distance);
    /// Stops following the streaming and cleans the side traffic of the laid parts and the main traffic roads.
    void Cleanup();
    /// Stops following the streaming and releases every car on a side road for good.
    void Dispose();

    IdleTrafficRoadController* LastMainRoad() const;
    const std::vector<std::unique_ptr<IdleTrafficRoadController>>& MainRoads() const { return _mainRoads; }
    /// The data of a laid part, null when it is not laid.
    const IdleTrafficRoadData* ActiveData(const shared::RoadTrackPart& part) const;

    /// A part just laid: its main traffic track joins the main traffic roads, its own roads are filled.
    void AddTrafficRoads(shared::RoadTrackPart& roadTrack);
    /// A part just taken out of use: its splines leave the roads that hold them, its own roads are cleaned and kept.
    /// std::invalid_argument for a part that is not laid.
    void RemoveTrafficRoads(shared::RoadTrackPart& roadTrack);

private:
    static IdleRoadContainer& ContainerOf(const shared::RoadTrackPart& roadTrack);
    void AddTrackToMainRoadData(shared::RoadTrackPart& roadTrack);
    void AddIndependentRoads(shared::RoadTrackPart& roadTrack, IdleRoadContainer& container);
    std::shared_ptr<IdleTrafficRoadData> CreateRoadData(shared::RoadTrackPart& roadTrack);
    void RemoveTrackFromMainRoad(IdleRoadContainer& container);
    void RemoveIndependentRoads(shared::RoadTrackPart& roadTrack, std::shared_ptr<IdleTrafficRoadData> data);
    void Unsubscribe();

    // In the order laid: the cars draw their types and gaps from one random source, so the order must not depend on
    // where the parts lie in memory.
    std::vector<std::pair<const shared::RoadTrackPart*, std::shared_ptr<IdleTrafficRoadData>>> _activeIndependentRoads;
    std::map<const shared::RoadTrackPart*, std::shared_ptr<IdleTrafficRoadData>> _independentRoadsPool;
    shared::RoadTrackSubstituteService* _substituteService;
    IIdleTrafficControllerFactory* _factory;
    std::vector<shared::NPCSpawnData> _trafficNpCs;
    std::vector<std::unique_ptr<IdleTrafficRoadController>> _mainRoads;
    engine::Subscription _substituted;
    engine::Subscription _despawned;
};

}  // namespace game::idle
