// Conversions between glm and Bullet values, for the physics sources only.
#pragma once

#include <btBulletCollisionCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Both libraries rotate with the same quaternion algebra (v' = q v q*), and Bullet's positions carry no
// handedness, so our left-handed space passes through component by component.
inline btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBullet(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBullet(glm::normalize(rotation)), ToBullet(position));
}

}  // namespace engine

namespace engine {

/// What a Bullet object's user pointer points at, kept in its user index.
enum BulletObjectTag : int { ColliderObject = 1, BodyObject = 2 };

}  // namespace engine
