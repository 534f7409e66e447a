// Finds the trigger pairs that touched during a physics step, sweeping each collider from its last pose, and tells
// their listeners.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

class Collider;
class PhysicsWorld;

/// Owned by the physics world. A pair is tested when at least one side is a trigger, their layers meet, and they
/// are neither on one node nor on one body. Cost: every trigger against every collider, bounding boxes first.
class TriggerTracker final {
public:
    /// After the step's simulation: which pairs touched at any point between the previous poses and these.
    void Update(PhysicsWorld& world);
    /// Calls the listeners for what `Update` found; they may change anything.
    void Deliver();

private:
    struct Sweep {
        Collider* Shape;
        glm::vec3 From, To;
        glm::quat FromRotation, ToRotation;
        glm::vec3 Min, Max;  // World bounds of the whole sweep.
        float Thickness, Reach;
    };
    struct Contact {
        std::uint64_t Key;  // Lower id in the high half.
        Handle<Collider> A, B;
        std::uint32_t IdA, IdB;
        bool Announced;  // Its enter has been delivered.
    };
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind What;
        Handle<Collider> A, B;
        std::uint32_t IdA, IdB;
        std::size_t ContactIndex;  // Into `_contacts`, for enters and stays.
    };

    static bool Touch(const Sweep& a, const Sweep& b);
    static void Tell(Collider& self, Collider& other, Kind what);

    std::vector<Sweep> _sweeps;
    std::vector<Contact> _touching;
    std::vector<Contact> _contacts;  // Sorted by key.
    std::vector<Event> _events;
    std::vector<Event> _later;  // Enters and stays, which go after the exits.
};

}  // namespace engine
