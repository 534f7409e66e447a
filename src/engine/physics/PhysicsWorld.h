// The physics scene of a world: colliders, bodies and wheels, stepped in the frame's physics phase, and its queries.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/HookList.h"
#include "engine/scene/World.h"

namespace engine {

class Collider;
class Rigidbody;
class TriggerTracker;
class WheelCollider;

/// Made by the first collider, body or wheel that becomes active (or by `Of`). Each physics step, in
/// `Phase::Physics`: nodes moved by game code carry their colliders along; wheels push their bodies; the solver steps
/// once by `Time::FixedDeltaTime`; bodies write their poses back to their nodes; trigger pairs are found, sweeping
/// every collider from its pose at the previous step; and then their listeners are told (see ITriggerListener).
class PhysicsWorld final : public WorldSystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    /// The world's physics scene, made on first use.
    static PhysicsWorld& Of(World& world);

    glm::vec3 Gravity() const { return _gravity; }
    void SetGravity(const glm::vec3& gravity);

    /// Every pair of layers meets until told otherwise; the matrix is symmetric.
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    /// The layers that `layer` meets.
    std::uint32_t CollisionMask(int layer) const { return _matrix[layer & 31]; }

    /// A collider that moves further than this between two steps jumped there: it sweeps nothing on the way.
    float MaxSweepDistance = 20;

    /// The nearest collider on a ray from `origin` along `direction` (need not be unit length), within `maxDistance`,
    /// on a layer in `layerMask`. None for a zero direction.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      std::uint32_t layerMask = AllLayers,
                                      QueryTriggers triggers = QueryTriggers::Ignore);
    /// The same for a sphere of `radius` moved along the ray. A collider that already overlaps the sphere at
    /// `origin` may be reported at distance 0.
    std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                         float maxDistance, std::uint32_t layerMask = AllLayers,
                                         QueryTriggers triggers = QueryTriggers::Ignore);

private:
    friend class Collider;
    friend class Rigidbody;
    friend class WheelCollider;
    friend class TriggerTracker;
    struct Bullet;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(WheelCollider& wheel);
    void Remove(WheelCollider& wheel);

    void Step();
    /// Takes up what game code changed: fields, node poses, which body each collider belongs to.
    void Sync();
    void SyncBodyPose(Rigidbody& body);
    void SyncCollider(Collider& collider);
    void SyncBodyMass(Rigidbody& body);
    void Detach(Collider& collider);
    void PlaceStandalone(Collider& collider);
    void AddBodyToWorld(Rigidbody& body);
    void RemoveBodyFromWorld(Rigidbody& body);
    void SimulateWheels(float seconds);
    void WriteBack();
    void WakeAll();
    /// The nearest registered body on the collider's node or above it.
    static Rigidbody* FindBody(const Collider& collider);
    /// Broadphase filter of a collider object.
    std::pair<int, int> Filter(const Collider& collider) const;
    std::optional<RaycastHit> Cast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                                   std::uint32_t layerMask, QueryTriggers triggers, const Rigidbody* ignore);

    World& _world;
    std::unique_ptr<Bullet> _bullet;
    std::unique_ptr<TriggerTracker> _triggers;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    std::vector<WheelCollider*> _wheels;
    std::array<std::uint32_t, LayerCount> _matrix;
    glm::vec3 _gravity{0, -9.81f, 0};
    std::uint32_t _nextId = 1;
    HookList::Id _hook = 0;
};

}  // namespace engine
