// The idle HUD's fixed colours and the heat at which the heat bar turns.
#pragma once

#include <glm/vec4.hpp>

namespace game::idle {

struct IdleUIConstants final {
    /// The share of heat over which the bar's colour blends from default to empty.
    static constexpr float InterpolatedStaminaPercent = 0.25f;
    /// The heat from which the bar's colour starts to blend.
    static constexpr float StartChangingBarColorPercent = 0.75f;
    static constexpr glm::vec4 DefaultStaminaBarColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 EmptyStaminaBarColor{1.0f, 0.0f, 0.0f, 1.0f};
    /// The race button's tint while the rating is short of the next race.
    static constexpr glm::vec4 UnableToRaceButtonColor{0.78f, 0.78f, 0.78f, 0.53f};
    static constexpr glm::vec4 CanRaceButtonColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace game::idle
