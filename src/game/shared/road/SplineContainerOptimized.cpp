/*
 * Measures a spline once, then evaluates it through one stored sample that each call overwrites.
 */
#include "game/shared/road/SplineContainerOptimized.h"

#include <cmath>

#include "game/shared/road/RoadMath.h"

namespace game::shared {

SplineContainerOptimized::SplineContainerOptimized(engine::Spline& spline) : _computer(&spline), _lenght(0) {
    spline.Refresh();
    _lenght = spline.Length(0, 1);
}

void SplineContainerOptimized::EvaluateOptimized(double t, glm::vec3& position, glm::vec3& tangent,
                                                 glm::quat& rotation) {
    if (engine::Spline* spline = _computer.Get()) spline->Evaluate(t, _sample);
    position = _sample.Position;
    const float squared = glm::dot(_sample.Forward, _sample.Forward);
    // A forward of (0, 0, 4) is scaled by 0.25 to length 1; a zero forward stays zero, for which
    // LookRotation gives the identity.
    tangent = squared > 0 ? _sample.Forward * (1 / std::sqrt(squared)) : glm::vec3(0);
    rotation = RoadMath::LookRotation(tangent, _sample.Up);
}

}  // namespace game::shared
