/*
 * Drives a conveyor of part instances: each leaves its pool in TakeNext, joins a queue and the
 * chain in Lay, passes from the front queue to the back one in Update and re-enters a pool in
 * Return. New parts ahead are placed by the exit of the newest one, so queue order is road order.
 * The player enters only as a chain distance, compared with `_frontOutPointDistance`, which
 * OnPathChanged refreshes when the chain reports a change. Setup must come first, since
 * MakeInstance needs the parent node and Lay the chain; InitialSpawn then creates the pools
 * TakeNext relies on.
 */
#include "game/shared/road/RoadTrackSubstituteService.h"

#include <algorithm>
#include <stdexcept>

#include "common/extensions/EnumerableExtension.h"
#include "engine/scene/Node.h"
#include "engine/scene/OriginShift.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Spline.h"
#include "engine/scene/World.h"
#include "game/shared/road/PathHandleService.h"
#include "game/shared/road/RoadConstants.h"
#include "game/shared/road/RoadTrackFactory.h"
#include "game/shared/road/RoadTrackPart.h"

namespace game::shared {
namespace {

engine::Spline& SplineOf(RoadTrackPart& part) {
    engine::Spline* spline = part.PathContainer.Get();
    if (!spline) throw std::logic_error("The road part " + part.GetNode().Name() + " has no PathContainer");
    return *spline;
}

}  // namespace

RoadTrackSubstituteService::RoadTrackSubstituteService(RoadTrackFactory& factory) : _factory(&factory) {}

RoadTrackSubstituteService::~RoadTrackSubstituteService() = default;

void RoadTrackSubstituteService::Setup(std::vector<engine::TemplateRef> templates, PathHandleService& pathService) {
    _templates = std::move(templates);
    _path = &pathService;
    _pathSubscription = pathService.OnPathLenghtChanged.Subscribe([this](float) { OnPathChanged(); });
    engine::World& world = engine::World::Current();
    engine::Scene& scene = world.Active();
    _roadParent = &scene.CreateNode("[Tracks Objects]");
    engine::OriginShift::Of(world).Include(scene);
}

// `_poolAddresses` and `_inactiveRoadParts` run in parallel, so an address's index is also its
// pool's. The pointer goes stale when InitialSpawn appends another pool, so it is not for keeping.
RoadTrackSubstituteService::Pool* RoadTrackSubstituteService::PoolOf(std::string_view address) {
    const auto found = std::ranges::find(_poolAddresses, address);
    return found == _poolAddresses.end() ? nullptr : &_inactiveRoadParts[std::size_t(found - _poolAddresses.begin())];
}

std::size_t RoadTrackSubstituteService::PooledCount(std::string_view address) const {
    const auto found = std::ranges::find(_poolAddresses, address);
    return found == _poolAddresses.end() ? 0 : _inactiveRoadParts[std::size_t(found - _poolAddresses.begin())].size();
}

RoadTrackPart& RoadTrackSubstituteService::MakeInstance(const engine::TemplateRef& prefab) {
    RoadTrackPart& part = _factory->CreateRoadTrack(prefab, *_roadParent);
    PoolOf(prefab.Address)->push_back(&part);
    part.GetNode().SetActive(false);
    return part;
}

void RoadTrackSubstituteService::InitialSpawn() {
    if (_templates.empty()) throw std::logic_error("There is no road prefab");
    for (const engine::TemplateRef& prefab : _templates) {
        if (PoolOf(prefab.Address)) continue;  // Listed twice: one pool serves both.
        // The address and its pool are added before the instances, because MakeInstance looks the
        // pool up by address and dereferences the result.
        _poolAddresses.push_back(prefab.Address);
        _inactiveRoadParts.emplace_back();
        for (int i = 0; i < RoadConstants::PooledRoadParts; ++i) MakeInstance(prefab);
    }
    RefillBag();

    // The part behind ends with its exit marker at the origin, facing the way the next part will enter.
    glm::vec3 point(0);
    const Pool& nextPool = *PoolOf(PeekTemplate().Address);
    glm::vec3 direction = nextPool.empty() ? glm::vec3(0, 0, 1) : nextPool.front()->InDirection();
    std::vector<RoadTrackPart*> behind;
    for (int i = 0; i < RoadConstants::BackRoadActiveRoadParts; ++i) {
        RoadTrackPart& part = TakeNext();
        // Placing by the exit shows where the entry falls; Lay then places the part by that entry,
        // so the chain starts behind the origin and runs forward through it.
        part.SetInPositionByOutPoint(point, direction);
        point = part.InPoint();
        direction = part.InDirection();
        behind.push_back(&part);
    }
    for (RoadTrackPart* part : behind) {
        Lay(*part, point, direction, false);
        point = part->OutPoint();
        direction = part->OutDirection();
    }
    for (int i = 0; i < RoadConstants::FrontRoadActiveRoadParts; ++i) {
        RoadTrackPart& part = TakeNext();
        Lay(part, point, direction, true);
        point = part.OutPoint();
        direction = part.OutDirection();
    }
    _path->UpdatePath();
}

// A bag holds each list index once, so a template listed twice is drawn twice per bag. The last
// draw of one bag and the first of the next may be the same template.
void RoadTrackSubstituteService::RefillBag() {
    std::vector<std::size_t> order(_templates.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    common::EnumerableExtension::ShuffleInPlace(order);
    _roadTypeQueue.assign(order.begin(), order.end());
}

const engine::TemplateRef& RoadTrackSubstituteService::PeekTemplate() {
    if (_roadTypeQueue.empty()) RefillBag();
    return _templates[_roadTypeQueue.front()];
}

RoadTrackPart& RoadTrackSubstituteService::TakeNext() {
    // The reference is into `_templates`, not the bag, so it stays valid after the index is
    // popped.
    const engine::TemplateRef& prefab = PeekTemplate();
    _roadTypeQueue.pop_front();
    Pool& pool = *PoolOf(prefab.Address);
    // Drop instances destroyed from outside; a pool never runs dry.
    while (!pool.empty() && !pool.front()) pool.pop_front();
    if (pool.empty()) MakeInstance(prefab);
    RoadTrackPart& part = *pool.front();
    pool.pop_front();
    return part;
}

// The part is placed before its spline joins the chain, because a segment measures the spline
// where it lies at that moment. Subscribers are told last, when the part is active, queued and on
// the chain.
void RoadTrackSubstituteService::Lay(RoadTrackPart& part, const glm::vec3& point, const glm::vec3& direction,
                                     bool front) {
    part.SetInPositionByInPoint(point, direction);
    part.GetNode().SetActive(true);
    (front ? _frontActiveParts : _backActiveParts).push_back(&part);
    _path->AddRoadSegmentInFront(SplineOf(part));
    OnTrackSubstituted.OnNext(&part);
}

// Expects a part already popped from the back queue, and the oldest one, since its segment is cut
// from the chain's back end.
void RoadTrackSubstituteService::Return(RoadTrackPart& part) {
    // Back to the pool of the template it was made from, whatever its name says.
    if (Pool* pool = PoolOf(part.SourceTemplate().Address)) pool->push_back(&part);
    part.GetNode().SetActive(false);
    OnTrackDespawned.OnNext(&part);
    _path->RemoveRoadSegmentFromBack(SplineOf(part));
}

void RoadTrackSubstituteService::Update(float distance) {
    // With the first part ahead ending at 300, nothing happens up to and including 320; beyond
    // that the road advances by one part.
    if (!_frontActiveParts.empty() &&
        distance > _frontOutPointDistance + RoadConstants::RoadAdditionalDistanceToDespawn) {
        _backActiveParts.push_back(_frontActiveParts.front());
        _frontActiveParts.pop_front();
        // The part just moved to the back is the newest only when nothing else is left ahead.
        const RoadTrackPart* newest =
            _frontActiveParts.empty() ? _backActiveParts.back().Get() : _frontActiveParts.back().Get();
        const glm::vec3 point = newest->OutPoint();
        const glm::vec3 direction = newest->OutDirection();
        Lay(TakeNext(), point, direction, true);
        // Shifting comes after laying, so the new part moves with the others; `point` was read
        // before the shift and must not be used after it.
        ShiftOriginIfFar(distance);
    }
    if (_backActiveParts.size() > std::size_t(RoadConstants::BackRoadActiveRoadParts)) {
        RoadTrackPart* oldest = _backActiveParts.front().Get();
        _backActiveParts.pop_front();
        if (oldest) Return(*oldest);
    }
    _path->UpdatePath();
}

void RoadTrackSubstituteService::ShiftOriginIfFar(float distance) {
    glm::vec3 position(0), tangent(0);
    glm::quat rotation(1, 0, 0, 0);
    _path->EvaluatePathByDistance(distance, position, rotation, tangent);
    // Height is left out of both the test and the shift. A player at (1200, 5, 1700) is about 2081
    // away, so the world moves by (-1200, 0, -1700) and the player ends at (0, 5, 0).
    const glm::vec3 across(position.x, 0, position.z);
    if (glm::length(across) <= RoadConstants::OriginShiftDistance) return;
    engine::OriginShift::Of(_roadParent->GetWorld()).Shift(-across);
}

// The end distance is read afresh from the chain instead of being adjusted by the reported change;
// with no live part at the head of the front queue the last value stays.
void RoadTrackSubstituteService::OnPathChanged() {
    if (_frontActiveParts.empty() || !_frontActiveParts.front()) return;
    _frontOutPointDistance = _path->GetContainerEndDistance(SplineOf(*_frontActiveParts.front()));
}

float RoadTrackSubstituteService::PlayerStartDistance() const {
    if (_backActiveParts.empty() || !_backActiveParts.front()) return 0;
    return _path->GetContainerEndDistance(SplineOf(*_backActiveParts.front()));
}

void RoadTrackSubstituteService::AddSubstitutePostfix(std::string_view postfix, RoadTrackPart& part) {
    std::string name = part.GetNode().Name();
    // Each search restarts at the beginning, so repeated marks go too: "Road | Front | Front" with
    // the postfix " | Back" becomes "Road | Back".
    for (const std::string_view mark : {" | Inactive", " | Front", " | Back"})
        for (std::size_t at = name.find(mark); at != std::string::npos; at = name.find(mark))
            name.erase(at, mark.size());
    name += postfix;
    part.GetNode().SetName(std::move(name));
}

// The index advances only for live parts, leaving no gaps: one behind and three ahead take 0 and 1
// to 3.
void RoadTrackSubstituteService::SortAllTrackParts() {
    int index = 0;
    for (const auto* queue : {&_backActiveParts, &_frontActiveParts})
        for (const auto& part : *queue)
            if (part) part->GetNode().SetSiblingIndex(index++);
}

}  // namespace game::shared
