// The heat bar's colour: white until three quarters of the heat, then blending to red at full heat.
#include <gtest/gtest.h>

#include "game/idle/hud/IdleUIController.h"

namespace game::idle {
namespace {

TEST(IdleHeatBarColor, WhiteUntilThreeQuartersThenBlendingToRed) {
    const struct {
        float Heat;
        glm::vec4 Color;
    } cases[] = {{0.0f, {1, 1, 1, 1}},
                 {0.7499f, {1, 1, 1, 1}},
                 {0.75f, {1, 1, 1, 1}},
                 {0.875f, {1, 0.5f, 0.5f, 1}},
                 {1.0f, {1, 0, 0, 1}}};
    for (const auto& entry : cases) {
        const glm::vec4 color = IdleUIController::CalculateStaminaBarColor(entry.Heat);
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(color[channel], entry.Color[channel], 1e-6f) << "heat " << entry.Heat << " channel " << channel;
    }
}

}  // namespace
}  // namespace game::idle
