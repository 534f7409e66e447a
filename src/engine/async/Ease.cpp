/*
 * Maps a tween's progress to eased progress with one formula for each ease. EaseValue handles the
 * ends and anything outside them, so Evaluate only sees values between 0 and 1 and some of its
 * formulas need not hit the ends exactly. The power and bounce eases share helpers; the others are
 * written out in the switch.
 */
#include "engine/async/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double Pi = std::numbers::pi;

// Four parabolas of the same steepness. As 7.5625 is 2.75 squared, the first reaches 1 at t =
// 1/2.75, and the others dip to 0.75, 0.9375 and 0.984375 and come back to 1. At t = 0.5 the
// second gives 7.5625 * 0.04545² + 0.75, about 0.7656.
double OutBounce(double t) {
    constexpr double scale = 7.5625;
    constexpr double width = 2.75;
    if (t < 1 / width) return scale * t * t;
    if (t < 2 / width) {
        t -= 1.5 / width;
        return scale * t * t + 0.75;
    }
    if (t < 2.5 / width) {
        t -= 2.25 / width;
        return scale * t * t + 0.9375;
    }
    t -= 2.625 / width;
    return scale * t * t + 0.984375;
}

// In, out and in-out forms of t^power.
double InPower(double t, int power) {
    return std::pow(t, power);
}
double OutPower(double t, int power) {
    return 1 - std::pow(1 - t, power);
}
// The factors make both halves meet at 0.5. For power 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t =
// 0.75 gives 1 - 0.25 / 2 = 0.875.
double InOutPower(double t, int power) {
    return t < 0.5 ? std::pow(2.0, power - 1) * std::pow(t, power) : 1 - std::pow(2 - 2 * t, power) / 2;
}

double Evaluate(Ease ease, double t, double s) {
    // One full swing takes 0.3 of the time range with this step and 0.225 with the in-out one,
    // whose formula runs on 20 * t.
    constexpr double elasticStep = 2 * Pi / 3;
    constexpr double elasticStepInOut = 2 * Pi / 4.5;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine:
            return std::sin(t * Pi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(Pi * t)) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        // Near t = 0 this tends to 2^-10, about 0.001, and not to 0; EaseValue supplies the exact
        // 0.
        case Ease::InExpo:
            return std::pow(2.0, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, 10 - 20 * t)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
        // Goes below 0 first: with s = 1.70158, t = 0.5 gives 0.3377 - 0.4254, about -0.088.
        case Ease::InBack:
            return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const double u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            const double k = s * 1.525;
            const double u = 2 * t;
            if (u < 1) return u * u * ((k + 1) * u - k) / 2;
            const double v = u - 2;
            return (v * v * ((k + 1) * v + k) + 2) / 2;
        }
        case Ease::InElastic:
            return -std::pow(2.0, 10 * t - 10) * std::sin((10 * t - 10.75) * elasticStep);
        case Ease::OutElastic:
            return std::pow(2.0, -10 * t) * std::sin((10 * t - 0.75) * elasticStep) + 1;
        case Ease::InOutElastic:
            return t < 0.5 ? -std::pow(2.0, 20 * t - 10) * std::sin((20 * t - 11.125) * elasticStepInOut) / 2
                           : std::pow(2.0, 10 - 20 * t) * std::sin((20 * t - 11.125) * elasticStepInOut) / 2 + 1;
        // The out form turned about the middle; the in-out form below fits one of each into its
        // two halves.
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is none of the enumerators, which then acts as Linear.
    return t;
}

}  // namespace

// A NaN `t` fails the first test's comparison and gives 0.
float EaseValue(Ease ease, float t, float overshoot) {
    // The ends are pinned so that a tween lands exactly on its values.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return float(Evaluate(ease, t, overshoot));
}

}  // namespace engine
