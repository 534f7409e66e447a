/*
 * Checks how PlayerStatsHandler turns levels, bonuses and project stats into figures, prices and
 * caps, and how it writes upgrades back. The handler reads a fake progress built from the JSON
 * below, and the tests share that progress with it: they set a level or bonus and ask the handler
 * again, with no refresh call in between. What the handler itself changes is checked in the same
 * progress, in the recorded analytics and through its event. GoogleTest builds a new fixture for
 * each test, so no level carries over.
 */
#include "game/shared/stats/PlayerStatsHandler.h"

#include <gtest/gtest.h>

#include "game/shared/EconomyTestKit.h"

namespace game::shared {
namespace {

using boost::multiprecision::cpp_int;
using common::StatType;

constexpr const char* Projects = R"({"DefaultProjectOnStart": 1, "Projects": [{"_id": 1, "Model": "Ravivovu_R89",
  "Stats": {"PowerToSpeedMultiplier": 2, "IncomeForOvertakeMultiplier": 0.5, "BasePower": 10, "BaseIncome": 5,
            "BaseArmor": 12, "PowerMultiplier": 1, "PowerMultiplierAfter40Level": 0.25, "StaminaMultiplier": 0.5,
            "MaxPowerLevelWithoutTuning": 10, "MaxStaminaLevelWithoutTuning": 3, "MaxIncomeLevelWithoutTuning": 6,
            "_basePowerPrice": "12", "_baseStaminaPrice": "13", "_baseIncomePrice": "1000000000",
            "PowerPriceMultiplier": 1, "PowerPriceMultiplierAfter40Level": 1.5, "StaminaPriceMultiplier": 1.15,
            "IncomePriceMultiplier": 1.2345678, "LaneSwitchInterpolationSpeed": {"_min": 0, "_max": 100},
            "LaneSwitchTMaxDecrease": 0.5},
  "Tunings": [{"Category": "Wheel", "UnlockLevelsStatType": "Income", "UnlockLevelsCount": 4},
              {"Category": "Hood", "UnlockLevelsStatType": "Power", "UnlockLevelsCount": 5, "BuffStatType": "Power",
               "ImmediateBuffValue": 2, "RatingAddValue": 3},
              {"Category": "Doors", "UnlockLevelsStatType": "Armor", "UnlockLevelsCount": 9}]}]})";

class PlayerStatsHandlerTest : public ::testing::Test {
protected:
    // Returns a reference, so a write here lands in the very progress that the handler reads.
    common::UpgradeProgress& Upgrade() { return progress.GetCurrentUpgradeProgress(); }
    const common::TuningConfig& Tuning(common::DetailCategory category) {
        return progress.GetTuningOfCategoryForCurrentProject(category);
    }

    // Members are constructed in this order and later ones take earlier ones, so data must stay
    // above progress, and progress and analytics above stats.
    testing::TestData data{Projects};
    testing::FakeProgress progress{data.Data()};
    testing::RecordedAnalytics analytics;
    PlayerStatsHandler stats{progress, analytics};
};

TEST_F(PlayerStatsHandlerTest, ANewProjectStandsAtItsBases) {
    EXPECT_EQ(stats.GetCurrentPower(), 10.0f);
    EXPECT_EQ(stats.GetCurrentSpeed(), 20.0f);
    EXPECT_EQ(stats.GetCurrentRating(), 0.0f);
    EXPECT_EQ(stats.GetCurrentArmor(), 12.0f);
    EXPECT_EQ(stats.GetCurrentPowerPrice(), 10);    // 12 to the nearest 5.
    EXPECT_EQ(stats.GetCurrentStaminaPrice(), 15);  // 13 likewise.
}

TEST_F(PlayerStatsHandlerTest, LevelsAbove40GrowByTheSecondMultiplier) {
    Upgrade().PowerLevel = 39;
    EXPECT_EQ(stats.GetCurrentPower(), 49.0f);
    Upgrade().PowerLevel = 40;
    EXPECT_EQ(stats.GetCurrentPower(), 50.0f);
    // The first 40 levels keep their full worth: 10 + 40 × 1 + 1 × 0.25 = 50.25. Additional power
    // is then added unscaled.
    Upgrade().PowerLevel = 41;
    EXPECT_EQ(stats.GetCurrentPower(), 50.25f);
    Upgrade().AdditionalPower = 1;
    EXPECT_EQ(stats.GetCurrentPower(), 51.25f);
}

