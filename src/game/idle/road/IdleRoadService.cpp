/*
 * Turns the laying and removal of road parts into traffic roads. Events of the substitute service
 * lead to AddTrafficRoads and RemoveTrafficRoads, which split the work: the part's main track
 * joins or leaves the roads in _mainRoads, while its own roads and stop segments go to
 * _activeIndependentRoads and, on removal, to _independentRoadsPool. Update drives the streaming
 * first and then the controllers. The car types must be set before the first part is laid, because
 * they are handed over when a controller is created.
 */
#include "game/idle/road/IdleRoadService.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Spline.h"
#include "game/idle/road/IIdleTrafficControllerFactory.h"
#include "game/idle/road/IdleRoadContainer.h"
#include "game/idle/road/IdleTrafficRoadContainer.h"
#include "game/idle/road/IdleTrafficStopRoadContainer.h"
#include "game/shared/road/PathHandleService.h"
#include "game/shared/road/RoadTrackPart.h"
#include "game/shared/road/RoadTrackSubstituteService.h"

namespace game::idle {

IdleRoadService::IdleRoadService(shared::RoadTrackSubstituteService& substituteService,
                                 IIdleTrafficControllerFactory& factory)
    : _substituteService(&substituteService), _factory(&factory) {}

IdleRoadService::~IdleRoadService() = default;

void IdleRoadService::SetRoads(std::vector<engine::TemplateRef> parts, shared::PathHandleService& path) {
    _substituteService->Setup(std::move(parts), path);
    // Attached after Setup and needed before InitialSpawn, or the first parts would be laid with
    // no handler to give them traffic. Both handlers capture this, so the subscriptions must not
    // outlive the service.
    _substituted = _substituteService->OnTrackSubstituted.Subscribe(
        [this](shared::RoadTrackPart* part) { AddTrafficRoads(*part); });
    _despawned = _substituteService->OnTrackDespawned.Subscribe(
        [this](shared::RoadTrackPart* part) { RemoveTrafficRoads(*part); });
}

void IdleRoadService::InitialSpawn() {
    _substituteService->InitialSpawn();
}

float IdleRoadService::PlayerStartDistance() const {
    return _substituteService->PlayerStartDistance();
}

IdleTrafficRoadController* IdleRoadService::LastMainRoad() const {
    return _mainRoads.empty() ? nullptr : _mainRoads.back().get();
}

const IdleTrafficRoadData* IdleRoadService::ActiveData(const shared::RoadTrackPart& part) const {
    for (const auto& [laid, data] : _activeIndependentRoads)
        if (laid == &part) return data.get();
    return nullptr;
}

IdleRoadContainer& IdleRoadService::ContainerOf(const shared::RoadTrackPart& roadTrack) {
    auto* container = roadTrack.GetNode().GetComponent<IdleRoadContainer>();
    if (!container) throw std::invalid_argument("Can't find IdleRoadContainer in " + roadTrack.GetNode().Name());
    return *container;
}

void IdleRoadService::AddTrafficRoads(shared::RoadTrackPart& roadTrack) {
    // Fetched before anything changes, so a part without a container throws here and leaves both
    // road lists as they were.
    IdleRoadContainer& container = ContainerOf(roadTrack);
    AddTrackToMainRoadData(roadTrack);
    AddIndependentRoads(roadTrack, container);
}

// Joins the part to the newest main road by its outcome track. If the income track is another
// component, it opens a new road, which the next part will join. Say A and C use one track for
// both and B uses two: A makes road 0, B's outcome goes on road 0 and its income opens road 1, and
// C goes on road 1.
void IdleRoadService::AddTrackToMainRoadData(shared::RoadTrackPart& roadTrack) {
    IdleRoadContainer& container = ContainerOf(roadTrack);
    IdleTrafficRoadContainer& outcome = *container.OutcomeOfMainTrafficTrack;
    IdleTrafficRoadContainer& income = *container.IncomeOfMainTrafficTrack;
    // Guarantees that LastMainRoad is not null below. The null path leaves it to the factory to
    // make one.
    if (_mainRoads.empty()) _mainRoads.push_back(_factory->CreateTrafficRoadController(_trafficNpCs, outcome, nullptr));
    LastMainRoad()->AddContainer(*outcome.PathContainer);
    if (&income != &outcome) {
        std::unique_ptr<IdleTrafficRoadController> road =
            _factory->CreateTrafficRoadController(_trafficNpCs, income, nullptr);
        road->AddContainer(*income.PathContainer);
        _mainRoads.push_back(std::move(road));
    }
}

// Creates the controllers without splines; AddIndependentRoads puts those on, for new and pooled
// data alike. The order of the container's lists is kept because controllers and tracks are
// matched by index later.
std::shared_ptr<IdleTrafficRoadData> IdleRoadService::CreateRoadData(shared::RoadTrackPart& roadTrack) {
    IdleRoadContainer& container = ContainerOf(roadTrack);
    auto data = std::make_shared<IdleTrafficRoadData>();
    for (const engine::Handle<IdleTrafficRoadContainer>& track : container.IndependentTrafficTracks)
        data->RoadControllers.push_back(_factory->CreateTrafficRoadController(_trafficNpCs, *track, nullptr));
    for (const engine::Handle<IdleTrafficStopRoadContainer>& stop : container.TrafficStopRoads)
        data->StopSegmentControllers.push_back(_factory->CreateTrafficStopSegmentController(_trafficNpCs, *stop));
    return data;
}

void IdleRoadService::AddIndependentRoads(shared::RoadTrackPart& roadTrack, IdleRoadContainer& container) {
    // The pool is filled on removal, so a part's first laying finds nothing here. A pooled entry
    // stays in the pool, which then shares one data object with the active list.
    const auto pooled = _independentRoadsPool.find(&roadTrack);
    std::shared_ptr<IdleTrafficRoadData> data =
        pooled != _independentRoadsPool.end() ? pooled->second : CreateRoadData(roadTrack);
    // Controller i belongs to track i: with two tracks, RoadControllers[1] gets the spline of
    // IndependentTrafficTracks[1]. The container's lists must therefore keep their length and
    // order between layings.
    for (std::size_t i = 0; i < data->RoadControllers.size(); ++i)
        data->RoadControllers[i]->AddContainer(*container.IndependentTrafficTracks[i]->PathContainer);
    for (std::size_t i = 0; i < data->StopSegmentControllers.size(); ++i)
        data->StopSegmentControllers[i]->AddContainer(*container.TrafficStopRoads[i]->PathContainer);
    _activeIndependentRoads.emplace_back(&roadTrack, std::move(data));
}

void IdleRoadService::RemoveTrafficRoads(shared::RoadTrackPart& roadTrack) {
    const auto active =
        std::ranges::find(_activeIndependentRoads, &roadTrack, [](const auto& entry) { return entry.first; });
    if (active == _activeIndependentRoads.end())
        throw std::invalid_argument("Can't find " + roadTrack.GetNode().Name() + " in dictionary");
    // Moved out before the erase destroys the entry: on a part's first laying the entry is the
    // only owner of the controllers. Erasing from the vector keeps the laying order of the rest.
    std::shared_ptr<IdleTrafficRoadData> data = std::move(active->second);
    _activeIndependentRoads.erase(active);
    IdleRoadContainer& container = ContainerOf(roadTrack);
    RemoveTrackFromMainRoad(container);
    RemoveIndependentRoads(roadTrack, std::move(data));
}

void IdleRoadService::RemoveTrackFromMainRoad(IdleRoadContainer& container) {
    engine::Spline& income = *container.IncomeOfMainTrafficTrack->PathContainer;
    engine::Spline& outcome = *container.OutcomeOfMainTrafficTrack->PathContainer;
    for (std::size_t i = 0; i < _mainRoads.size();) {
        IdleTrafficRoadController& road = *_mainRoads[i];
        if (road.ContainsContainer(income)) road.RemoveContainer(income);
        // Asked only after the first removal, so a spline that is both income and outcome is not
        // removed twice.
        if (road.ContainsContainer(outcome)) road.RemoveContainer(outcome);
        if (!road.IsEmpty()) {
            ++i;
            continue;
        }
        // The index is not advanced after the erase, because the next road moves into slot i: if
        // road 0 of two is empty, the old road 1 is checked next, again at 0. Moving the
        // controller out first keeps it alive for the calls below.
        std::unique_ptr<IdleTrafficRoadController> dropped = std::move(_mainRoads[i]);
        _mainRoads.erase(_mainRoads.begin() + std::ptrdiff_t(i));
        dropped->Cleanup();
        dropped->DestroyAllRoads();
    }
}

void IdleRoadService::RemoveIndependentRoads(shared::RoadTrackPart& roadTrack,
                                             std::shared_ptr<IdleTrafficRoadData> data) {
    _independentRoadsPool[&roadTrack] = data;
    for (const std::unique_ptr<IdleTrafficRoadController>& road : data->RoadControllers) road->Cleanup();
    for (const std::unique_ptr<IdleTrafficStopSegmentController>& stop : data->StopSegmentControllers) stop->Cleanup();
}

void IdleRoadService::Update(float deltaTime, float distance) {
    // Must come before the loops: a part laid or removed during this call changes
    // _activeIndependentRoads, which would invalidate a running iteration.
    _substituteService->Update(distance);
    for (const auto& [part, data] : _activeIndependentRoads) {
        for (const std::unique_ptr<IdleTrafficRoadController>& road : data->RoadControllers) road->Update(deltaTime);
        for (const std::unique_ptr<IdleTrafficStopSegmentController>& stop : data->StopSegmentControllers)
            stop->Update(deltaTime);
    }
    for (const std::unique_ptr<IdleTrafficRoadController>& road : _mainRoads) road->Update(deltaTime);
}

void IdleRoadService::Unsubscribe() {
    _substituted.Dispose();
    _despawned.Dispose();
}

void IdleRoadService::Cleanup() {
    Unsubscribe();
    for (const auto& [part, data] : _activeIndependentRoads) {
        for (const std::unique_ptr<IdleTrafficRoadController>& road : data->RoadControllers) road->Cleanup();
        for (const std::unique_ptr<IdleTrafficStopSegmentController>& stop : data->StopSegmentControllers)
            stop->Cleanup();
    }
    for (const std::unique_ptr<IdleTrafficRoadController>& road : _mainRoads) road->Cleanup();
    // Controllers pooled by an earlier removal survive this through the pool's share; those of a
    // part on its first laying are destroyed here.
    _activeIndependentRoads.clear();
}

void IdleRoadService::Dispose() {
    Unsubscribe();
    for (const auto& [part, data] : _activeIndependentRoads) {
        for (const std::unique_ptr<IdleTrafficRoadController>& road : data->RoadControllers) road->Dispose();
        for (const std::unique_ptr<IdleTrafficStopSegmentController>& stop : data->StopSegmentControllers)
            stop->Dispose();
    }
    for (const std::unique_ptr<IdleTrafficRoadController>& road : _mainRoads) road->Dispose();
    _mainRoads.clear();
    _activeIndependentRoads.clear();
}

}  // namespace game::idle
