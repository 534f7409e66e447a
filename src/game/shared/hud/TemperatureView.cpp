/*
 * Keeps a clamped gauge position and eases the needle to the matching angle frame by frame, while
 * colour changes reach the tinted parts at once.
 */
#include "game/shared/hud/TemperatureView.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/shared/hud/GaugeNeedle.h"

namespace game::shared {

void TemperatureView::UpdateArrow(float percent) {
    _percent = std::clamp(percent, 0.0f, 1.0f);
}

void TemperatureView::UpdateColor(const glm::vec4& color) {
    for (const auto& graphic : _coloredRenderers)
        if (graphic) graphic->Color = color;
}

float TemperatureView::TargetAngle() const {
    // By default a position of 0.75 gives 60 - 120 * 0.75 = -30 degrees.
    return _minAngleRotation + (_maxAngleRotation - _minAngleRotation) * std::clamp(_percent, 0.0f, 1.0f);
}

void TemperatureView::Awake() {
    // Starting from the authored rotation preserves its x and y, since Update changes only z.
    if (_arrow) _arrowRotation = _arrow->GetNode().LocalEulerAngles();
}

void TemperatureView::Update() {
    if (!_arrow) return;
    const float deltaTime = GetNode().GetWorld().GetTime().DeltaTime;
    _arrowRotation.z = GaugeNeedle::Step(_arrowRotation.z, TargetAngle(), _velocity, deltaTime, _animationSpeed);
    _arrow->GetNode().SetLocalEulerAngles(_arrowRotation);
}

}  // namespace game::shared
