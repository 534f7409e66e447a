/*
 * Moves a node in the xy plane, either at once or through a single pending target. `MovePosition`
 * stores the target, and the hook held while enabled applies it in the physics phase. Both paths
 * keep the node's z.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/render/Interpolated.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine {

glm::vec2 Rigidbody2D::Position() const {
    const glm::vec3 position = GetNode().Position();
    return {position.x, position.y};
}

void Rigidbody2D::SetPosition(const glm::vec2& position) {
    // Otherwise the next step would drag the body away from where it was just put.
    _pendingMove.reset();
    Node& node = GetNode();
    node.SetPosition({position, node.Position().z});
}

void Rigidbody2D::MovePosition(const glm::vec2& position) {
    if (!ActiveAndEnabled()) return;
    _pendingMove = position;
}

void Rigidbody2D::Awake() {
    if (!GetNode().GetComponent<Interpolated>()) GetNode().AddComponent<Interpolated>();
}

void Rigidbody2D::OnEnable() {
    // After the components' FixedUpdate, so a move asked for there lands in the same step.
    _stepHook = GetWorld().Hooks(Phase::Physics).Add([this] { ApplyPendingMove(); });
}

void Rigidbody2D::OnDisable() {
    // The hook captures `this`, so it must not outlast the enabled state.
    GetWorld().Hooks(Phase::Physics).Remove(_stepHook);
    _stepHook = 0;
    _pendingMove.reset();
}

void Rigidbody2D::ApplyPendingMove() {
    if (!_pendingMove) return;
    const glm::vec2 target = *_pendingMove;
    _pendingMove.reset();
    Node& node = GetNode();
    node.SetPosition({target, node.Position().z});
}

}  // namespace engine
