// Where the speedometer sits on the idle and the race screens, as stretched-rect offsets in canvas units.
#pragma once

#include <glm/vec2.hpp>

namespace game::shared {

/// A stretched rect's anchored position and size delta.
struct StretchElementPositionData {
    glm::vec2 Position{0.0f};
    glm::vec2 SizeDelta{0.0f};
};

/// Kept for layouts that move the speedometer between modes; the template places it itself.
struct UIConstants final {
    static constexpr StretchElementPositionData SpeedometerPositionIdle{{-266.625f, 120.0f}, {-584.26f, 80.0f}};
    static constexpr StretchElementPositionData SpeedometerPositionRace{{0.0f, 350.0f}, {-200.0f, 80.0f}};
};

}  // namespace game::shared
