/*
 * Changes one part of a node's transform by reading the whole vector, replacing the part in a copy
 * and writing the copy back. World setters read and write the world position, local ones the local
 * position or scale, and the two are not mixed.
 */
#include "common/extensions/TransformExtensions.h"

#include <cmath>

#include "common/extensions/Vector3Extensions.h"

namespace common {

// Only the direction's angle counts, not its length: (0, 2) gives 90 degrees. Local x and y angles
// are overwritten with 0.
void TransformExtensions::LookAt2DDirectionLocal(engine::Node& me, const glm::vec2& direction) {
    me.SetLocalEulerAngles({0, 0, std::atan2(direction.y, direction.x) * Vector3Extensions::Rad2Deg});
}

void TransformExtensions::SetX(engine::Node& t, float value) {
    t.SetPosition(Vector3Extensions::WithX(t.Position(), value));
}

void TransformExtensions::SetY(engine::Node& t, float value) {
    t.SetPosition(Vector3Extensions::WithY(t.Position(), value));
}

void TransformExtensions::SetZ(engine::Node& t, float value) {
    t.SetPosition(Vector3Extensions::WithZ(t.Position(), value));
}

// Both coordinates are replaced before the single write, so the node is never placed at the new x
// with the old y.
void TransformExtensions::SetXY(engine::Node& t, float xValue, float yValue) {
    t.SetPosition(Vector3Extensions::WithY(Vector3Extensions::WithX(t.Position(), xValue), yValue));
}

void TransformExtensions::SetLocalX(engine::Node& t, float value) {
    t.SetLocalPosition(Vector3Extensions::WithX(t.LocalPosition(), value));
}

void TransformExtensions::SetLocalY(engine::Node& t, float value) {
    t.SetLocalPosition(Vector3Extensions::WithY(t.LocalPosition(), value));
}

void TransformExtensions::SetLocalZ(engine::Node& t, float value) {
    t.SetLocalPosition(Vector3Extensions::WithZ(t.LocalPosition(), value));
}

void TransformExtensions::SetLocalScaleY(engine::Node& t, float value) {
    t.SetLocalScale(Vector3Extensions::WithY(t.LocalScale(), value));
}

}  // namespace common
