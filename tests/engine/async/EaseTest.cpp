/*
 * Checks the easing curves as plain functions of a time from 0 to 1: exact ends, known values, the
 * midpoint of the InOut family, and how far a curve leaves the range. The first and third tests go
 * through the enum's values, so an ease added there is covered without a change here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/async/Ease.h"
#include "engine/core/EnumNames.h"

using namespace engine;

TEST(Ease, EveryEaseStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_EQ(EaseValue(ease, 0), 0.0f) << EnumName(ease);
        EXPECT_EQ(EaseValue(ease, 1), 1.0f) << EnumName(ease);
        // Times outside the range must clamp to the ends, overshooting eases included.
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << EnumName(ease);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << EnumName(ease);
    }
}

TEST(Ease, ValuesAtKeyPoints) {
    // The sine and cosine of 45 degrees, about 0.7071, which the sine eases reach at half time.
    const float root = std::numbers::sqrt2_v<float> / 2;
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Points chosen to be easy to work out by hand: InOutQuad at 0.25 is 2 * 0.0625 = 0.125,
    // InExpo at 0.5 is 2^-5 = 0.03125, and InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InSine, 0.5f, 1 - root},      {Ease::OutSine, 0.5f, root},
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuint, 0.5f, 1 - 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 1 - 0.03125f}, {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},        {Ease::OutBounce, 1 / 2.75f, 1.0f},  {Ease::InBounce, 1 - 1 / 2.75f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << EnumName(c.ease);
}

TEST(Ease, InOutEasesPassTheMiddleAtHalf) {
    for (const Ease ease : EnumValues<Ease>()) {
        if (!EnumName(ease).starts_with("InOut")) continue;
        EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-6f) << EnumName(ease);
    }
}

TEST(Ease, BackAndElasticOvershootWhileTheOthersStayInRange) {
    const auto extremes = [](Ease ease, float overshoot = DefaultOvershoot) {
        // Starting from the two end values means low cannot exceed 0 nor high fall below 1; only a
        // sample outside the range moves them.
        float low = 0, high = 1;
        for (int i = 1; i < 1000; ++i) {
            const float value = EaseValue(ease, float(i) / 1000, overshoot);
            low = std::min(low, value);
            high = std::max(high, value);
        }
        return std::pair{low, high};
    };
    EXPECT_GT(extremes(Ease::OutBack).second, 1.09f);
    EXPECT_LT(extremes(Ease::InBack).first, -0.09f);
    EXPECT_GT(extremes(Ease::OutBack, 3).second, extremes(Ease::OutBack).second);
    // Without overshoot no sample passes 1, so high keeps its exact starting value.
    EXPECT_EQ(extremes(Ease::OutBack, 0).second, 1.0f);
    EXPECT_GT(extremes(Ease::OutElastic).second, 1.1f);
    EXPECT_LT(extremes(Ease::InElastic).first, -0.1f);
    for (const Ease ease : {Ease::InOutSine, Ease::OutQuint, Ease::InOutExpo, Ease::OutCirc, Ease::InOutBounce}) {
        const auto [low, high] = extremes(ease);
        EXPECT_GE(low, 0.0f) << EnumName(ease);
        EXPECT_LE(high, 1.0f) << EnumName(ease);
    }
}
