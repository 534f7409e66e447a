// Decides how a race ends: counts the time down, credits each checkpoint's bonus, wins at the level's length, loses
// when the time runs out and crashes when the car is destroyed; and puts the checkpoint markers and the finish line
// on the road as the road reaches them.
#pragma once

#include <utility>
#include <vector>

#include "common/data/configs/LootBoxData.h"
#include "common/data/configs/RaceEndResult.h"
#include "common/data/configs/RaceLevelConfig.h"
#include "common/framework/ticks/ITickListener.h"
#include "engine/async/CompositeSubscription.h"
#include "engine/async/Subject.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"
#include "engine/scene/Handle.h"
#include "game/race/process/RaceFinishData.h"

namespace engine {
class Node;
class Spline;
}  // namespace engine

namespace game::shared {
class PathHandleService;
}

namespace game::race {

class IRaceRoadTracks;
class IRaceScreen;
class RacePlayerController;
class RacePlayerModel;

/// One marker object per checkpoint of the level, in the level's order.
using RaceCheckpointMarkers = std::vector<std::pair<common::RaceCheckPointData, engine::Handle<engine::Node>>>;

/// `Setup` at the race boot, `StartCheckForFinish` when the race starts, then `Tick` once a physics step, last of the
/// race's parts. The end is raised once, through `RaceEnded`; after it `Tick` does nothing. Each step tests the
/// time-out first, then the finish, and only on a step that ends nothing credits the nearest checkpoint passed, one a
/// step. Markers stand at their distance from the player's start and the finish line at the level's length from it,
/// however much of the road behind has been dropped since. Main thread only.
class RaceProcessService final : public engine::IDisposable, public common::ITickListener {
public:
    using Inject = engine::Deps<RacePlayerController&, RacePlayerModel&, IRaceRoadTracks&, IRaceScreen&>;

    RaceProcessService(RacePlayerController& playerController, RacePlayerModel& model, IRaceRoadTracks& roadTracks,
                       IRaceScreen& screen);
    ~RaceProcessService() override;

    engine::Subject<RaceFinishData> RaceEnded;

    /// After the model's set-up: hides the markers and the finish line and starts listening for the car's
    /// destruction and the path's shifts.
    void Setup(shared::PathHandleService& path, engine::Node& finishLine, RaceCheckpointMarkers checkpoints,
               common::LootBoxData defaultLoot, common::LootBoxData rewardedLoot);
    /// With the car standing at its start: measures the finish from there and starts placing markers.
    void StartCheckForFinish();
    void Tick(float deltaTime) override;
    void Dispose() override;

    bool IsEnabled() const { return _isEnabled; }
    float DistanceToFinish() const { return _distanceToFinish; }

private:
    void HandleTrackAdded(const engine::Spline& spline);
    void Place(engine::Node& node, float distance) const;
    void InvokeEventWithResult(common::RaceEndResult result, const glm::vec3& force, const glm::vec3& point);

    engine::CompositeSubscription _disposables;  // The road's parts.
    engine::Subscription _deathSubscription;
    engine::Subscription _pathSubscription;
    RacePlayerController* _playerController;
    IRaceRoadTracks* _roadTracks;
    IRaceScreen* _screen;
    RacePlayerModel* _model;
    shared::PathHandleService* _path = nullptr;
    common::LootBoxData _rewardedLoot;
    common::LootBoxData _defaultLoot;
    RaceCheckpointMarkers _checkpoints;
    engine::Handle<engine::Node> _finishLine;
    float _distanceToFinish = 0;
    float _startDistance = 0;
    bool _isEndPathBuilding = false;
    bool _isEnabled = true;
};

}  // namespace game::race
