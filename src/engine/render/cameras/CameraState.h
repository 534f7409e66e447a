// Where a view is and how it sees, and how the view changes over from one virtual camera to the next.
#pragma once

#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// A view in world space, as a virtual camera works it out and a brain hands it to the real camera.
struct CameraState {
    glm::vec3 Position{0};
    glm::quat Rotation{1, 0, 0, 0};
    float FieldOfView = 60;  ///< Vertical, degrees.

    /// `from` at 0, `to` at 1: positions and field of view straight, rotation along the shorter arc.
    static CameraState Lerp(const CameraState& from, const CameraState& to, float t);
};

/// How the weight of the incoming camera rises over a blend. Cut switches at once.
enum class CameraBlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear };
BOOST_DESCRIBE_ENUM(CameraBlendStyle, Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear)

struct CameraBlend {
    CameraBlendStyle Style = CameraBlendStyle::EaseInOut;
    float Seconds = 2;  ///< 0 or less cuts.

    /// The incoming camera's weight, 0 to 1, at `progress` 0 to 1 of the blend.
    float Weight(float progress) const;
    bool IsCut() const { return Style == CameraBlendStyle::Cut || !(Seconds > 0); }
};
BOOST_DESCRIBE_STRUCT(CameraBlend, (), (Style, Seconds))

}  // namespace engine
