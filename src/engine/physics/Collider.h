// A shape on a node that bodies rest on, rays strike and triggers report: the base of the box, sphere and capsule.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/scene/Component.h"

class btCollisionObject;
class btConvexShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// A collider below a Rigidbody (on its node or under it) moves with that body; any other stands where its node is,
/// and game code may move that node every step. Fields may change at any time: the world takes them up before the
/// next step or query. Switching the component off or deactivating its node takes the shape out of the world.
/// Scale: the node's lossy scale stretches the shape along its own axes.
class Collider : public Component {
public:
    ~Collider() override;

    glm::vec3 Center{0};     ///< Node-local position of the shape's centre.
    bool IsTrigger = false;  ///< Reports overlaps to ITriggerListener and stops nothing.
    int Layer = 0;           ///< 0..31; the world's layer matrix says which layers meet.

    /// The point of this shape nearest to `point` (world), where the shape is now; `point` itself when inside.
    glm::vec3 ClosestPoint(const glm::vec3& point) const;
    /// The registered body this collider moves with, or null.
    Rigidbody* AttachedRigidbody() const;
    /// World pose of the shape's centre: the node's rotation, and `Center` taken through the node.
    glm::vec3 WorldCenter() const;
    glm::quat WorldRotation() const;

    enum class ShapeKind { Box, Sphere, Capsule };
    /// What the world builds the shape from, in world units (scale applied).
    struct ShapeParams {
        ShapeKind Kind = ShapeKind::Box;
        glm::vec3 HalfExtents{0};  ///< Box.
        float Radius = 0;          ///< Sphere and capsule.
        float HalfLength = 0;      ///< Capsule: half the distance between its two sphere centres.
        int Axis = 1;              ///< Capsule: 0 x, 1 y, 2 z.
        bool operator==(const ShapeParams&) const = default;
    };

protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class TriggerTracker;

    /// `scale` is the absolute lossy scale of the node.
    virtual ShapeParams Params(const glm::vec3& scale) const = 0;
    ShapeParams CurrentParams() const;
    /// Smallest half thickness and bounding radius of the built shape: they pace the trigger sweep.
    float Thickness() const;
    float Reach() const;

    PhysicsWorld* _world = nullptr;  // Set while registered.
    std::uint32_t _id = 0;           // Non-zero while registered; new at each registration.
    std::size_t _slot = 0;           // Place in the world's list.
    std::unique_ptr<btConvexShape> _shape;
    ShapeParams _params;                         // What `_shape` was built from.
    std::unique_ptr<btCollisionObject> _object;  // The world object when not part of a body.
    bool _objectInWorld = false;
    int _group = 0, _mask = 0;       // Broadphase filter `_object` was added with.
    std::uint32_t _poseVersion = 0;  // Node pose `_object` was placed at.
    Rigidbody* _body = nullptr;      // Body whose compound holds `_shape`.
    Rigidbody* _attached = nullptr;  // Body this collider moves with, trigger or not.
    glm::vec3 _childPosition{0};     // Pose within `_body`, as last given to it.
    glm::quat _childRotation{1, 0, 0, 0};
    bool _sweepValid = false;  // The trigger sweep starts from the pose below.
    glm::vec3 _sweepPosition{0};
    glm::quat _sweepRotation{1, 0, 0, 0};

    BOOST_DESCRIBE_CLASS(Collider, (Component), (Center, IsTrigger, Layer), (), ())
};

}  // namespace engine
