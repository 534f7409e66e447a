// The HUD's speedometer: the speed as three or more digits, its unit, and a needle that swings across the dial.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>

#include "common/extra/FloatRange.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace game::shared {

/// The needle's angle runs from `_minAngleRotation` at the bottom of `_speedRange` to `_maxAngleRotation` at its top
/// (degrees about the dial's z axis), easing there every frame.
class SpeedometerView final : public engine::Component {
public:
    /// `speed` in the shown unit; written zero-padded to three digits (7 → "007", 1234 → "1234").
    void UpdateSpeed(std::int32_t speed, std::string_view unit);

    std::int32_t Speed() const { return static_cast<std::int32_t>(_speed); }
    /// The needle's angle now, degrees.
    float NeedleAngle() const { return _speedArrowStartRotation.z; }
    /// Where the needle is heading, degrees.
    float TargetAngle() const;

    /// "D3": at least three digits, zero-padded after any sign.
    static std::string FormatSpeed(std::int32_t speed);

private:
    void Awake() override;
    void Update() override;

    engine::Handle<engine::Label> _speedText;
    engine::Handle<engine::Label> _speedUnit;
    engine::Handle<engine::RectTransform> _speedArrow;
    float _animationSpeed = 5.0f;
    common::FloatRange _speedRange{0.0f, 240.0f};
    float _minAngleRotation = 120.0f;
    float _maxAngleRotation = -120.0f;
    glm::vec3 _speedArrowStartRotation{0.0f};  // The needle's local Euler angles; z is its angle now.
    float _speed = 0;
    float _velocity = 0;

    BOOST_DESCRIBE_CLASS(SpeedometerView, (engine::Component), (), (),
                         (_speedText, _speedUnit, _speedArrow, _animationSpeed, _speedRange, _minAngleRotation,
                          _maxAngleRotation))
};

}  // namespace game::shared
