#include "common/extensions/TransformExtensions.h"

#include <cmath>

#include "common/extensions/Vector3Extensions.h"

namespace common {

void TransformExtensions::LookAt2DDirectionLocal(engine::Node& me, const glm::vec2& direction) {
    me.SetLocalEulerAngles({0, 0, std::atan2(direction.y, direction.x) * Vector3Extensions::Rad2Deg});
}

void TransformExtensions::SetX(engine::Node& t, float value) {
    glm::vec3 position = t.Position();
    position.x = value;
    t.SetPosition(position);
}

void TransformExtensions::SetY(engine::Node& t, float value) {
    glm::vec3 position = t.Position();
    position.y = value;
    t.SetPosition(position);
}

void TransformExtensions::SetZ(engine::Node& t, float value) {
    glm::vec3 position = t.Position();
    position.z = value;
    t.SetPosition(position);
}

void TransformExtensions::SetXY(engine::Node& t, float xValue, float yValue) {
    glm::vec3 position = t.Position();
    position.x = xValue;
    position.y = yValue;
    t.SetPosition(position);
}

void TransformExtensions::SetLocalX(engine::Node& t, float value) {
    glm::vec3 position = t.LocalPosition();
    position.x = value;
    t.SetLocalPosition(position);
}

void TransformExtensions::SetLocalY(engine::Node& t, float value) {
    glm::vec3 position = t.LocalPosition();
    position.y = value;
    t.SetLocalPosition(position);
}

void TransformExtensions::SetLocalZ(engine::Node& t, float value) {
    glm::vec3 position = t.LocalPosition();
    position.z = value;
    t.SetLocalPosition(position);
}

void TransformExtensions::SetLocalScaleY(engine::Node& t, float value) {
    glm::vec3 scale = t.LocalScale();
    scale.y = value;
    t.SetLocalScale(scale);
}

}  // namespace common
