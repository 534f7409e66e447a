/*
 * Checks that a gradient evaluates its colour keys and its alpha keys as two separate tracks and
 * joins them into one RGBA value.
 */
#include "engine/core/Gradient.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectColor(glm::vec4 actual, glm::vec4 expected) {
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << "channel " << i;
}

TEST(GradientTest, NoKeysIsOpaqueWhite) {
    ExpectColor(Gradient{}.Evaluate(0.3f), {1, 1, 1, 1});
}

TEST(GradientTest, ColourAndAlphaBlendOnTheirOwnKeys) {
    const Gradient gradient{{{{1, 0, 0}, 0}, {{0, 0, 1}, 0.5f}}, {{1, 0}, {0, 1}}};
    ExpectColor(gradient.Evaluate(0), {1, 0, 0, 1});
    // Colour is halfway to its key at 0.5, while alpha has gone a quarter of the way from 1 to 0.
    ExpectColor(gradient.Evaluate(0.25f), {0.5f, 0, 0.5f, 0.75f});
    ExpectColor(gradient.Evaluate(0.75f), {0, 0, 1, 0.25f});
    ExpectColor(gradient.Evaluate(2), {0, 0, 1, 0});
    ExpectColor(gradient.Evaluate(-1), {1, 0, 0, 1});
}

}  // namespace
}  // namespace engine
