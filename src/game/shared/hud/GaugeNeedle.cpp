/*
 * Eases an angle by aiming at the equivalent of the target nearest to the current angle, so the
 * aim may lie outside 0..360.
 */
#include "game/shared/hud/GaugeNeedle.h"

#include <cmath>

#include "engine/core/SmoothDamp.h"

namespace game::shared {

float GaugeNeedle::DeltaAngle(float from, float to) {
    // fmod keeps the dividend's sign, hence the lift by 360: from 350 to 10 gives -340, then 20.
    float delta = std::fmod(to - from, 360.0f);
    if (delta < 0) delta += 360.0f;
    return delta > 180.0f ? delta - 360.0f : delta;
}

float GaugeNeedle::Step(float current, float target, float& velocity, float deltaTime, float animationSpeed) {
    const float aim = current + DeltaAngle(current, target);
    return engine::SmoothDamp(current, aim, velocity, deltaTime * animationSpeed, deltaTime);
}

}  // namespace game::shared
