// The gains of a car's procedural animation: wheel spin and steer, pitch, bob and roll.
#pragma once

#include <boost/describe/class.hpp>

namespace common {

struct CarAnimationStats {
    /// A small gain (below 16) of the pitch, the stabilizer's follow and push, and the roll; not kilograms.
    float Mass = 0;
    float WheelsRotateMaxXSpeed = 0;  ///< Degrees per second of the fastest wheel spin.
    float WheelsRotateMaxYAngle = 0;  ///< Degrees of front-wheel steer at full turn.
    float SuspensionX = 0;            ///< Pitch gain.
    float SuspensionY = 0;            ///< Bob gain; the bob stays within √SuspensionY × 0.01.
    float SuspensionZ = 0;            ///< Roll gain.
};
BOOST_DESCRIBE_STRUCT(CarAnimationStats, (),
                      (Mass, WheelsRotateMaxXSpeed, WheelsRotateMaxYAngle, SuspensionX, SuspensionY, SuspensionZ))

}  // namespace common
