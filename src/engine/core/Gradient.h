// Authored colour ramps: colour keys and alpha keys over 0..1, blended linearly.
#pragma once

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {

struct GradientColorKey {
    glm::vec3 Color{1, 1, 1};  ///< Linear 0..1 per channel.
    float Time = 0;            ///< 0..1.
};
BOOST_DESCRIBE_STRUCT(GradientColorKey, (), (Color, Time))

struct GradientAlphaKey {
    float Alpha = 1;
    float Time = 0;  ///< 0..1.
};
BOOST_DESCRIBE_STRUCT(GradientAlphaKey, (), (Alpha, Time))

/// Keys of each kind in ascending `Time`; each kind holds its end values outside its keys. No colour keys read as
/// white and no alpha keys as opaque.
struct Gradient {
    std::vector<GradientColorKey> ColorKeys;
    std::vector<GradientAlphaKey> AlphaKeys;

    /// Red, green, blue, alpha at `time`.
    glm::vec4 Evaluate(float time) const;
};
BOOST_DESCRIBE_STRUCT(Gradient, (), (ColorKeys, AlphaKeys))

}  // namespace engine
