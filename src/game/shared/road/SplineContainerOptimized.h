// One segment of a road chain: its spline, the spline's length taken once, and one sample reused by every evaluation.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Handle.h"
#include "engine/scene/Spline.h"

namespace game::shared {

/// Made by the chain each time a spline is added, so a road part laid again gets a fresh length. The spline's
/// samples are brought up to date with where it now lies before the length is taken.
class SplineContainerOptimized final {
public:
    explicit SplineContainerOptimized(engine::Spline& spline);

    /// Empty once the spline's node is gone.
    engine::Spline* Computer() const { return _computer.Get(); }
    /// World units from parameter 0 to 1, as measured when the segment was made.
    float Lenght() const { return _lenght; }

    /// The spline at `t` (0..1; outside it the nearer end): its position, its forward of length 1 and the rotation
    /// looking along that forward with the spline's up. A segment whose spline has gone gives its last sample.
    void EvaluateOptimized(double t, glm::vec3& position, glm::vec3& tangent, glm::quat& rotation);

private:
    engine::Handle<engine::Spline> _computer;
    float _lenght;
    engine::SplineSample _sample;
};

}  // namespace game::shared
