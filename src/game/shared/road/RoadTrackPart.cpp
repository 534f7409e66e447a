/*
 * Joins road parts end to end: the getters give a marker's world pose, or the root's own when that
 * marker is unset, and PlaceBy moves the root until a chosen marker meets a given pose.
 */
#include "game/shared/road/RoadTrackPart.h"

#include "engine/scene/Node.h"
#include "engine/scene/Spline.h"
#include "game/shared/road/RoadMath.h"

namespace game::shared {
namespace {

constexpr glm::vec3 Up{0, 1, 0};

}  // namespace

glm::vec3 RoadTrackPart::InPoint() const {
    return _inPoint ? _inPoint->Position() : GetNode().Position();
}

glm::vec3 RoadTrackPart::InDirection() const {
    return _inPoint ? _inPoint->Forward() : GetNode().Forward();
}

glm::vec3 RoadTrackPart::OutPoint() const {
    return _outPoint ? _outPoint->Position() : GetNode().Position();
}

glm::vec3 RoadTrackPart::OutDirection() const {
    return _outPoint ? _outPoint->Forward() : GetNode().Forward();
}

void RoadTrackPart::SetInPositionByInPoint(const glm::vec3& position, const glm::vec3& direction) {
    PlaceBy(_inPoint.Get(), position, direction);
}

void RoadTrackPart::SetInPositionByOutPoint(const glm::vec3& position, const glm::vec3& direction) {
    PlaceBy(_outPoint.Get(), position, direction);
}

void RoadTrackPart::PlaceBy(const engine::Node* marker, const glm::vec3& position, const glm::vec3& direction) {
    engine::Node& root = GetNode();
    root.SetPosition(position);
    if (!marker) return;
    const float angle = RoadMath::SignedAngle(marker->Forward(), direction, Up);
    root.SetRotation(root.Rotation() * glm::angleAxis(glm::radians(angle), Up));
    // The turn has swung the marker about the root, so its position is read only now and the
    // remaining gap closed: root at z 100, marker at 130 and target 100 put the root at 70.
    root.SetPosition(root.Position() + position - marker->Position());
}

}  // namespace game::shared
