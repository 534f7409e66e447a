/*
 * Computes points on an orbit sphere, with the settings and node forms both relying on the same
 * degree-based formula, and tests whether a scale leaves anything to see.
 */
#include "common/extensions/Vector3Extensions.h"

#include <cmath>

#include "common/data/configs/CameraFocusSettings.h"
#include "engine/scene/Node.h"

namespace common {

glm::vec3 Vector3Extensions::NewFromOrbitalCoordinates(float r, float azimuth, float elevation,
                                                       const glm::vec3& offset) {
    const float az = azimuth * Deg2Rad;
    const float el = elevation * Deg2Rad;
    // The cosine of the elevation shrinks the horizontal circle as the point rises: radius 2,
    // azimuth 90, elevation 30 gives about (0, 1, 1.73) from `offset`.
    return offset + glm::vec3(r * std::cos(el) * std::cos(az), r * std::sin(el), r * std::cos(el) * std::sin(az));
}

glm::vec3 Vector3Extensions::NewFromOrbitalCoordinates(const GarageCameraDetailFocusSettings& settings) {
    return NewFromOrbitalCoordinates(settings.Distance, settings.Azimuth, settings.Elevation, settings.PositionOffset);
}

glm::vec3 Vector3Extensions::LocalOrbitalCoordinatesInWorld(const engine::Node& transform, float r, float azimuth,
                                                            float elevation) {
    return transform.TransformPoint(NewFromOrbitalCoordinates(r, azimuth, elevation, glm::vec3(0)));
}

bool Vector3Extensions::IsVisible(const glm::vec3& self) {
    const float product = self.x * self.y * self.z;
    // NaN compares unequal to 0, so it needs its own test. Negative products pass: a mirrored (-1,
    // 1, 1) is visible.
    return product != 0 && !std::isnan(product);
}

}  // namespace common
