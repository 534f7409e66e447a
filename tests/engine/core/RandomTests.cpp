/*
 * Checks that Random gives repeatable sequences and keeps its draws within the stated bounds. Most
 * tests build generators from fixed seeds, so a failure repeats on each run; the last one works on
 * the shared generator and puts its state back.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

namespace engine {
namespace {

TEST(RandomTest, SameSeedGivesSameDraws) {
    Random a(1234);
    Random b(1234);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(-10, 10), b.Range(-10, 10));
        ASSERT_EQ(a.Range(0.0f, 5.0f), b.Range(0.0f, 5.0f));
        ASSERT_EQ(a.NewId(), b.NewId());
    }
    Random c(1235);
    EXPECT_NE(Random(1234).NextBits(), c.NextBits());
}

TEST(RandomTest, SeedingAgainRestartsTheSequence) {
    Random random(7);
    const std::uint64_t first = random.NextBits();
    random.Range(0, 100);
    random.Seed(7);
    EXPECT_EQ(random.Seed(), 7u);
    EXPECT_EQ(random.NextBits(), first);
}

// Ids must not consume steps of the number sequence, or making one more object would change later
// random numbers under the same seed.
TEST(RandomTest, IdentifiersDoNotShiftNumbers) {
    Random withIds(99);
    Random without(99);
    for (int i = 0; i < 10; ++i) withIds.NewId();
    EXPECT_EQ(withIds.NextBits(), without.NextBits());
}

TEST(RandomTest, IntegerRangeExcludesUpperBound) {
    struct Case {
        int Min, Max, Low, High;
    };
    // The second bound is the excluded one even when it is the lower: from 3 to -1 the draws are 0
    // to 3. An empty range such as 4 to 4 gives its first bound.
    for (const Case c : {Case{5, 6, 5, 5}, Case{4, 4, 4, 4}, Case{0, 3, 0, 2}, Case{3, -1, 0, 3}, Case{-2, 2, -2, 1}}) {
        Random random(3);
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(random.Range(c.Min, c.Max));
        EXPECT_EQ(*seen.begin(), c.Low) << c.Min << ".." << c.Max;
        EXPECT_EQ(*seen.rbegin(), c.High) << c.Min << ".." << c.Max;
        // As many distinct values as the span holds means that no value between the ends was
        // missed.
        EXPECT_EQ(int(seen.size()), c.High - c.Low + 1) << c.Min << ".." << c.Max;
    }
}

// The span from INT_MIN to INT_MAX is 4294967295, which does not fit an int.
TEST(RandomTest, FullIntegerRangeDoesNotOverflow) {
    Random random(11);
    for (int i = 0; i < 1000; ++i) ASSERT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

// Empty ranges must use up a step too, so that later draws do not depend on the bounds passed
// earlier.
TEST(RandomTest, EveryIntegerDrawTakesOneStep) {
    for (const auto [min, max] : {std::pair{0, 1}, {3, 3}, {0, 0}, {-5, 100}}) {
        Random random(5);
        Random oneStep(5);
        random.Range(min, max);
        oneStep.NextBits();
        EXPECT_EQ(random.NextBits(), oneStep.NextBits()) << min << ".." << max;
    }
}

TEST(RandomTest, FloatRangeStaysWithinBothBounds) {
    Random random(17);
    float low = 10;
    float high = -10;
    for (int i = 0; i < 20000; ++i) {
        const float forward = random.Range(-1.0f, 1.0f);
        const float backward = random.Range(1.0f, -1.0f);
        ASSERT_TRUE(forward >= -1 && forward <= 1);
        ASSERT_TRUE(backward >= -1 && backward <= 1);
        low = std::min(low, forward);
        high = std::max(high, forward);
    }
    EXPECT_LT(low, -0.99f);
    EXPECT_GT(high, 0.99f);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    // The difference of these bounds exceeds the largest float, so computing it in float would
    // give infinity.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(std::isfinite(random.Range(-3.4028235e38f, 3.4028235e38f)));
}

TEST(RandomTest, BelowIsUniformEnoughForSmallBounds) {
    Random random(23);
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i) ++counts[random.Below(6)];
    // The standard deviation of a count is about 91, so 500 leaves more than five deviations.
    for (const int count : counts) EXPECT_NEAR(count, 10000, 500);
    EXPECT_EQ(random.Below(0), 0u);
    EXPECT_EQ(random.Below(1), 0u);
}

TEST(RandomTest, SharedSourceCanBeSeededAndRestored) {
    // A copy holds the generator's whole state; restoring it below keeps other tests in the
    // process unaffected.
    const Random saved = Random::Shared();
    Random::Shared().Seed(42);
    const std::uint64_t first = Random::Shared().NextBits();
    Random::Shared() = Random(42);
    EXPECT_EQ(Random::Shared().NextBits(), first);
    Random::Shared() = saved;
}

}  // namespace
}  // namespace engine
