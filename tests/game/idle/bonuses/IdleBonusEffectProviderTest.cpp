/*
 * Switches bonuses on and off directly on the effect provider and reads the effects back, with no
 * ads or timers involved; the effects are independent flags, and a type without an effect throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/idle/bonuses/IdleBonusEffectProvider.h"

namespace game::idle {
namespace {

TEST(IdleBonusEffectProviderTest, EachBonusSwitchesItsOwnEffectAndEndingAllMakesThemNeutral) {
    IdleBonusEffectProvider effects;
    EXPECT_EQ(effects.IncomeMultiplier(), 1);
    effects.ProcessBonusEffect(common::BonusType::Income_X2, true);
    effects.ProcessBonusEffect(common::BonusType::Max_Power, true);
    EXPECT_EQ(effects.IncomeMultiplier(), 2);
    EXPECT_TRUE(effects.IsMaxPower());
    EXPECT_FALSE(effects.IsInfiniteStamina());
    effects.ProcessBonusEffect(common::BonusType::Infinite_Stamina, true);
    effects.ProcessBonusEffect(common::BonusType::Income_X2, false);
    // Ending one bonus restores its multiplier to 1 and leaves the others on, so `EndAllBonuses`
    // below still has two effects to clear.
    EXPECT_EQ(effects.IncomeMultiplier(), 1);
    EXPECT_TRUE(effects.IsInfiniteStamina());
    effects.EndAllBonuses();
    EXPECT_FALSE(effects.IsMaxPower() || effects.IsInfiniteStamina());
}

TEST(IdleBonusEffectProviderTest, AnythingButTheThreeBonusesIsRefused) {
    IdleBonusEffectProvider effects;
    try {
        // The refusal must be `std::out_of_range`; another exception type would escape the catch
        // and fail the test.
        effects.ProcessBonusEffect(common::BonusType::Unknown, true);
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "There is no such bonus of type Unknown");
    }
}

}  // namespace
}  // namespace game::idle
