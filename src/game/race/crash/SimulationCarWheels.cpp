/*
 * Copies each wheel collider's world pose to its mesh at every physics step, one pair at a time.
 */
#include "game/race/crash/SimulationCarWheels.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/WheelCollider.h"
#include "engine/scene/Node.h"

namespace game::race {

void SimulationCarWheels::FixedUpdate() {
    UpdateWheelVisuals(_frontLeftCollider.Get(), _frontLeftMesh.Get());
    UpdateWheelVisuals(_frontRightCollider.Get(), _frontRightMesh.Get());
    UpdateWheelVisuals(_backLeftCollider.Get(), _backLeftMesh.Get());
    UpdateWheelVisuals(_backRightCollider.Get(), _backRightMesh.Get());
}

void SimulationCarWheels::UpdateWheelVisuals(const engine::WheelCollider* collider, engine::Node* mesh) {
    // Either part may be missing; the other wheels still update.
    if (!collider || !mesh) return;
    glm::vec3 position(0);
    // Identity, in glm's w, x, y, z order, until the collider fills it in.
    glm::quat rotation(1, 0, 0, 0);
    collider->GetWorldPose(position, rotation);
    mesh->SetPose(position, rotation);
}

}  // namespace game::race
