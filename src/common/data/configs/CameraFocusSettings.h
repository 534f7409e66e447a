// Where a camera looks when a tuning category is shown: an orbit view in the garage, offsets in the idle mode.
#pragma once

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace common {

/// One orbit view of the garage camera around the podium car: the default view of the garage camera config and one
/// per tuning category.
struct GarageCameraDetailFocusSettings {
    GarageCameraDetailFocusSettings() = default;
    GarageCameraDetailFocusSettings(float distance, float duration, float azimuth, float elevation,
                                    glm::vec3 positionOffset)
        : Distance(distance),
          Duration(duration),
          Azimuth(azimuth),
          Elevation(elevation),
          PositionOffset(positionOffset) {}

    float Distance = 10;  ///< Orbit radius, world units.
    float Duration = 1;   ///< Seconds of the glide to this view.
    float Azimuth = 0;    ///< Degrees in the horizontal plane from +x towards +z.
    float Elevation = 0;  ///< Degrees above the horizontal plane.
    /// Added to the orbit point; the camera still looks at the focus point.
    glm::vec3 PositionOffset{0, 0, 0};
};
BOOST_DESCRIBE_STRUCT(GarageCameraDetailFocusSettings, (), (Distance, Duration, Azimuth, Elevation, PositionOffset))

/// The idle camera's follow and aim offsets while it shows one tuning category.
struct IdleCameraDetailFocusSettings {
    glm::vec3 FollowOffset{0, 0, 0};
    glm::vec3 RotationOffset{0, 0, 0};
};
BOOST_DESCRIBE_STRUCT(IdleCameraDetailFocusSettings, (), (FollowOffset, RotationOffset))

}  // namespace common
