// Easing functions: how a tween's progress through time maps to progress through its values.
#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

/// "In" eases start slowly, "Out" ones end slowly, "InOut" ones do both. Back overshoots the ends, Elastic rings
/// about them and Bounce bounces off them; every other ease stays within 0..1.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
                    OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce,
                    OutBounce, InOutBounce)

/// How far Back eases overshoot by default: about 10% past the end for OutBack.
inline constexpr float DefaultOvershoot = 1.70158f;

/// The eased progress at `t` in 0..1 (clamped). It is exactly 0 at 0 and exactly 1 at 1 for every ease.
/// `overshoot` is used by the Back eases only.
float EaseValue(Ease ease, float t, float overshoot = DefaultOvershoot);

}  // namespace engine
