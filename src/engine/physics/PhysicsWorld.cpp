/*
 * Keeps a Bullet dynamics world in step with the scene's nodes and components. Registration only
 * records a collider, body or wheel; Sync later carries poses, shapes and masses into Bullet. Step
 * runs in the physics phase: sync, wheels, drag, simulation, poses back to the nodes, then
 * triggers. Raycast and SphereCast sync as well, so they take in changes made since the last step.
 * The components remember what Bullet was last given, and a difference from that is what starts
 * work.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Node.h"

namespace engine {

// Members are built top to bottom and destroyed bottom to top, so the world, which points at the
// other four, must stay last.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

namespace {

// Bullet's default collision margin, and the share of a thin box's half width it may take at most.
constexpr float Margin = 0.04f;

// The collider owns the result and Bullet keeps a raw pointer to it, so SyncCollider takes the old
// shape out of its compound or the world before replacing it.
std::unique_ptr<btConvexShape> MakeShape(const Collider::ShapeParams& params) {
    using Kind = Collider::ShapeKind;
    std::unique_ptr<btConvexShape> shape;
    switch (params.Kind) {
        case Kind::Box: {
            shape = std::make_unique<btBoxShape>(ToBullet(params.HalfExtents));
            const float thinnest = std::min({params.HalfExtents.x, params.HalfExtents.y, params.HalfExtents.z});
            // A half width of 0.1 gets a margin of 0.025; from 0.16 upwards the full 0.04 applies.
            shape->setMargin(std::min(Margin, thinnest * 0.25f));
            break;
        }
        case Kind::Sphere:
            shape = std::make_unique<btSphereShape>(params.Radius);
            break;
        case Kind::Capsule: {
            // Bullet wants the distance between the sphere centres, not the full height: radius
            // 0.5 and half length 0.5 give length 1 and a capsule 2 tall.
            const float length = params.HalfLength * 2;
            if (params.Axis == 0)
                shape = std::make_unique<btCapsuleShapeX>(params.Radius, length);
            else if (params.Axis == 2)
                shape = std::make_unique<btCapsuleShapeZ>(params.Radius, length);
            else
                shape = std::make_unique<btCapsuleShape>(params.Radius, length);
            break;
        }
    }
    return shape;
}

/// The pose of a collider's shape in its body's node frame (unscaled, world units), from the local transforms in
/// between: exact however far from the origin the body is.
void PoseInBody(const Collider& collider, const Node& bodyNode, glm::vec3& position, glm::quat& rotation) {
    // Climbs from the collider's node to just below the body's, applying each local transform. The
    // body's own scale comes last; its position and rotation are left out because the Bullet body
    // carries them. On the body's own node the loop does nothing: a Center of (0, 1, 0) at scale 2
    // gives (0, 2, 0).
    position = collider.Center;
    rotation = glm::quat(1, 0, 0, 0);
    for (const Node* node = &collider.GetNode(); node && node != &bodyNode; node = node->Parent()) {
        position = node->LocalPosition() + node->LocalRotation() * (node->LocalScale() * position);
        rotation = node->LocalRotation() * rotation;
    }
    position *= bodyNode.LossyScale();
}

Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    // A standalone object points straight at its collider. A body's object holds a compound, where
    // the child index picks a shape and the user pointer set in SyncCollider leads to the
    // collider. A body on its empty shape yields null.
    if (object->getUserIndex() == ColliderObject) return static_cast<Collider*>(object->getUserPointer());
    const btCollisionShape* shape = object->getCollisionShape();
    if (object->getUserIndex() != BodyObject || !shape->isCompound()) return nullptr;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
}

/// Which colliders a query sees.
struct QueryFilter {
    std::uint32_t LayerMask;
    QueryTriggers Triggers;
    const btCollisionObject* Ignore;

    bool Object(const btCollisionObject* object) const {
        // A null Ignore matches nothing, as Bullet passes real objects here.
        if (object == Ignore) return false;
        if (object->getUserIndex() != ColliderObject) return true;  // A body: its children are told apart below.
        return Accepts(static_cast<const Collider*>(object->getUserPointer()));
    }
    bool Accepts(const Collider* collider) const {
        return collider && (LayerMask & LayerBit(collider->Layer)) &&
               (Triggers == QueryTriggers::Collide || !collider->IsTrigger);
    }
};

int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    // For a compound, Bullet reports the child's index in the triangle field. A plain convex shape
    // comes without info, and ColliderOf needs no index for a standalone object.
    return info ? info->m_triangleIndex : -1;
}

struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, const QueryFilter& filter)
        : ClosestRayResultCallback(from, to), Filter(filter) {}
    // Replaces Bullet's group and mask test, so triggers, whose mask is 0, can still be found.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
        Collider* collider = ColliderOf(result.m_collisionObject, ChildIndex(result.m_localShapeInfo));
        // Handing back the current closest fraction leaves the ray as long as it was, so a refused
        // collider does not hide what lies behind it.
        if (!Filter.Accepts(collider)) return m_closestHitFraction;
        // Set together with the closest hit, so Found belongs to the fraction, point and normal
        // the base class keeps.
        Found = collider;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
    }
    QueryFilter Filter;
    Collider* Found = nullptr;
};

struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const QueryFilter& filter)
        : ClosestConvexResultCallback(from, to), Filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    // Follows the same rules as the ray version; Bullet's sweep has its own result type and needs
    // its own callback.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
        Collider* collider = ColliderOf(result.m_hitCollisionObject, ChildIndex(result.m_localShapeInfo));
        if (!Filter.Accepts(collider)) return m_closestHitFraction;
        Found = collider;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
    }
    QueryFilter Filter;
    Collider* Found = nullptr;
};

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : _world(world), _bullet(std::make_unique<Bullet>()), _triggers(std::make_unique<TriggerTracker>()) {
    // Every layer meets every other until SetLayersCollide says otherwise.
    _matrix.fill(AllLayers);
    _bullet->world.setGravity(ToBullet(_gravity));
    _hook = world.Hooks(Phase::Physics).Add([this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
    // The hook captured this, so it goes before anything it would use is torn down.
    _world.Hooks(Phase::Physics).Remove(_hook);
    // Normally empty by now: scenes unload before systems go.
    while (!_colliders.empty()) Remove(*_colliders.back());
    while (!_wheels.empty()) Remove(*_wheels.back());
    while (!_bodies.empty()) Remove(*_bodies.back());
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
    // The system is created on first use, so a world without physics components or queries need
    // not carry one.
    if (auto* found = world.FindSystem<PhysicsWorld>()) return *found;
    return world.AddSystem<PhysicsWorld>(world);
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    _gravity = gravity;
    _bullet->world.setGravity(ToBullet(gravity));
    for (Rigidbody* body : _bodies)
        if (!body->_builtGravity) body->_body->setGravity(btVector3(0, 0, 0));
    WakeAll();
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    // Indices wrap as in LayerBit: 33 becomes 1 and -1 becomes 31.
    a &= 31;
    b &= 31;
    if (collide) {
        // Both rows change together, because Bullet lets a pair meet only when each side's mask
        // holds the other's group.
        _matrix[a] |= LayerBit(b);
        _matrix[b] |= LayerBit(a);
    } else {
        _matrix[a] &= ~LayerBit(b);
        _matrix[b] &= ~LayerBit(a);
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return (_matrix[a & 31] & LayerBit(b)) != 0;
}

// Registration. Colliders, bodies and wheels join as they become active and enabled, and leave as they stop.

void PhysicsWorld::Add(Collider& collider) {
    // Nothing reaches Bullet yet: the shape is built and placed by the next Sync, which also sees
    // fields set after enabling.
    collider._world = this;
    collider._id = _nextId++;
    collider._slot = _colliders.size();
    // A collider switched on again elsewhere must not sweep triggers from the pose it had before.
    collider._sweepValid = false;
    collider._attached = nullptr;
    _colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    // Makes a second call harmless, as when OnDisable is followed by the destructor.
    if (collider._world != this) return;
    const bool solid = !collider.IsTrigger;
    Detach(collider);
    // Fills the gap with the last entry: removing slot 1 of four moves slot 3 there. When the
    // collider is itself the last, it is written over itself and popped.
    Collider* last = _colliders.back();
    _colliders[collider._slot] = last;
    last->_slot = collider._slot;
    _colliders.pop_back();
    collider._world = nullptr;
    collider._id = 0;
    collider._attached = nullptr;
    // Whatever slept on it must notice it has gone.
    if (solid) WakeAll();
}

void PhysicsWorld::Add(Rigidbody& body) {
    body._world = this;
    body._slot = _bodies.size();
    body._poseVersion = body.GetNode().PoseVersion() - 1;  // Placed from its node at the next sync.
    body._massDirty = true;
    _bodies.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body._world != this) return;
    // The colliders stay registered. With the links cut, no hit can name the departed body, and
    // the next Sync attaches them to a body further up or lets them stand alone.
    for (Collider* collider : _colliders) {
        if (collider->_body == &body) Detach(*collider);
        if (collider->_attached == &body) collider->_attached = nullptr;
    }
    RemoveBodyFromWorld(body);
    Rigidbody* last = _bodies.back();
    _bodies[body._slot] = last;
    last->_slot = body._slot;
    _bodies.pop_back();
    body._world = nullptr;
}

void PhysicsWorld::Add(WheelCollider& wheel) {
    wheel._world = this;
    wheel._slot = _wheels.size();
    _wheels.push_back(&wheel);
}

void PhysicsWorld::Remove(WheelCollider& wheel) {
    if (wheel._world != this) return;
    WheelCollider* last = _wheels.back();
    _wheels[wheel._slot] = last;
    last->_slot = wheel._slot;
    _wheels.pop_back();
    wheel._world = nullptr;
}

Rigidbody* PhysicsWorld::FindBody(const Collider& collider) {
    // The nearest registered body wins, starting with the collider's own node. One that is not
    // registered is passed over and the climb goes on.
    for (const Node* node = &collider.GetNode(); node; node = node->Parent())
        if (Rigidbody* body = node->GetComponent<Rigidbody>(); body && body->_world) return body;
    return nullptr;
}

std::pair<int, int> PhysicsWorld::Filter(const Collider& collider) const {
    // Triggers take part in no contact: the tracker finds their pairs itself, and queries pass the filter by.
    const int group = static_cast<int>(LayerBit(collider.Layer));
    const int mask = collider.IsTrigger ? 0 : static_cast<int>(CollisionMask(collider.Layer));
    return {group, mask};
}

// Synchronisation: from the nodes and fields game code changed into Bullet.

void PhysicsWorld::Sync() {
    // The order of the three passes matters: poses set the centre offsets that the collider pass
    // subtracts, and colliders fill the compounds and filters that the mass pass reads. The
    // filters are zeroed here because colliders only add bits to them.
    for (Rigidbody* body : _bodies) {
        SyncBodyPose(*body);
        body->_nextGroup = 0;
        body->_nextMask = 0;
    }
    for (Collider* collider : _colliders) SyncCollider(*collider);
    for (Rigidbody* body : _bodies) SyncBodyMass(*body);
}

void PhysicsWorld::SyncBodyPose(Rigidbody& body) {
    const Node& node = body.GetNode();
    const bool moved = node.PoseVersion() != body._poseVersion;
    // Without this return, each sync would wake the body and set its transform again.
    if (!moved && body.CenterOfMass == body._builtCenter) return;
    const glm::quat rotation = node.Rotation();
    // The centre of mass in world units but still unrotated: (0, -0.5, 0) at scale 2 becomes (0,
    // -1, 0).
    body._centerOffset = body.CenterOfMass * node.LossyScale();
    // Bullet puts a body's origin at its centre of mass. SyncCollider subtracts the same offset
    // from child poses and WriteBack takes it off again, so the three must agree.
    const btTransform pose = ToBullet(node.Position() + rotation * body._centerOffset, rotation);
    body._body->setWorldTransform(pose);
    if (!body.IsKinematic) {
        // Moved by hand: it jumps there, keeping its velocity. A kinematic body takes its velocity from the move.
        body._body->setInterpolationWorldTransform(pose);
        body._body->activate(true);
        if (moved && body._inWorld) body._teleported = true;
    }
    // The world-space inertia depends on the rotation just set.
    body._body->updateInertiaTensor();
    body._poseVersion = node.PoseVersion();
    if (body.CenterOfMass != body._builtCenter) {
        body._builtCenter = body.CenterOfMass;
        body._massDirty = true;
    }
}

void PhysicsWorld::Detach(Collider& collider) {
    // Only the links to Bullet are cut. The collider keeps its shape and object, ready for use if
    // it registers again.
    if (Rigidbody* body = collider._body) {
        body->_compound->removeChildShape(collider._shape.get());
        body->_massDirty = true;
        collider._body = nullptr;
    }
    if (collider._objectInWorld) {
        _bullet->world.removeCollisionObject(collider._object.get());
        collider._objectInWorld = false;
    }
}

void PhysicsWorld::SyncCollider(Collider& collider) {
    Rigidbody* attached = FindBody(collider);
    collider._attached = attached;
    // A trigger never joins the compound, where it would act as solid; it stands alone even when
    // it moves with a body.
    Rigidbody* holder = collider.IsTrigger ? nullptr : attached;
    const Collider::ShapeParams params = collider.CurrentParams();
    const bool rebuild = !collider._shape || !(params == collider._params);
    // Must come before the rebuild below, which frees the old shape while the compound would still
    // point at it. Changing body or turning into a trigger also ends up here.
    if (collider._body && (collider._body != holder || rebuild)) {
        collider._body->_compound->removeChildShape(collider._shape.get());
        collider._body->_massDirty = true;
        collider._body = nullptr;
    }
    // A shape is either in a compound or in the world by itself, so gaining a holder takes the
    // standalone object out.
    if (collider._objectInWorld && (holder || rebuild)) {
        _bullet->world.removeCollisionObject(collider._object.get());
        collider._objectInWorld = false;
    }
    if (rebuild) {
        collider._shape = MakeShape(params);
        collider._shape->setUserPointer(&collider);
        collider._params = params;
    }
    if (!holder) return PlaceStandalone(collider);

    // A body has one broadphase filter, so it gathers the bits of its solid colliders: layers 1
    // and 3 give group 2 | 8 = 10.
    holder->_nextGroup |= static_cast<int>(LayerBit(collider.Layer));
    holder->_nextMask |= static_cast<int>(CollisionMask(collider.Layer));
    glm::vec3 position;
    glm::quat rotation;
    PoseInBody(collider, holder->GetNode(), position, rotation);
    position -= holder->_centerOffset;
    // Exact comparison is enough, since an untouched hierarchy repeats the same arithmetic.
    // Leaving here spares a still collider from marking the mass dirty at every sync.
    if (collider._body == holder && position == collider._childPosition && rotation == collider._childRotation) return;
    const btTransform local = ToBullet(position, rotation);
    collider._childPosition = position;
    collider._childRotation = rotation;
    // The body's inertia is worked out from where its child shapes sit.
    holder->_massDirty = true;
    if (collider._body != holder) {
        holder->_compound->addChildShape(local, collider._shape.get());
        collider._body = holder;
        return;
    }
    btCompoundShape& compound = *holder->_compound;
    // The index is searched for each time because Bullet reorders the children when one is
    // removed.
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (compound.getChildShape(i) == collider._shape.get()) compound.updateChildTransform(i, local, true);
}

void PhysicsWorld::PlaceStandalone(Collider& collider) {
    if (!collider._object) {
        collider._object = std::make_unique<btCollisionObject>();
        collider._object->setUserPointer(&collider);
        collider._object->setUserIndex(ColliderObject);
    }
    btCollisionObject& object = *collider._object;
    const auto [group, mask] = Filter(collider);
    const int flags =
        btCollisionObject::CF_STATIC_OBJECT | (collider.IsTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
    // Bullet takes the filter when an object is added, so a new layer, matrix entry or trigger
    // state means leaving and joining again.
    if (collider._objectInWorld &&
        (group != collider._group || mask != collider._mask || object.getCollisionFlags() != flags)) {
        _bullet->world.removeCollisionObject(&object);
        collider._objectInWorld = false;
    }
    const Node& node = collider.GetNode();
    if (!collider._objectInWorld || node.PoseVersion() != collider._poseVersion) {
        object.setWorldTransform(ToBullet(collider.WorldCenter(), collider.WorldRotation()));
        collider._poseVersion = node.PoseVersion();
    }
    if (collider._objectInWorld) return;
    // The shape may be new since the object was last in the world; a rebuild has always taken the
    // object out first, so it passes through here.
    object.setCollisionShape(collider._shape.get());
    object.setCollisionFlags(flags);
    _bullet->world.addCollisionObject(&object, group, mask);
    collider._group = group;
    collider._mask = mask;
    collider._objectInWorld = true;
}

void PhysicsWorld::SyncBodyMass(Rigidbody& body) {
    btRigidBody& rigid = *body._body;
    const bool solid = body._compound->getNumChildShapes() > 0;
    // Without solid colliders the body uses its empty shape, so it can still move and fall.
    btCollisionShape* shape = solid ? static_cast<btCollisionShape*>(body._compound.get()) : body._empty.get();
    // Shape, kind and filter changes go through leaving and joining the world, as Bullet wants.
    const bool rejoin = !body._inWorld || rigid.getCollisionShape() != shape ||
                        body.IsKinematic != body._builtKinematic || body._nextGroup != body._group ||
                        body._nextMask != body._mask;
    // Joining the world implies fresh mass properties; a changed mass or child shape needs them
    // without rejoining.
    const bool remass = rejoin || body._massDirty || body.Mass != body._builtMass;
    if (!remass && body.UseGravity == body._builtGravity) return;
    if (rejoin) RemoveBodyFromWorld(body);
    rigid.setCollisionShape(shape);
    int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.IsKinematic) {
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet treats zero mass as immovable, so forces and contacts do not push a kinematic
        // body.
        rigid.setMassProps(0, btVector3(0, 0, 0));
        // Kept from sleeping, so that moves of its node go on being turned into velocity.
        rigid.setActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid.setCollisionFlags(flags);
        // A mass of zero or less would make the body static in Bullet, so it is raised to 0.0001.
        const float mass = std::max(body.Mass, 1e-4f);
        btVector3 inertia(mass * 0.4f, mass * 0.4f, mass * 0.4f);  // A unit sphere's, while there is no shape.
        if (solid) body._compound->calculateLocalInertia(mass, inertia);
        rigid.setMassProps(mass, inertia);
        // A body that was kinematic must be forced out of this state, because plain
        // setActivationState refuses to leave it.
        if (rigid.getActivationState() == DISABLE_DEACTIVATION) rigid.forceActivationState(ACTIVE_TAG);
        if (solid) {
            // Continuous collision for what moves more than half its thickness in a step.
            btVector3 low, high;
            body._compound->getAabb(btTransform::getIdentity(), low, high);
            const btVector3 half = (high - low) * 0.5f;
            const float thinnest = std::min({half.x(), half.y(), half.z()});
            rigid.setCcdMotionThreshold(thinnest * 0.5f);
            rigid.setCcdSweptSphereRadius(thinnest * 0.5f);
        }
    }
    // Set before joining: the world hands its own gravity to a joining body unless this flag is
    // there.
    if (body.UseGravity)
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (rejoin) AddBodyToWorld(body);
    // Comes after joining, so the body's own setting has the last word.
    rigid.setGravity(body.UseGravity ? ToBullet(_gravity) : btVector3(0, 0, 0));
    // Turns the new local inertia into world space at the body's present rotation.
    rigid.updateInertiaTensor();
    // These records are what the next sync compares with; skipping one would repeat the work each
    // time.
    body._builtMass = body.Mass;
    body._builtKinematic = body.IsKinematic;
    body._builtGravity = body.UseGravity;
    body._massDirty = false;
}

void PhysicsWorld::AddBodyToWorld(Rigidbody& body) {
    _bullet->world.addRigidBody(body._body.get(), body._nextGroup, body._nextMask);
    body._group = body._nextGroup;
    body._mask = body._nextMask;
    body._inWorld = true;
}

void PhysicsWorld::RemoveBodyFromWorld(Rigidbody& body) {
    // A body removed before its first sync was never added to Bullet.
    if (!body._inWorld) return;
    _bullet->world.removeRigidBody(body._body.get());
    body._inWorld = false;
}

void PhysicsWorld::WakeAll() {
    for (Rigidbody* body : _bodies)
        if (!body->IsKinematic) body->_body->activate(true);
}

// The step.

void PhysicsWorld::Step() {
    const float seconds = _world.GetTime().FixedDeltaTime;
    if (seconds <= 0) return;
    Sync();
    // Rays and sweeps look up the broadphase boxes, which must match the poses Sync has just set
    // before the wheels are given the world.
    _bullet->world.updateAabbs();
    SimulateWheels(seconds);
    for (Rigidbody* body : _bodies) {
        if (body->IsKinematic || !body->_inWorld) continue;
        btRigidBody& rigid = *body->_body;
        // Dividing slows the body without ever reversing it, however large the drag: drag 1 over
        // 0.02 s turns 10.2 into 10. A negative drag counts as none.
        rigid.setLinearVelocity(rigid.getLinearVelocity() / (1 + std::max(body->Drag, 0.0f) * seconds));
        rigid.setAngularVelocity(rigid.getAngularVelocity() / (1 + std::max(body->AngularDrag, 0.0f) * seconds));
    }
    // With 0 substeps Bullet advances by exactly this time at once, instead of cutting it into
    // fixed steps of its own.
    _bullet->world.stepSimulation(seconds, 0);
    WriteBack();
    // Runs after WriteBack, so the nodes already hold this step's poses.
    _triggers->Update(*this);
    // Comes last because listeners may switch colliders off or destroy nodes, which changes the
    // lists walked above.
    _triggers->Deliver();
}

void PhysicsWorld::SimulateWheels(float seconds) {
    // Takes the nearest body that is in the Bullet world. If that one is kinematic the search ends
    // with null, and the wheel only rests.
    auto bodyOf = [](const WheelCollider& wheel) -> Rigidbody* {
        for (const Node* node = &wheel.GetNode(); node; node = node->Parent())
            if (Rigidbody* body = node->GetComponent<Rigidbody>(); body && body->_world && body->_inWorld)
                return body->IsKinematic ? nullptr : body;
        return nullptr;
    };
    // Counting is finished before any wheel is simulated, so that each of a body's four wheels,
    // say, is told 4 and not its place in the row.
    for (Rigidbody* body : _bodies) body->_wheelCount = 0;
    for (WheelCollider* wheel : _wheels)
        if (Rigidbody* body = bodyOf(*wheel)) ++body->_wheelCount;
    for (WheelCollider* wheel : _wheels) {
        if (Rigidbody* body = bodyOf(*wheel))
            wheel->Simulate(*this, *body, body->_wheelCount, seconds);
        else
            wheel->Rest(seconds);
    }
}

void PhysicsWorld::WriteBack() {
    // Inside the step, so the node's Interpolated component blends from its last pose to this one.
    for (Rigidbody* body : _bodies) {
        // Kinematic bodies follow their nodes, not the other way round, and a sleeping body has
        // not moved.
        if (body->IsKinematic || !body->_inWorld || !body->_body->isActive()) continue;
        const btTransform& pose = body->_body->getWorldTransform();
        // Normalised so that rounding does not build up in the node's rotation.
        const glm::quat rotation = glm::normalize(FromBullet(pose.getRotation()));
        Node& node = body->GetNode();
        node.SetPose(FromBullet(pose.getOrigin()) - rotation * body->_centerOffset, rotation);
        // Takes note of the version this write produced; otherwise the next sync would read it as
        // a move by hand and teleport the body.
        body->_poseVersion = node.PoseVersion();
    }
}

// Queries.

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                std::uint32_t layerMask, QueryTriggers triggers) {
    // Game code may have moved nodes or changed fields since the last step. Each query pays for a
    // walk over all bodies and colliders.
    Sync();
    _bullet->world.updateAabbs();
    return Cast(origin, 0, direction, maxDistance, layerMask, triggers, nullptr);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                   float maxDistance, std::uint32_t layerMask, QueryTriggers triggers) {
    Sync();
    _bullet->world.updateAabbs();
    // Cast takes a radius of 0 as a ray, so a sphere is kept just above that.
    return Cast(origin, std::max(radius, 1e-4f), direction, maxDistance, layerMask, triggers, nullptr);
}

std::optional<RaycastHit> PhysicsWorld::Cast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                             float maxDistance, std::uint32_t layerMask, QueryTriggers triggers,
                                             const Rigidbody* ignore) {
    const float length = glm::length(direction);
    // Written as negated tests so that NaN is refused too. A distance of 0 passes.
    if (!(length > 1e-12f) || !(maxDistance >= 0)) return std::nullopt;
    const glm::vec3 unit = direction / length;
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * maxDistance);
    // Cast does not sync by itself: its caller must have run Sync and updateAabbs, as the two
    // queries above and Step do. A given body is left out with all its solid colliders.
    const QueryFilter filter{layerMask, triggers, ignore ? ignore->_body.get() : nullptr};
    RaycastHit hit;
    float fraction = 0;
    btVector3 normal;
    if (radius <= 0) {
        RayCallback callback(from, to, filter);
        _bullet->world.rayTest(from, to, callback);
        if (!callback.hasHit() || !callback.Found) return std::nullopt;
        hit.HitCollider = callback.Found;
        hit.Point = FromBullet(callback.m_hitPointWorld);
        fraction = callback.m_closestHitFraction;
        normal = callback.m_hitNormalWorld;
    } else {
        SweepCallback callback(from, to, filter);
        const btSphereShape sphere(radius);
        const btQuaternion still = btQuaternion::getIdentity();
        _bullet->world.convexSweepTest(&sphere, btTransform(still, from), btTransform(still, to), callback);
        if (!callback.hasHit() || !callback.Found) return std::nullopt;
        hit.HitCollider = callback.Found;
        hit.Point = FromBullet(callback.m_hitPointWorld);
        fraction = callback.m_closestHitFraction;
        normal = callback.m_hitNormalWorld;
    }
    // The fraction runs over the whole cast: 0.25 of a maximum of 8 is a distance of 2.
    hit.Distance = fraction * maxDistance;
    // Normalising a zero vector would give NaN, so the normal then points back along the cast.
    hit.Normal = normal.fuzzyZero() ? -unit : glm::normalize(FromBullet(normal));
    // Filled in by the last Sync; a trigger has it as well, though it is in no compound.
    hit.Body = hit.HitCollider->_attached;
    return hit;
}

}  // namespace engine
