// The idle stats with and without bonuses, the model's empty stamina and the speed model's phases and rates.
#include <gtest/gtest.h>

#include "game/idle/IdleTestKit.h"

namespace game::idle {
namespace {

using testing::IdleStatsRig;

// Base income is 2.5. Without the bonus a distance payout rounds to 2, where rounding halves up
// would give 3. With it, 2.5 × 2 = 5 is paid, while rounding before doubling would give 4, so the
// pair of cases pins both the rounding mode and its place.
TEST(IdlePlayerStats, IncomeRoundsHalvesToEvenAfterTheBonusMultiplier) {
    struct Case {
        bool Bonus;
        std::int32_t Distance, Overtake;
    };
    // Income 2.5: an overtake is 2.5 × 2 = 5.
    for (const Case c : {Case{false, 2, 5}, Case{true, 5, 10}}) {
        IdleStatsRig rig;
        rig.bonuses.ProcessBonusEffect(common::BonusType::Income_X2, c.Bonus);
        EXPECT_EQ(rig.idleStats.IncomeForPassedDistance(), c.Distance) << "bonus " << c.Bonus;
        EXPECT_EQ(rig.idleStats.IncomePerOvertake(), c.Overtake) << "bonus " << c.Bonus;
    }
}

// Speed is (20 + level) × 2.5, so levels 0, 4 and 14 give 50, 60 and 85. The bonus takes the
// larger of the stat and the 75 at the cap, which is why level 14 keeps 85.
TEST(IdlePlayerStats, TheMaxPowerBonusRaisesTheMaximalSpeedButNeverBelowTheSpeedStat) {
    struct Case {
        std::int32_t PowerLevel;
        float Without, With;
    };
    // The cap of 10 levels gives 30 power, 75 speed. Loot can take the level above the cap, and the stat past it.
    for (const Case c : {Case{0, 50, 75}, Case{4, 60, 75}, Case{14, 85, 85}}) {
        IdleStatsRig rig;
        rig.Upgrade().PowerLevel = c.PowerLevel;
        // Read before the bonus is switched on. At level 0 it is 50 × 0.2 = 10 and would become 15
        // if it followed the bonus's 75.
        const float minimal = rig.idleStats.MinSpeed();
        EXPECT_FLOAT_EQ(rig.idleStats.MaxSpeed(), c.Without) << "level " << c.PowerLevel;
        rig.bonuses.ProcessBonusEffect(common::BonusType::Max_Power, true);
        EXPECT_FLOAT_EQ(rig.idleStats.MaxSpeed(), c.With) << "level " << c.PowerLevel;
        EXPECT_FLOAT_EQ(rig.idleStats.SpeedIncome(), c.With * 0.35f);
        EXPECT_FLOAT_EQ(rig.idleStats.MinSpeed(), minimal) << "the bonus leaves the minimal speed";
    }
}

TEST(IdlePlayerModel, TheStaminaIsEmptyAtZeroAndBelow) {
    IdlePlayerModel model(5, 50);
    for (const auto [stamina, empty] : {std::pair{0.01f, false}, std::pair{0.0f, true}, std::pair{-0.5f, true}}) {
        model.Stamina.SetValue(stamina);
        EXPECT_EQ(model.IsStaminaEmpty(), empty) << stamina;
    }
}

// `AccelerateTo` has no step limit: call `StartAcceleration` first and ask for no more than the
// target speed, or its loop never ends.
class SpeedModelTest : public ::testing::Test {
protected:
    /// Steps until the base speed is at least `speed`.
    void AccelerateTo(float speed) {
        while (controller.BaseSpeed() < speed) controller.UpdateParams(0.02f, {0, 0, 1}, 0);
    }

    IdleStatsRig rig;
    shared::CarTurningsHandler turnings;
    IdlePlayerSpeedController controller{rig.idleStats, turnings};
};

// The first case is released after 13 steps at 14.55, under the limit of 15, the second after 15
// steps at 15.25. Both are back at 10 within the 20 steps, so only the events tell them apart.
TEST_F(SpeedModelTest, AReleaseWithinFiveOfTheMinimalSpeedStartsNoSlowdown) {
    // Minimal speed 10; a step of acceleration adds 17.5 × 0.02 = 0.35.
    for (const auto [reached, slows] : {std::pair{14.5f, false}, std::pair{15.2f, true}}) {
        controller.SetMinSpeed();
        int slowdowns = 0, ends = 0;
        auto started = controller.StartSlowdown.Subscribe([&] { ++slowdowns; });
        auto ended = controller.EndSlowdown.Subscribe([&] { ++ends; });
        controller.StartAcceleration();
        AccelerateTo(reached);
        controller.StopAcceleration();
        EXPECT_EQ(slowdowns, slows ? 1 : 0) << "released at " << controller.BaseSpeed();
        EXPECT_EQ(controller.IsSlowingDown(), slows);
        for (int i = 0; i < 20; ++i) controller.UpdateParams(0.02f, {0, 0, 1}, 0);
        EXPECT_EQ(ends, slows ? 1 : 0);
        EXPECT_FLOAT_EQ(controller.BaseSpeed(), 10);
    }
}

TEST_F(SpeedModelTest, TheRateOfAPressStaysWhenABonusMovesTheTarget) {
    controller.SetMinSpeed();
    rig.Upgrade().PowerLevel = 4;  // The minimal speed becomes 12, but nothing has set a rate yet.
    controller.UpdateParams(0.02f, {0, 0, 1}, 0);
    EXPECT_FLOAT_EQ(controller.BaseSpeed(), 10);

    // Back to level 0, so that the press below aims at 50 and takes its rate from there.
    rig.Upgrade().PowerLevel = 0;
    controller.StartAcceleration();  // Rate 17.5 towards 50.
    rig.bonuses.ProcessBonusEffect(common::BonusType::Max_Power, true);
    controller.UpdateParams(0.02f, {0, 0, 1}, 0);
    EXPECT_FLOAT_EQ(controller.BaseSpeed(), 10 + 17.5f * 0.02f) << "not the bonus's 75 × 0.35";
    // This ends only if the target is read anew after the press; a target kept at 50 would never
    // let the speed reach 60.
    AccelerateTo(60);
    EXPECT_GT(controller.BaseSpeed(), 50) << "the target is the bonus's";
}

// The boost multiplies `Speed()` afresh on each update and does not build up: 10, then 12 halfway,
// then 10 again.
TEST_F(SpeedModelTest, TheLaneSwitchBoostPeaksHalfway) {
    controller.SetMinSpeed();
    for (const auto [lane, boost] : {std::pair{0.0f, 1.0f}, std::pair{0.5f, 1.2f}, std::pair{1.0f, 1.0f}}) {
        controller.UpdateParams(0.02f, {0, 0, 1}, lane);
        EXPECT_FLOAT_EQ(controller.Speed(), 10 * boost) << lane;
    }
}

}  // namespace
}  // namespace game::idle
