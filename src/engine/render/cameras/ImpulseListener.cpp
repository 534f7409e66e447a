/*
 * Turns the world's summed impulses into a shake of one view. Shake serves callers that own a
 * view, while ShakeNode runs from a hook and shakes the node directly when no brain or virtual
 * camera is beside it. To avoid building one shake on another, ShakeNode remembers both the
 * unshaken base and the pose it last set.
 */
#include "engine/render/cameras/ImpulseListener.h"

#include "engine/render/cameras/CameraBrain.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine {

ImpulseOffset ImpulseListener::Offset() const {
    const ImpulseChannel* channel = GetWorld().FindSystem<ImpulseChannel>();
    // The channel is added by the first impulse, so until then there is no shake.
    if (!channel) return {};
    ImpulseOffset offset = channel->Sample();
    offset.Position *= Gain;
    offset.Rotation *= Gain;
    return offset;
}

void ImpulseListener::Shake(glm::vec3& position, glm::quat& rotation) const {
    const ImpulseOffset offset = Offset();
    // The position moves first, while rotation still holds the unshaken axes that the offset is
    // measured in.
    position += rotation * offset.Position;
    rotation = glm::normalize(rotation * Node::EulerToQuat(offset.Rotation));
}

void ImpulseListener::OnEnable() {
    _placed = false;
    _hook = GetWorld().Hooks(Phase::Cameras).Add([this] { ShakeNode(); });
}

void ImpulseListener::OnDisable() {
    if (_hook) GetWorld().Hooks(Phase::Cameras).Remove(_hook);
    _hook = 0;
    // Leaves the node where the game put it.
    Node& node = GetNode();
    // Restores the base only if the node still has exactly the pose set here; a pose the game has
    // set since is kept.
    if (_placed && node.LocalPosition() == _placedPosition && node.LocalRotation() == _placedRotation)
        node.SetLocalPose(_basePosition, _baseRotation);
    _placed = false;
}

void ImpulseListener::ShakeNode() {
    // Those components call Shake themselves, so shaking the node as well would apply it twice.
    if (GetComponent<CameraBrain>() || GetComponent<VirtualCamera>()) return;
    Node& node = GetNode();
    // Unless the game has moved the node since, it stands where this put it, and the base is what it was before.
    if (!_placed || node.LocalPosition() != _placedPosition || node.LocalRotation() != _placedRotation) {
        _basePosition = node.LocalPosition();
        _baseRotation = node.LocalRotation();
    }
    glm::vec3 position = _basePosition;
    glm::quat rotation = _baseRotation;
    Shake(position, rotation);
    node.SetLocalPose(position, rotation);
    // Read back from the node, so that the next exact comparison is with what the node really
    // holds.
    _placedPosition = node.LocalPosition();
    _placedRotation = node.LocalRotation();
    _placed = true;
}

}  // namespace engine
