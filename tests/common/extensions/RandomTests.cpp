/*
 * Pins down two random sources: a self-contained FastRandom, whose results follow from its seed,
 * and RandomExtensions, which draws from a shared engine source. For the shared one, SeededRandom
 * fixes the state, a copy is taken, and the copy's own draws predict what the call under test must
 * return. The copy has to be taken before the call, because the call advances the shared state.
 * Range and shape tests check bounds over many draws instead of exact values.
 */
#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>

#include <climits>
#include <cmath>
#include <set>

#include "common/SeededRandom.h"
#include "common/extensions/FastRandom.h"
#include "common/extensions/RandomExtensions.h"
#include "common/extensions/RandomSeed.h"

namespace common {
namespace {

using testing::SeededRandom;

// With one value, a random pick has a single possible answer, and excluding it leaves nothing to
// pick.
enum class Single { Only = 3 };
BOOST_DESCRIBE_ENUM(Single, Only)

enum class Stat { Power = 1, Stamina = 2, Income = 5, Lost = -1 };
BOOST_DESCRIBE_ENUM(Stat, Power, Stamina, Income, Lost)

TEST(FastRandomTest, KnownSequenceForSeedOne) {
    FastRandom random(1);
    EXPECT_EQ(random.Range(0, 10), 0);
    EXPECT_EQ(random.Range(0, 10), 5);
    EXPECT_EQ(random.Range(0, 10), 3);
    // Reseeding restarts the sequence, so the next float comes from the same step that gave the
    // first Range result of 0.
    random.NewSeed(1);
    EXPECT_FLOAT_EQ(random.GetFloat(), 4.656613e-10f);
    EXPECT_NEAR(random.GetFloat(), 0.527, 0.001);
}

TEST(FastRandomTest, SeedingRules) {
    FastRandom zero(0);
    FastRandom one(1);
    // Seed 0 is replaced by 1, which is why both generators then produce the same integers.
    EXPECT_EQ(zero.Seed(), 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(zero.GetInt(), one.GetInt());
    EXPECT_DOUBLE_EQ(FastRandom(-1).InternalSample(), 3 * FastRandom::ModulusReciprocal);
    // This seed yields 0 on each draw checked, so it gives no usable randomness.
    FastRandom stuck(2147483647);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stuck.InternalSample(), 0);
    EXPECT_NE(FastRandom().Seed(), 0);
}

TEST(FastRandomTest, FloatCanRoundUpToOne) {
    FastRandom top(2147483646);
    // The double sample lies just under 1, but floats directly below 1 are about 6e-8 apart, so
    // narrowing rounds it up to 1.0f. Callers of GetFloat must allow for 1 itself.
    EXPECT_LT(FastRandom(2147483646).InternalSample(), 1.0);
    EXPECT_EQ(top.GetFloat(), 1.0f);
}

TEST(FastRandomTest, IntegerRanges) {
    FastRandom random(77);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(random.Range(4, 4), 4);
        // The upper bound is exclusive, so (5, 6) leaves only 5, while equal bounds return that
        // bound.
        ASSERT_EQ(random.Range(5, 6), 5);
        // The span of this range does not fit in an int, so it covers the arithmetic for wide
        // ranges.
        const int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(random.Range(-2, 2));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
}

TEST(FastRandomTest, ShapesStayInsideTheirBoxes) {
    FastRandom random(5);
    for (int i = 0; i < 200; ++i) {
        const glm::vec2 circle = random.GetInsideCircle(2);
        const glm::vec3 sphere = random.GetInsideSphere(3);
        // Only each axis is bounded here; the distance from the centre is not checked.
        ASSERT_TRUE(std::abs(circle.x) <= 2 && std::abs(circle.y) <= 2);
        ASSERT_TRUE(std::abs(sphere.x) <= 3 && std::abs(sphere.y) <= 3 && std::abs(sphere.z) <= 3);
        const glm::quat rotation = random.GetRotation();
        ASSERT_TRUE(rotation.w >= 0 && rotation.w <= 1 && std::abs(rotation.x) <= 1);
    }
    FastRandom a(9);
    FastRandom b(9);
    const glm::quat surface = a.GetRotationOnSurface({1, 2, 3});
    EXPECT_EQ(surface.x, 1);
    EXPECT_EQ(surface.z, 3);
    // The w part is the first float drawn after seeding, which the twin generator b reproduces.
    EXPECT_EQ(surface.w, b.GetFloat());
}

TEST(FastRandomTest, LeavesTheSharedSourceAlone) {
    const SeededRandom seeded;
    const engine::Random before = SeededRandom::Copy();
    FastRandom random(3);
    for (int i = 0; i < 10; ++i) random.Range(0.0f, 1.0f);
    EXPECT_TRUE(SeededRandom::SameState(before));
}

TEST(RandomSeedTest, StrongSeedsVary) {
    std::set<int> seeds;
    for (int i = 0; i < 8; ++i) seeds.insert(RandomSeed::Crypto());
    // Separate seeds may coincide by chance, so two different values among eight are enough.
    EXPECT_GT(seeds.size(), 1u);
}

TEST(RandomExtensionsTest, EnumerationPicks) {
    const SeededRandom seeded;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(RandomExtensions::EnumValue<Single>(), Single::Only);
    for (int i = 0; i < 30; ++i) {
        engine::Random expected = SeededRandom::Copy();
        const Stat order[] = {Stat::Power, Stat::Income, Stat::Lost};
        // The remaining values keep their declaration order and one draw picks the index: a draw
        // of 1 gives Income.
        EXPECT_EQ(RandomExtensions::EnumValueExcept({Stat::Stamina}), order[expected.Range(0, 3)]);
    }
    try {
        RandomExtensions::EnumValueExcept({Single::Only});
        ADD_FAILURE() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "No values available after exclusion");
    }
}

TEST(RandomExtensionsTest, ShapesOfTheSharedSource) {
    const SeededRandom seeded;
    const glm::vec3 corner(1, -2, 3);
    EXPECT_EQ(RandomExtensions::GetRandomInBox(corner, corner), corner);
    for (int i = 0; i < 100; ++i) {
        engine::Random expected = SeededRandom::Copy();
        EXPECT_EQ(RandomExtensions::boolean(), expected.Value() > 0.5f);
        const glm::vec3 between = RandomExtensions::GetRandomPointBetweenTwo({0, 0, 0}, {2, 4, 0});
        // A single fraction serves all axes: a quarter of the way gives (0.5, 1, 0), so y stays
        // twice x.
        ASSERT_FLOAT_EQ(between.y, 2 * between.x);
        const float seed = RandomExtensions::seed();
        ASSERT_TRUE(std::abs(seed) < 13) << seed;
        const float angle = RandomExtensions::rotationInFloat();
        ASSERT_TRUE(angle >= -180 && angle <= 180);
        ASSERT_LT(RandomExtensions::integer(), INT_MAX);
        ASSERT_TRUE(std::isfinite(RandomExtensions::floating()));
    }
    engine::Random expected = SeededRandom::Copy();
    const glm::vec4 color = RandomExtensions::color();
    // Channels are drawn in the order r, g, b, so these three checks must keep that order to stay
    // in step with the copy. Alpha takes no draw from it and is 1, though the colour channels run
    // up to 255.
    EXPECT_EQ(color.r, expected.Range(0.0f, 255.0f));
    EXPECT_EQ(color.g, expected.Range(0.0f, 255.0f));
    EXPECT_EQ(color.b, expected.Range(0.0f, 255.0f));
    EXPECT_EQ(color.a, 1);
}

}  // namespace
}  // namespace common
