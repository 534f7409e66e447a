/*
 * Lowers a speed multiplier while the road's tangent differs enough from an older reference
 * tangent, and raises it back towards 1 otherwise. The distance is counted before the angle is
 * measured, so on a step that renews the reference the bend is judged against the tangent just
 * stored.
 */
#include "game/shared/cars/CarTurningsHandler.h"

#include <algorithm>

#include "game/shared/cars/TurningSlowDownConstants.h"
#include "game/shared/road/RoadMath.h"

namespace game::shared {

using Turning = TurningSlowDownConstants;

void CarTurningsHandler::UpdateParams(float rawSpeed, float moveDelta, float timeDelta, const glm::vec3& tangent) {
    UpdateMoveDelta(moveDelta, tangent);
    UpdateSpeedMult(rawSpeed, timeDelta, tangent);
}

void CarTurningsHandler::UpdateMoveDelta(float moveDelta, const glm::vec3& tangent) {
    _passedMoveLenght += moveDelta;
    if (_passedMoveLenght > Turning::MoveBlockLenght) {
        _lastTangent = tangent;
        _passedMoveLenght = 0;
    }
}

void CarTurningsHandler::UpdateSpeedMult(float speed, float timeDelta, const glm::vec3& tangent) {
    const float angle = RoadMath::Angle(_lastTangent, tangent);
    if (angle > Turning::StartLoseAccelerationTurningAngle) {
        // In a sharp bend below the threshold speed the multiplier is held: it neither falls nor
        // recovers.
        if (speed < Turning::StartLoseAccelerationSpeed) return;
        TurningSpeedMult =
            std::clamp(TurningSpeedMult - Turning::LoseSpeedMult * timeDelta, Turning::TurningMinSpeedMult, 1.0f);
    } else if (TurningSpeedMult < 1) {
        TurningSpeedMult = std::clamp(TurningSpeedMult + Turning::AddSpeedMult * timeDelta, 0.0f, 1.0f);
    }
}

}  // namespace game::shared
