// The HUD's engine temperature gauge: a needle that climbs as stamina runs out, and parts tinted like the stamina bar.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace game::shared {

/// The needle eases every frame from `_minAngleRotation` (position 0) towards `_maxAngleRotation` (position 1),
/// degrees about the dial's z axis.
class TemperatureView final : public engine::Component {
public:
    /// `percent` is the gauge position, clamped to 0..1.
    void UpdateArrow(float percent);
    void UpdateColor(const glm::vec4& color);

    float Percent() const { return _percent; }
    float NeedleAngle() const { return _arrowRotation.z; }
    float TargetAngle() const;
    float MinAngle() const { return _minAngleRotation; }
    float MaxAngle() const { return _maxAngleRotation; }

private:
    void Awake() override;
    void Update() override;

    engine::Handle<engine::RectTransform> _arrow;
    float _minAngleRotation = 60.0f;
    float _maxAngleRotation = -60.0f;
    std::vector<engine::Handle<engine::Graphic>> _coloredRenderers;
    float _animationSpeed = 5.0f;
    glm::vec3 _arrowRotation{0.0f};  // The needle's local Euler angles; z is its angle now.
    float _percent = 0;
    float _velocity = 0;

    BOOST_DESCRIBE_CLASS(TemperatureView, (engine::Component), (), (),
                         (_arrow, _minAngleRotation, _maxAngleRotation, _coloredRenderers, _animationSpeed))
};

}  // namespace game::shared
