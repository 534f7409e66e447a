// Pieces shared by the physics tests: stepping, colliders on fresh nodes, and a listener that writes a log.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace physics_test {

/// Runs `steps` frames of exactly one physics step each.
inline void Step(engine::World& world, int steps = 1) {
    for (int i = 0; i < steps; ++i) world.RunFrame(world.GetTime().FixedDeltaTime);
}

inline engine::BoxCollider& AddBox(engine::Node& node, const glm::vec3& size, bool trigger = false, int layer = 0) {
    auto& box = node.AddComponent<engine::BoxCollider>();
    box.Size = size;
    box.IsTrigger = trigger;
    box.Layer = layer;
    return box;
}

inline engine::Node& BoxNode(engine::World& world, const std::string& name, const glm::vec3& position,
                             const glm::vec3& size, bool trigger = false, int layer = 0) {
    engine::Node& node = world.Persistent().CreateNode(name);
    node.SetPosition(position);
    AddBox(node, size, trigger, layer);
    return node;
}

/// Writes "<own name> enter|stay|exit <other's node name>" for every callback.
struct TriggerLog final : engine::Component, engine::ITriggerListener {
    explicit TriggerLog(std::vector<std::string>& log) : Lines(&log) {}
    void OnTriggerEnter(engine::Collider& other) override { Write("enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Write("stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Write("exit", other); }
    void Write(const char* what, engine::Collider& other) {
        Lines->push_back(GetNode().Name() + " " + what + " " + other.GetNode().Name());
    }
    std::vector<std::string>* Lines;
};

/// Moves its node by `Velocity` every physics step, as game code moves the race cars.
struct StepMover final : engine::Component {
    explicit StepMover(const glm::vec3& velocity) : Velocity(velocity) {}
    void FixedUpdate() override {
        GetNode().SetPosition(GetNode().Position() + Velocity * GetWorld().GetTime().DeltaTime);
    }
    glm::vec3 Velocity;
};

}  // namespace physics_test
