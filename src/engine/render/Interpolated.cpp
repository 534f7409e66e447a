#include "engine/render/Interpolated.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/OriginShift.h"
#include "engine/scene/World.h"

namespace engine {

void Interpolated::Awake() {
    OriginShift::Of(GetWorld())
        .Shifted()
        .Subscribe([this](const glm::vec3& offset) { FollowShift(offset); })
        .AddTo(Life());
}

void Interpolated::FollowShift(const glm::vec3& offset) {
    // While disabled nothing is blended, and enabling snaps anyway.
    if (!ActiveAndEnabled() || !OriginShift::Of(GetWorld()).Moves(GetNode().GetScene())) return;
    _previousPosition += offset;
    _currentPosition += offset;
    // A node that had stayed where it was last recorded is still there, only shifted: its blend goes on. The test
    // allows for the rounding of the sum far from the origin.
    const Node& node = GetNode();
    const glm::vec3 gap = glm::abs(node.Position() - _currentPosition);
    const float tolerance =
        1e-5f + 1e-6f * glm::max(glm::abs(_currentPosition.x),
                                 glm::max(glm::abs(_currentPosition.y), glm::abs(_currentPosition.z)));
    if (gap.x <= tolerance && gap.y <= tolerance && gap.z <= tolerance && node.Rotation() == _currentRotation)
        _recordedVersion = node.PoseVersion();
}

void Interpolated::OnEnable() {
    Snap();
    // A move between steps is a teleport: the step that follows must not blend from where the node was before it.
    _beforeStep = GetWorld().Hooks(Phase::BeforeStep).Add([this] {
        if (MovedOutsideStep()) Snap();
    });
    _afterStep = GetWorld().Hooks(Phase::AfterStep).Add([this] { Record(); });
}

void Interpolated::OnDisable() {
    GetWorld().Hooks(Phase::BeforeStep).Remove(_beforeStep);
    GetWorld().Hooks(Phase::AfterStep).Remove(_afterStep);
    _beforeStep = _afterStep = 0;
}

void Interpolated::Snap() {
    const Node& node = GetNode();
    _previousPosition = _currentPosition = node.Position();
    _previousRotation = _currentRotation = node.Rotation();
    _recordedVersion = node.PoseVersion();
}

void Interpolated::Record() {
    const Node& node = GetNode();
    _previousPosition = _currentPosition;
    _previousRotation = _currentRotation;
    _currentPosition = node.Position();
    _currentRotation = node.Rotation();
    _recordedVersion = node.PoseVersion();
}

bool Interpolated::MovedOutsideStep() const {
    return GetNode().PoseVersion() != _recordedVersion;
}

glm::vec3 Interpolated::Position() const {
    if (MovedOutsideStep()) return GetNode().Position();
    return glm::mix(_previousPosition, _currentPosition, GetWorld().GetTime().StepBlend);
}

glm::quat Interpolated::Rotation() const {
    if (MovedOutsideStep()) return GetNode().Rotation();
    return glm::slerp(_previousRotation, _currentRotation, GetWorld().GetTime().StepBlend);
}

glm::mat4 Interpolated::LocalToWorld() const {
    const glm::mat4 pose = glm::translate(glm::mat4(1), Position()) * glm::mat4_cast(Rotation());
    return glm::scale(pose, GetNode().LossyScale());
}

glm::mat4 Interpolated::DrawnLocalToWorld(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
        const Interpolated* blend = at->GetComponent<Interpolated>();
        if (!blend || !blend->ActiveAndEnabled()) continue;
        if (blend->MovedOutsideStep()) break;
        // Where the node sits relative to the blended one stays as it is now.
        const glm::mat4 relative = at == &node ? glm::mat4(1) : at->WorldToLocal() * node.LocalToWorld();
        return blend->LocalToWorld() * relative;
    }
    return node.LocalToWorld();
}

}  // namespace engine
