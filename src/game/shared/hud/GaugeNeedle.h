// How the HUD's gauge needles swing towards where they point: damped, the short way round the dial.
#pragma once

namespace game::shared {

struct GaugeNeedle final {
    /// The needle's angle (degrees) after `deltaTime` seconds of easing from `current` towards `target`.
    /// The easing takes about `deltaTime` × `animationSpeed` seconds, so a speed below 1 settles within a frame or
    /// two and larger speeds lag further. `velocity` (degrees per second) carries over between frames.
    static float Step(float current, float target, float& velocity, float deltaTime, float animationSpeed);
    /// `to` − `from` wrapped into −180..180 degrees.
    static float DeltaAngle(float from, float to);
};

}  // namespace game::shared
