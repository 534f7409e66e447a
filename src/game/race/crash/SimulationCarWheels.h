// Keeps the crash copy's wheel meshes on its ray-cast wheels.
#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Node;
class WheelCollider;
}  // namespace engine

namespace game::race {

/// On the crash copy; each physics step puts every mesh at its wheel's pose, spin included. A pair with a part left
/// out is skipped.
class SimulationCarWheels final : public engine::Component {
private:
    void FixedUpdate() override;
    static void UpdateWheelVisuals(const engine::WheelCollider* collider, engine::Node* mesh);

    engine::Handle<engine::WheelCollider> _frontLeftCollider;
    engine::Handle<engine::WheelCollider> _frontRightCollider;
    engine::Handle<engine::WheelCollider> _backLeftCollider;
    engine::Handle<engine::WheelCollider> _backRightCollider;
    engine::Handle<engine::Node> _frontLeftMesh;
    engine::Handle<engine::Node> _frontRightMesh;
    engine::Handle<engine::Node> _backLeftMesh;
    engine::Handle<engine::Node> _backRightMesh;

    BOOST_DESCRIBE_CLASS(SimulationCarWheels, (engine::Component), (), (),
                         (_frontLeftCollider, _frontRightCollider, _backLeftCollider, _backRightCollider,
                          _frontLeftMesh, _frontRightMesh, _backLeftMesh, _backRightMesh))
};

}  // namespace game::race
