// Loads the shipped configs through the static data service and holds them to the economy's content rules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>

#include "common/data/assets/AssetProvider.h"
#include "common/data/staticdata/StaticDataService.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/World.h"

namespace common {
namespace {

// The configs are loaded once for the whole suite and shared by all its tests, which only read
// them. Some rules are checked for each project, others only for the default one that Project()
// returns.
class ShippedConfigsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        shipped = std::make_unique<Shipped>();
        engine::Task<> start = shipped->Start();
        // The load moves on only while frames run. The limit of 10 turns a load that hangs into a
        // failed assertion instead of an endless loop.
        for (int frame = 0; frame < 10 && !start.IsCompleted(); ++frame) shipped->World.RunFrame(1.0 / 60);
        ASSERT_TRUE(start.IsCompleted());
        // A faulted task also counts as completed, so its error is thrown again here and the suite
        // reports the real cause.
        if (start.IsFaulted()) std::rethrow_exception(start.Error());
    }
    // Destroys the world and services when the suite ends, rather than leaving them to the
    // destruction of statics at program exit.
    static void TearDownTestSuite() { shipped.reset(); }

    // The order of the members is the order of need: Assets is built on Catalogue and Data on
    // Assets. Reverse destruction then takes each user away before what it uses.
    struct Shipped {
        engine::World World;
        engine::Catalogue Catalogue{MILEPOST_ASSETS_DIR};
        AssetProvider Assets{Catalogue};
        StaticDataService Data{Assets};

        // The asset provider is made ready first, because the data service loads through it. The
        // coroutine uses this object's members across its waits, so the object must stay alive
        // until the task ends.
        engine::Task<> Start() {
            co_await Assets.InitializeAsync();
            co_await Data.Initialize();
        }
    };
    static inline std::unique_ptr<Shipped> shipped;

    static const StaticDataService& Data() { return shipped->Data; }
    static const PlayerProjectConfig& Project() { return Data().GetDefaultFirstProject(); }

    /// Every box of the project: the distance chests' and the race levels'.
    static void ForEachBox(const std::function<void(const LootBoxData&, const std::string& where)>& visit) {
        for (const PlayerProjectConfig& project : Data().PlayersProjectConfig()->Projects) {
            const auto chests = project.Stats.IdleDistanceBoxes();
            for (std::size_t i = 0; i < chests.size(); ++i) {
                visit(chests[i].DefaultLootBox, "chest " + std::to_string(i) + " default");
                visit(chests[i].RewardedLootBox, "chest " + std::to_string(i) + " rewarded");
            }
            for (const RaceLevelConfig& level : project.RaceConfig.Levels) {
                visit(level.DefaultLootBox, "race " + std::to_string(level.Id()) + " default");
                visit(level.RewardedLootBox, "race " + std::to_string(level.Id()) + " rewarded");
            }
        }
    }
    // Customizable loot holds packs of its own, so the walk goes down through them, visiting an
    // outer pack before its inner ones. It ends at packs without customizable entries.
    static void ForEachPack(const std::vector<LootPack>& packs, const std::function<void(const LootPack&)>& visit) {
        for (const LootPack& pack : packs) {
            visit(pack);
            for (const LootCustomizableData& nested : pack.Customizable) ForEachPack(nested.Packs, visit);
        }
    }
};

TEST_F(ShippedConfigsTest, EveryConfigLoads) {
    EXPECT_NE(Data().ProductConfig(), nullptr);
    EXPECT_NE(Data().SoundConfig(), nullptr);
    EXPECT_NE(Data().IdleBonuses(), nullptr);
    EXPECT_NE(Data().IdleStats(), nullptr);
    EXPECT_NE(Data().RaceStats(), nullptr);
    EXPECT_NE(Data().GarageCameraConfig(), nullptr);
    // Fatal, unlike the checks above, because the next line dereferences the pointer.
    ASSERT_NE(Data().PlayersProjectConfig(), nullptr);
    EXPECT_FALSE(Data().PlayersProjectConfig()->Projects.empty());
    // A list that isn't empty doesn't prove that the default project is in it, so the lookup is
    // tried as well.
    EXPECT_NO_THROW(Project());
}

