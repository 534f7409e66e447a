// How the garage's orbit camera follows a drag and where it starts.
#pragma once

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "common/data/configs/CameraFocusSettings.h"

namespace common {

/// The asset at "Garage Camera Config".
struct GarageCameraConfig {
    float CameraMoveDamping = 5;                  ///< Decay rate of the drag velocity, per second.
    float CameraHorizontalInputClamp = 3;         ///< Degrees of azimuth per frame.
    float CameraVerticalInputClamp = 0.5f;        ///< Degrees of elevation per frame.
    float CameraHorizontalDragSensitivity = 400;  ///< Velocity change per pixel of finger movement per second.
    float CameraVerticalDragSensitivity = 100;
    float YCameraMinAngle = 5;  ///< Degrees of elevation.
    float YCameraMaxAngle = 30;
    float MinCameraFieldOfView = 40;  ///< Looking along the world's x axis.
    float MaxCameraFieldOfView = 50;  ///< Looking across it.
    /// The orbit centre and the point looked at: where the podium car stands.
    glm::vec3 DefaultCameraFocusPosition{3.57f, 0, -0.72f};
    /// The start view; its `Distance` is the orbit radius of every view.
    GarageCameraDetailFocusSettings DefaultCameraFocusSettings{13, 1, -144.53f, 14.67f, glm::vec3(0, 0, 0)};
};
BOOST_DESCRIBE_STRUCT(GarageCameraConfig, (),
                      (CameraMoveDamping, CameraHorizontalInputClamp, CameraVerticalInputClamp,
                       CameraHorizontalDragSensitivity, CameraVerticalDragSensitivity, YCameraMinAngle, YCameraMaxAngle,
                       MinCameraFieldOfView, MaxCameraFieldOfView, DefaultCameraFocusPosition,
                       DefaultCameraFocusSettings))

}  // namespace common
