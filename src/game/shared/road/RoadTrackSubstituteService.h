// Lays the endless road of a scene: parts drawn from a shuffled bag of templates, laid ahead of the player and
// taken down behind, each recycled through a pool of its template.
#pragma once

#include <deque>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Deps.h"
#include "engine/scene/Handle.h"

namespace engine {
class Node;
}

namespace game::shared {

class PathHandleService;
class RoadTrackFactory;
class RoadTrackPart;

/// One per scene. `Setup`, then `InitialSpawn` once (it lays one part behind the start and three ahead), then
/// `Update` once a physics step with the player's chain distance: whenever the player is 20 units past the end of the
/// first part ahead, that part joins the back, a new one is laid at the front and the oldest one behind goes back to
/// the pool of the template it was made from, its segment cut off the back of the chain. At most one part is laid
/// and one returned per call. Every instance is in exactly one place: its pool (inactive), the front queue or the back
/// queue (active, its spline on the chain).
///
/// The road runs away from the origin for ever, so when a part is laid with the player further than
/// `RoadConstants::OriginShiftDistance` from it, the scene is shifted back (engine::OriginShift) to put the player at
/// the origin again; nothing is seen or heard to jump. Main thread only.
class RoadTrackSubstituteService final {
public:
    using Inject = engine::Deps<RoadTrackFactory&>;

    explicit RoadTrackSubstituteService(RoadTrackFactory& factory);
    RoadTrackSubstituteService(const RoadTrackSubstituteService&) = delete;
    RoadTrackSubstituteService& operator=(const RoadTrackSubstituteService&) = delete;
    ~RoadTrackSubstituteService();

    /// The part just laid: placed, active and on the chain.
    engine::Subject<RoadTrackPart*> OnTrackSubstituted;
    /// The part just returned to its pool; its segment is still on the chain while this is raised.
    engine::Subject<RoadTrackPart*> OnTrackDespawned;

    /// Keeps the templates (in this order) and the chain, and makes the "[Tracks Objects]" node in the active scene,
    /// which from then on moves with the world's origin shifts.
    void Setup(std::vector<engine::TemplateRef> templates, PathHandleService& pathService);
    /// Fills the pools and lays the first parts. std::logic_error "There is no road prefab" with no templates.
    void InitialSpawn();
    /// Advances the road for the player's chain distance.
    void Update(float distance);
    /// The chain distance at the end of the oldest part behind: where the first part ahead begins.
    float PlayerStartDistance() const;

    /// Takes every " | Inactive", " | Front" and " | Back" out of the part's name, then appends `postfix`.
    static void AddSubstitutePostfix(std::string_view postfix, RoadTrackPart& part);
    /// Orders the parts among their parent's children: those behind, then those ahead, each in queue order.
    void SortAllTrackParts();

    engine::Node* RoadParent() const { return _roadParent.Get(); }
    const std::deque<engine::Handle<RoadTrackPart>>& FrontActiveParts() const { return _frontActiveParts; }
    const std::deque<engine::Handle<RoadTrackPart>>& BackActiveParts() const { return _backActiveParts; }
    /// Inactive instances waiting in the pool of the template at `address`.
    std::size_t PooledCount(std::string_view address) const;
    float FrontOutPointDistance() const { return _frontOutPointDistance; }

private:
    using Pool = std::deque<engine::Handle<RoadTrackPart>>;

    /// The pool of the template at `address`, or null when the list has no such template.
    Pool* PoolOf(std::string_view address);
    RoadTrackPart& MakeInstance(const engine::TemplateRef& prefab);
    void RefillBag();
    /// The template at the head of the bag, filling the bag first when it is empty.
    const engine::TemplateRef& PeekTemplate();
    RoadTrackPart& TakeNext();
    void Lay(RoadTrackPart& part, const glm::vec3& point, const glm::vec3& direction, bool front);
    void Return(RoadTrackPart& part);
    void OnPathChanged();
    void ShiftOriginIfFar(float distance);

    std::deque<engine::Handle<RoadTrackPart>> _frontActiveParts;
    std::deque<engine::Handle<RoadTrackPart>> _backActiveParts;
    RoadTrackFactory* _factory;
    PathHandleService* _path = nullptr;
    engine::Handle<engine::Node> _roadParent;
    std::vector<Pool> _inactiveRoadParts;  // One per distinct template, in list order.
    std::vector<std::string> _poolAddresses;
    std::deque<std::size_t> _roadTypeQueue;  // Indices into the template list.
    std::vector<engine::TemplateRef> _templates;
    float _frontOutPointDistance = 0;
    engine::Subscription _pathSubscription;
};

}  // namespace game::shared
