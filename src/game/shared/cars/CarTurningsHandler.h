// A speed multiplier for the idle player's car that drops in sharp bends at speed.
#pragma once

#include <glm/vec3.hpp>

namespace game::shared {

/// One per idle player car. The bend is measured against a reference tangent renewed every `MoveBlockLenght` of
/// driving; the idle mode multiplies its target speed by `TurningSpeedMult`.
class CarTurningsHandler final {
public:
    /// 0.2 to 1; 1 at first.
    float TurningSpeedMult = 1;

    /// Each physics step: the car's speed, the distance about to be driven, the step and the current tangent.
    void UpdateParams(float rawSpeed, float moveDelta, float timeDelta, const glm::vec3& tangent);
    /// Only counts the distance, renewing the reference when it is due.
    void UpdateMoveDelta(float moveDelta, const glm::vec3& tangent);
    void SetTangent(const glm::vec3& tangent) { _lastTangent = tangent; }
    void UpdateSpeedMult(float speed, float timeDelta, const glm::vec3& tangent);

private:
    glm::vec3 _lastTangent{0};
    float _passedMoveLenght = 0;
};

}  // namespace game::shared