TEST_F(PlayerStatsHandlerTest, PricesFollowTheSeries) {
    struct Case {
        std::int32_t Level;
        int Price;
    };
    // A multiplier of exactly 1 charges the base times the level; above 40 the second multiplier applies.
    for (const Case& c : {Case{0, 10}, Case{1, 10}, Case{2, 25}, Case{10, 120}, Case{41, 20}}) {
        // The second series starts afresh above 40, so level 41 is its first step: 12 × 1.5 = 18,
        // charged as 20, far below the 120 of level 10.
        Upgrade().PowerLevel = c.Level;
        EXPECT_EQ(stats.GetCurrentPowerPrice(), c.Price) << "level " << c.Level;
    }
    // 1.2345678 is taken as 1.234567: the seventh decimal goes before the product.
    Upgrade().IncomeLevel = 1;
    EXPECT_EQ(stats.GetCurrentIncomePrice(), cpp_int(1234567000));
    Upgrade().StaminaLevel = 2;
    EXPECT_EQ(stats.GetCurrentStaminaPrice(), 15);  // 13 × 1.3225 = 17, to the nearest 5.
    // The progression itself does not round to 5. A multiplier of 1 gives 40 × 3 = 120, not the 40
    // that a power of 1 would give; a multiplier of 2 gives 40 × 2³ = 320.
    EXPECT_EQ(PlayerStatsHandler::GetGeometricProgression(cpp_int(40), 1.0f, 3), 120);
    EXPECT_EQ(PlayerStatsHandler::GetGeometricProgression(cpp_int(40), 2.0f, 3), 320);
}

TEST_F(PlayerStatsHandlerTest, EachStatHasItsOwnCaps) {
    // These count the levels still open below the current cap, which at level 0 equals the cap
    // itself.
    EXPECT_EQ(stats.GetMaxPowerUpdateLevel(), 10);
    EXPECT_EQ(stats.GetMaxStaminaUpdateLevel(), 3);
    EXPECT_EQ(stats.GetMaxIncomeUpdateLevel(), 6);
    Upgrade().IncomeLevel = 6;
    EXPECT_TRUE(stats.IsIncomeCurrentlyMaxed());
    EXPECT_FALSE(stats.IsIncomeOnMaxLevel()) << "the Wheel tuning would open four more";
    Upgrade().IncomeLevel = 10;
    EXPECT_TRUE(stats.IsIncomeOnMaxLevel());

    // Loot of three levels one below the current cap goes past it.
    Upgrade().StaminaLevel = 2;
    stats.UpgradeStatLevel(StatType::Stamina, 3);
    EXPECT_EQ(Upgrade().StaminaLevel, 5);
    EXPECT_TRUE(stats.IsStaminaCurrentlyMaxed());
    // Levels left are not clamped at zero: 3 - 5 = -2, so a caller must be ready for a negative
    // number.
    EXPECT_EQ(stats.GetMaxStaminaUpdateLevel(), -2);
}

TEST_F(PlayerStatsHandlerTest, TheAvailableStatsAreTestedAtEveryWalk) {
    const auto available = stats.GetAvailableToUpdateStats();
    EXPECT_EQ(available.ToVector(), (std::vector{StatType::Power, StatType::Stamina, StatType::Income}));
    // The same object is walked again after the levels change. It holds no snapshot, so its result
    // must not be taken as fixed.
    Upgrade().PowerLevel = 15;
    Upgrade().IncomeLevel = 10;
    EXPECT_EQ(available.ToVector(), (std::vector{StatType::Stamina}));
    EXPECT_FALSE(stats.IsAllStatsMaxed());
    Upgrade().StaminaLevel = 3;
    EXPECT_TRUE(available.ToVector().empty());
    EXPECT_TRUE(stats.IsAllStatsMaxed());
}

