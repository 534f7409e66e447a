/*
 * Turns a speed into label text at once and into a needle angle gradually. UpdateSpeed only stores
 * the value; Update then steps the needle towards TargetAngle each frame, carrying its velocity
 * between frames.
 */
#include "game/shared/hud/SpeedometerView.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/shared/hud/GaugeNeedle.h"

namespace game::shared {

std::string SpeedometerView::FormatSpeed(std::int32_t speed) {
    // Widening to 64 bits before negating keeps the lowest int32 from overflowing. A speed of -7
    // gives magnitude 7 and the text "-007".
    const auto magnitude = static_cast<std::uint32_t>(speed < 0 ? -static_cast<std::int64_t>(speed) : speed);
    return fmt::format("{}{:03}", speed < 0 ? "-" : "", magnitude);
}

void SpeedometerView::UpdateSpeed(std::int32_t speed, std::string_view unit) {
    _speed = static_cast<float>(speed);
    if (_speedUnit) _speedUnit->Text = std::string(unit);
    if (_speedText) _speedText->Text = FormatSpeed(speed);
}

float SpeedometerView::TargetAngle() const {
    // With the default fields, 60 is a quarter of the range: 120 - 240 * 0.25 = 60 degrees.
    return _minAngleRotation + (_maxAngleRotation - _minAngleRotation) * _speedRange.InverseLerp(_speed);
}

void SpeedometerView::Awake() {
    if (_speedArrow) _speedArrowStartRotation = _speedArrow->GetNode().LocalEulerAngles();
}

void SpeedometerView::Update() {
    if (!_speedArrow) return;
    const float deltaTime = GetNode().GetWorld().GetTime().DeltaTime;
    _speedArrowStartRotation.z =
        GaugeNeedle::Step(_speedArrowStartRotation.z, TargetAngle(), _velocity, deltaTime, _animationSpeed);
    _speedArrow->GetNode().SetLocalEulerAngles(_speedArrowStartRotation);
}

}  // namespace game::shared