TEST_F(ShippedConfigsTest, PricesGrowAndPayoutsFitThirtyTwoBits) {
    for (const PlayerProjectConfig& project : Data().PlayersProjectConfig()->Projects) {
        const PlayerStatsConfig& stats = project.Stats;
        // The bound is strict: at exactly 1 each level would cost as much as the one before.
        for (const float multiplier :
             {stats.PowerPriceMultiplier, stats.StaminaPriceMultiplier, stats.IncomePriceMultiplier,
              stats.PowerPriceMultiplierAfter40Level, stats.StaminaPriceMultiplierAfter40Level,
              stats.IncomePriceMultiplierAfter40Level})
            EXPECT_GT(multiplier, 1.0f) << "project " << project.Id();
        for (const auto& price : {stats.BasePowerPrice(), stats.BaseStaminaPrice(), stats.BaseIncomePrice()})
            EXPECT_GT(price, 0);

        // The largest income: every income level the tunings can open, every income buff, doubled by the bonus.
        std::int32_t levels = stats.MaxIncomeLevelWithoutTuning;
        float buffs = 0;
        for (const TuningConfig& tuning : project.Tunings) {
            // Only tunings that open income levels count here, and the next line adds buffs by a
            // separate field, so one tuning can add to both sums.
            if (tuning.UnlockLevelsStatType == StatType::Income) levels += tuning.UnlockLevelsCount;
            if (tuning.BuffStatType == StatType::Income) buffs += tuning.ImmediateBuffValue;
        }
        // Levels up to 40 use one multiplier and those above it the other. With 50 levels, min
        // gives 40 for the first and max gives 10 for the second; with 30 they give 30 and 0, so
        // the second term drops out.
        const double income = stats.BaseIncome + stats.IncomeMultiplier * std::min(levels, 40) +
                              stats.IncomeMultiplierAfter40Level * std::max(levels - 40, 0) + buffs;
        // Held as a double because the largest 32-bit value, 2147483647, has no exact float form
        // and would round up to 2147483648.
        const double limit = double(std::numeric_limits<std::int32_t>::max());
        // The 2 is the income bonus. The overtake factor is raised to at least 1, so a factor
        // below 1 can't shrink the bound under the plain income.
        EXPECT_LT(2 * income * std::max(1.0f, stats.IncomeForOvertakeMultiplier), limit);
        for (const TuningConfig& tuning : project.Tunings) EXPECT_GT(tuning.Price(), 0);
    }
    ForEachBox([](const LootBoxData& box, const std::string& where) {
        ForEachPack(box.Loot, [&](const LootPack& pack) {
            for (const LootResourcesData& resources : pack.Resources) EXPECT_GT(resources.Count, 0) << where;
            // Compensation carries resource lists of its own that the loop above doesn't reach, so
            // their counts are checked separately.
            for (const LootCompensationData& compensation : pack.Compensation)
                for (const LootResourcesData& resources : compensation.Resources)
                    EXPECT_GT(resources.Count, 0) << where;
        });
    });
}

TEST_F(ShippedConfigsTest, IdleTimingsHoldTheirMeaning) {
    const IdleStatsInternalConfig& idle = *Data().IdleStats();
    EXPECT_GT(idle.IncomeDistanceInterval.Min(), 0.0f);
    EXPECT_GE(idle.IncomeDistanceInterval.Max(), idle.IncomeDistanceInterval.Min());
    // At 0.02 per tick, 50 ticks use up one unit of stamina. The comparison allows for rounding,
    // as 0.02 has no exact binary form.
    EXPECT_FLOAT_EQ(idle.StaminaLosePerTick, 0.02f) << "so that the stamina text reads true seconds";
    for (const auto& chest : Project().Stats.IdleDistanceBoxes()) EXPECT_GT(chest.DistanceMiles, 0.0f);
    EXPECT_EQ(Project().Stats.IdleDistanceBoxes().size(), 40u);
    std::set<BonusType> bonuses;
    for (const IdleBonusData& bonus : Data().IdleBonuses()->Bonuses) {
        EXPECT_GT(bonus.ActiveTime, 0.0f);
        bonuses.insert(bonus.Type);
    }
    // Comparing whole sets fails for a missing bonus type as well as for one that isn't expected
    // here.
    EXPECT_EQ(bonuses, (std::set{BonusType::Income_X2, BonusType::Max_Power, BonusType::Infinite_Stamina}));
}