TEST_F(PlayerStatsHandlerTest, ATuningRaisesItsCapAndBuff) {
    stats.ProcessTuning(Tuning(common::DetailCategory::Wheel));
    EXPECT_EQ(Upgrade().AdditionalMaxIncomeLevels, 4);
    EXPECT_EQ(Upgrade().AdditionalMaxPowerLevels, 0);
    EXPECT_EQ(Upgrade().Rating, 0.0f);

    stats.ProcessTuning(Tuning(common::DetailCategory::Hood));
    EXPECT_EQ(Upgrade().AdditionalMaxPowerLevels, 5);
    EXPECT_EQ(Upgrade().AdditionalPower, 2.0f);
    EXPECT_EQ(stats.GetCurrentRating(), 3.0f);
    // The speed at the full power cap: additional power 2, base 10 and 15 levels of 1 make 27,
    // doubled by PowerToSpeedMultiplier to 54.
    EXPECT_EQ(stats.GetMaxPowerSpeed(), (2.0f + 10.0f + 1.0f * 15) * 2.0f);

    EXPECT_NO_THROW(stats.ProcessTuning(Tuning(common::DetailCategory::Doors))) << "an armour cap is no cap";
    // The call throws, yet its rating of 4 stays on top of the 3 from Hood, so a failed buff
    // leaves a partial change behind.
    EXPECT_THROW(stats.BuffStat(StatType::None, 1, 4), std::invalid_argument);
    EXPECT_EQ(Upgrade().Rating, 7.0f) << "the rating is added before the stat fails";
}

TEST_F(PlayerStatsHandlerTest, UpgradesReportOnlyWhenTheNewLevelIsAMultipleOfTen) {
    std::vector<StatType> upgraded;
    const engine::Subscription heard = stats.OnStatUpgraded.Subscribe([&](StatType stat) { upgraded.push_back(stat); });
    // 9 + 2 = 11 steps over 10 without landing on it, so nothing is reported; 8 + 2 = 10 is. The
    // event is raised in both cases.
    Upgrade().IncomeLevel = 9;
    stats.UpgradeStatLevel(StatType::Income, 2);
    EXPECT_TRUE(analytics.Upgrades.empty());
    Upgrade().PowerLevel = 8;
    stats.UpgradeStatLevel(StatType::Power, 2);
    ASSERT_EQ(analytics.Upgrades.size(), 1u);
    EXPECT_EQ(analytics.Upgrades[0], std::make_tuple(StatType::Power, 10, common::PlayerCarModel::Ravivovu_R89));
    EXPECT_EQ(upgraded, (std::vector{StatType::Income, StatType::Power}));
    try {
        stats.UpgradeStatLevel(StatType::Handling, 1);
        // Reached only if nothing was thrown; the try block is there so that the message text can
        // be checked too.
        ADD_FAILURE() << "handling has no levels";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Stat Handling can't be leveled up!");
    }
}

TEST_F(PlayerStatsHandlerTest, OvertakeIncomeRoundsHalvesToEven) {
    EXPECT_EQ(stats.GetCurrentIncomePerOvertake(), 2);  // 5 × 0.5 = 2.5.
    // The bonus joins the base before the multiplier: (5 + 2) × 0.5 = 3.5, which goes up to the
    // even 4, where 2.5 went down to 2.
    Upgrade().AdditionalIncome = 2;
    EXPECT_EQ(stats.GetCurrentIncomePerOvertake(), 4);  // 3.5.
}

TEST_F(PlayerStatsHandlerTest, LaneSwitchingFollowsTheSpeedInKilometresPerHour) {
    EXPECT_FLOAT_EQ(stats.GetInterpolateTFromSpeed(10), 0.1717477f);
    // The adjustment is the interpolation factor scaled by LaneSwitchTMaxDecrease, 0.5 in this
    // project.
    EXPECT_FLOAT_EQ(stats.GetLaneTAdjustmentFromSpeed(10), 0.1717477f * 0.5f);
    EXPECT_EQ(stats.GetInterpolateTFromSpeed(100), 1.0f);
}

}  // namespace
}  // namespace game::shared