TEST_F(ShippedConfigsTest, LootChancesAndLooksAreComplete) {
    for (const DetailRarity rarity : engine::EnumValues<DetailRarity>()) {
        EXPECT_NO_THROW(Data().GetDetailLootBoxData(rarity)) << "reveal looks of " << engine::EnumName(rarity);
        // Unknown needs looks for the reveal, checked above, but no detail asset, so it is skipped
        // here.
        if (rarity != DetailRarity::Unknown) EXPECT_NO_THROW(Data().GetDetailAssetData(rarity));
    }
    // These types are listed by hand, unlike the rarities above, so a new resource type is covered
    // only once it is added here.
    for (const ResourceType type : {ResourceType::Dollars, ResourceType::Gold, ResourceType::Nitro})
        EXPECT_NO_THROW(Data().GetResourceAssetData(type));
    for (const StatType type : {StatType::Power, StatType::Stamina, StatType::Income})
        EXPECT_NO_THROW(Data().GetStatAssetData(type));
    ForEachBox([](const LootBoxData& box, const std::string& where) {
        // The box's own rarity is looked up, so each rarity that a project's box uses must have
        // its resources.
        EXPECT_NO_THROW(Data().GetLootBoxResources(box.Rarity)) << where;
        ForEachPack(box.Loot, [&](const LootPack& pack) {
            // Despite its name the field is a fraction: 0.25 means one in four, and 1 means
            // certain.
            EXPECT_GE(pack.ChancePercent, 0.0f) << where;
            EXPECT_LE(pack.ChancePercent, 1.0f) << where;
            EXPECT_TRUE(pack.Sectors.empty()) << where << ": sector loot grants nothing";
        });
    });
}

TEST_F(ShippedConfigsTest, TuningsFollowTheirRules) {
    const PlayerProjectConfig& project = Project();
    std::set<DetailCategory> categories;
    // Declared outside the loop, so detail ids must be unique across the whole project and not
    // just within one tuning. Loot names a detail by this id alone.
    std::set<std::int32_t> ids;
    std::set<DetailRarity> rarities;
    for (const TuningConfig& tuning : project.Tunings) {
        // insert reports false for a value already in the set, so a second tuning of the same
        // category fails here.
        EXPECT_TRUE(categories.insert(tuning.Category).second) << engine::EnumName(tuning.Category);
        // A tuning may add rating only if it also buffs a stat. The rating is stored as a float
        // but must be a whole number.
        if (tuning.RatingAddValue != 0) EXPECT_NE(tuning.BuffStatType, StatType::None);
        EXPECT_EQ(tuning.RatingAddValue, std::round(tuning.RatingAddValue));
        EXPECT_GE(tuning.Details.size(), 4u);
        for (const DetailConfig& detail : tuning.Details) {
            EXPECT_TRUE(ids.insert(detail.Id()).second) << "detail id " << detail.Id();
            rarities.insert(detail.Rarity);
            // Each paint must have an entry in the project's map of its own kind: an index used by
            // a glass paint must be in GlassPaintIndexes, and finding it among the body paints
            // doesn't count.
            const auto paintMapHas = [&](const std::vector<PaintIndexData>& map, std::int32_t index) {
                return std::ranges::any_of(map, [index](const PaintIndexData& entry) { return entry.Index == index; });
            };
            for (const CarPaintData& paint : detail.CarPaintDatas)
                EXPECT_TRUE(paintMapHas(project.Paint.BodyPaintIndexes, paint.Index));
            for (const CarPaintData& paint : detail.WheelDisksPaintDatas)
                EXPECT_TRUE(paintMapHas(project.Paint.WheelsDisksPaintIndexes, paint.Index));
            for (const CarPaintData& paint : detail.GlassPaintDatas)
                EXPECT_TRUE(paintMapHas(project.Paint.GlassPaintIndexes, paint.Index));
        }
    }
    // Together with the check for repeats this fixes the number of tunings at 16.
    EXPECT_EQ(categories.size(), 16u);
    for (const DetailCategory paint :
         {DetailCategory::Body_Paint, DetailCategory::Wheel_Disks_Paint, DetailCategory::Glass_Paint})
        EXPECT_TRUE(categories.contains(paint));
    // Each of these rarities must occur on at least one detail, and a detail left at Unknown fails
    // the comparison.
    EXPECT_EQ(rarities, (std::set{DetailRarity::Common, DetailRarity::Rare, DetailRarity::Epic, DetailRarity::Legendary,
                                  DetailRarity::Race}));
}

TEST_F(ShippedConfigsTest, TheTutorialCanBeFollowed) {
    const PlayerProjectConfig& project = Project();
    // Fatal because min_element of an empty list gives its end, which must not be dereferenced.
    ASSERT_FALSE(project.Tunings.empty());
    // When prices tie, the earlier tuning in the list wins, so the order of the list can decide
    // which one the tutorial uses.
    const TuningConfig& first = *std::ranges::min_element(
        project.Tunings, [](const TuningConfig& a, const TuningConfig& b) { return a.Price() < b.Price(); });
    // The cheapest tuning must be open from the start, since a condition would ask for another
    // category first.
    EXPECT_TRUE(first.ConditionToUnlock.empty());
    const auto tutorialDetail = std::ranges::find_if(first.Details, [](const DetailConfig& d) { return d.Id() == 90; });
    ASSERT_NE(tutorialDetail, first.Details.end()) << "detail 90 belongs to the cheapest tuning";
    // Both indexes are compared with the detail's placement id, not with its global id 90 or its
    // position in the list. Detail 90 must be neither the default nor the one opened on purchase,
    // so that the chest has something new to give.
    EXPECT_NE(tutorialDetail->InsidePlacementDetailId, first.IndexOfDefaultDetail);
    EXPECT_NE(tutorialDetail->InsidePlacementDetailId, first.IndexOfDetailOpenedOnPurchase);

    const IdleLootBoxConfig& chest = project.Stats.IdleDistanceBoxes().front();
    // The first chest must give the detail whichever of its two boxes is opened.
    for (const LootBoxData* box : {&chest.DefaultLootBox, &chest.RewardedLootBox}) {
        EXPECT_TRUE(std::ranges::any_of(box->Loot, [](const LootPack& pack) {
            // One pack has to meet all the conditions itself: a certain chance, the Detail flag
            // and an entry for id 90. A pack that lists the detail without the flag doesn't count.
            return pack.ChancePercent >= 1.0f && HasFlag(pack.LootType, LootType::Detail) &&
                   std::ranges::any_of(pack.Details, [](const LootDetailData& detail) {
                       return detail.IsSpecifiedId && detail.SpecifiedId == 90;
                   });
        }));
    }

    // The first race opens with a power level or a few on top of the first tuning.
    ASSERT_FALSE(project.RaceConfig.Levels.empty());
    // If the first tuning adds 5 rating, the first race may ask for at most 8.
    EXPECT_LE(project.RaceConfig.Levels.front().RatingToOpen, first.RatingAddValue + 3);
}

TEST_F(ShippedConfigsTest, RaceLevelsAreDistinctAndWhole) {
    std::set<std::int32_t> ids;
    float previous = 0;
    for (const RaceLevelConfig& level : Project().RaceConfig.Levels) {
        // The migration stores -1 as the current race when no level is left to pick, so a real
        // level can't use that id.
        EXPECT_NE(level.Id(), -1);
        EXPECT_TRUE(ids.insert(level.Id()).second) << level.Id();
        EXPECT_EQ(level.RatingToOpen, std::round(level.RatingToOpen));
        // Equal neighbours are allowed: 5, 5, 8 passes and 8, 5 fails. Starting from 0 also rules
        // out a negative first rating.
        EXPECT_GE(level.RatingToOpen, previous);
        // After the loop this holds the rating of the last level, which the check at the end of
        // the test needs.
        previous = level.RatingToOpen;
        EXPECT_GE(level.TimeToComplete, 25.0f);
        EXPECT_LE(level.TimeToComplete, 75.0f);
    }
    EXPECT_EQ(ids.size(), 20u);

    // The best car that levels and tunings make reaches the last level.
    const PlayerProjectConfig& project = Project();
    // Each power level counts as one point of rating. With 10 base levels and one tuning that adds
    // 3 rating and 5 power levels, the best car reaches 18.
    float best = float(project.Stats.MaxPowerLevelWithoutTuning);
    for (const TuningConfig& tuning : project.Tunings) {
        best += tuning.RatingAddValue;
        if (tuning.UnlockLevelsStatType == StatType::Power) best += float(tuning.UnlockLevelsCount);
    }
    EXPECT_LE(previous, best);
}

}  // namespace
}  // namespace common
