/*
 * Reads small JSON texts into the config records and checks the values, defaults, names and errors
 * that come out. Most cases go through Read, which fills a fresh record, so a field missing from
 * the text shows its default. The rest build records in code and call their methods directly.
 * Prices are kept as text and turned into big integers by the accessors, so a bad price fails on a
 * different call than bad JSON.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/data/configs/AssetDataConfig.h"
#include "common/data/configs/BigIntegerText.h"
#include "common/data/configs/GarageCameraConfig.h"
#include "common/data/configs/LootBoxData.h"
#include "common/data/configs/PlayerCarModelExtensions.h"
#include "common/data/configs/PlayerStatsConfig.h"
#include "common/data/configs/TuningConfig.h"
#include "engine/core/ContentError.h"
#include "engine/core/Json.h"

namespace common {
namespace {

using boost::multiprecision::cpp_int;

// The record is built first and the JSON is laid over it, so keys absent from the text leave the
// defaults in place. Malformed content leaves as the reader's exception.
template <typename T>
T Read(std::string_view json) {
    T value;
    engine::ReadJsonText(json, value);
    return value;
}

// One value can be written as a name, a list of names or a number. A number is taken as combined
// bits: 40 is 32 + 8 and reads as Customizable with Stat, while 64 is refused. An empty list gives
// Unknown, and a single unknown name fails the whole list.
TEST(LootTypeJsonTest, ReadsNamesListsAndNumbers) {
    struct Case {
        const char* Json;
        LootType Expected;
    };
    for (const Case& c :
         {Case{R"(["Resource", "Stat"])", LootType::Resource | LootType::Stat}, Case{R"("Detail")", LootType::Detail},
          Case{"40", LootType::Customizable | LootType::Stat}, Case{"[]", LootType::Unknown}}) {
        EXPECT_EQ(Read<LootType>(c.Json), c.Expected) << c.Json;
    }
    EXPECT_THROW(Read<LootType>("64"), engine::ContentError);
    EXPECT_THROW(Read<LootType>(R"(["Resource", "Gold"])"), engine::ContentError);
}

TEST(LootTypeJsonTest, WritesTheSetFlagsByName) {
    EXPECT_EQ(engine::WriteJsonText(LootType::Resource | LootType::Compensation), R"(["Resource","Compensation"])");
    EXPECT_TRUE(HasFlag(LootType::Resource | LootType::Detail, LootType::Detail));
    // Unknown is what an empty list reads as, so it must not count as a flag that is set.
    EXPECT_FALSE(HasFlag(LootType::Resource, LootType::Unknown));
}

TEST(BigIntegerTextTest, ReadsDecimalTextExactlyAndNothingElse) {
    EXPECT_EQ(BigIntegerText::ParseDecimal("0"), 0);
    // A leading zero must not switch the base: read as octal, as cpp_int does with such text,
    // "012" would be 10.
    EXPECT_EQ(BigIntegerText::ParseDecimal("012"), 12);
    EXPECT_EQ(BigIntegerText::ParseDecimal("-7"), -7);
    EXPECT_EQ(BigIntegerText::ParseDecimal("12345678901234567890"), cpp_int("12345678901234567890"));
    // Nothing is trimmed or read in part: empty text, a lone sign, a leading space, hex, exponents
    // and trailing characters are errors, not a shorter number.
    for (const char* bad : {"", "-", "1.5", " 5", "0x10", "1e3", "5$"})
        EXPECT_THROW(BigIntegerText::ParseDecimal(bad), std::invalid_argument) << bad;
}

TEST(TuningConfigTest, NewConfigsStartUnsetAndPricesReadOnEveryCall) {
    const TuningConfig fresh;
    EXPECT_EQ(fresh.Category, DetailCategory::None);
    EXPECT_EQ(fresh.BuffStatType, StatType::None);
    EXPECT_EQ(fresh.UnlockLevelsStatType, StatType::None);
    // A config without a price costs 0, although parsing an empty text throws. The accessor has to
    // treat the unset case apart.
    EXPECT_EQ(fresh.Price(), 0);
    EXPECT_EQ(DetailConfig().Type, DetailType::Detail);

    const auto tuning = Read<TuningConfig>(
        R"({"Category": "Wheel", "_price": "98765432109876543210", "ConditionToUnlock": ["Hood", "Doors"],
            "Details": [{"_id": 90, "Rarity": "Epic", "InsidePlacementDetailId": 2}]})");
    // The value is above the 64-bit range, so going through any built-in integer type would lose
    // it.
    EXPECT_EQ(tuning.Price(), cpp_int("98765432109876543210"));
    EXPECT_EQ(tuning.ConditionToUnlock, (std::vector{DetailCategory::Hood, DetailCategory::Doors}));
    ASSERT_EQ(tuning.Details.size(), 1u);
    EXPECT_EQ(tuning.Details[0].Id(), 90);
    EXPECT_EQ(tuning.Details[0].Rarity, DetailRarity::Epic);
    // The expected type is the one the decimal parser throws, not the ContentError of the JSON
    // reader.
    EXPECT_THROW(Read<TuningConfig>(R"({"_price": "12.5"})").Price(), std::invalid_argument);
}

// The JSON keys carry the leading underscore of the fields, while the code reads them through
// accessors. The income price is left out of the text to show that it falls back to 0 without
// disturbing the two prices beside it.
TEST(PlayerStatsConfigTest, ReadsPricesAndChestsFromTheirPrivateFields) {
    const auto stats = Read<PlayerStatsConfig>(
        R"({"_basePowerPrice": "40", "_baseStaminaPrice": "7", "LaneSwitchInterpolationSpeed": {"_min": 10, "_max": 90},
            "_idleDistanceBoxes": [{"DistanceMiles": 1.5, "DefaultLootBox": {"Rarity": "Epic"}}]})");
    EXPECT_EQ(stats.BasePowerPrice(), 40);
    EXPECT_EQ(stats.BaseStaminaPrice(), 7);
    EXPECT_EQ(stats.BaseIncomePrice(), 0);
    EXPECT_EQ(stats.BasePower, 1.0f);
    EXPECT_EQ(stats.LaneSwitchInterpolationSpeed.Max(), 90.0f);
    ASSERT_EQ(stats.IdleDistanceBoxes().size(), 1u);
    EXPECT_EQ(stats.IdleDistanceBoxes()[0].DefaultLootBox.Rarity, LootBoxRarity::Epic);
}

// Unknown still has an asset label but no project name, so the second lookup throws.
TEST(PlayerCarModelExtensionsTest, LabelsAndNames) {
    EXPECT_EQ(PlayerCarModelExtensions::ToAssetLabel(PlayerCarModel::Ravivovu_R89), "ravivovu_r89");
    EXPECT_EQ(PlayerCarModelExtensions::ToAssetLabel(PlayerCarModel::Unknown), "unknown");
    EXPECT_EQ(PlayerCarModelExtensions::ToProjectName(PlayerCarModel::Ravivovu_R89), "1992 Ravivovu R89");
    try {
        // A try block is used because the message is checked too: it must name the argument. The
        // line after this call is reached only when nothing was thrown.
        PlayerCarModelExtensions::ToProjectName(PlayerCarModel::Unknown);
        ADD_FAILURE() << "Unknown has no project name";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("'model'"), std::string::npos);
    }
}

TEST(LootEntryTest, NamesFollowTheirFields) {
    LootResourcesData dollars;
    dollars.Type = ResourceType::Dollars;
    dollars.Count = 500;
    LootDetailData specified;
    specified.IsSpecifiedId = true;
    specified.SpecifiedId = 90;
    specified.Car = PlayerCarModel::Ravivovu_R89;
    // The copy still holds SpecifiedId 90, so its name shows that the IsSpecifiedId flag alone
    // decides between id and rarity.
    LootDetailData random = specified;
    random.IsSpecifiedId = false;
    random.Rarity = DetailRarity::Legendary;
    LootSectorData sector;
    LootCompensationData compensation;
    compensation.Stats.resize(2);
    LootCustomizableData customizable;
    customizable.Packs.resize(3);
    LootStatData stat;
    stat.Type = StatType::Power;

    EXPECT_EQ(dollars.ReceiveName(), "Dollars | 500");
    EXPECT_EQ(specified.ReceiveName(), "Ravivovu_R89 Detail 90");
    EXPECT_EQ(random.ReceiveName(), "Ravivovu_R89 Detail Legendary");
    EXPECT_EQ(sector.ReceiveName(), "EMPTY_SECTOR");
    EXPECT_EQ(compensation.ReceiveName(), "Compensation: Resources: 0 | Stats: 2");
    EXPECT_EQ(customizable.ReceiveName(), "Customizable with 3 packs");
    // The stat entry sets no amount, so the 1 comes from its default.
    EXPECT_EQ(stat.ReceiveName(), "Power upgrade by 1");
}

TEST(ConfigDefaultsTest, UnauthoredValuesAreTheGameDefaults) {
    EXPECT_EQ(LootBoxResources().BoxOpenAnimationTime, 4.0f);
    const GarageCameraConfig camera;
    EXPECT_EQ(camera.DefaultCameraFocusSettings.Distance, 13.0f);
    EXPECT_EQ(camera.DefaultCameraFocusSettings.Azimuth, -144.53f);
    EXPECT_EQ(GarageCameraDetailFocusSettings().Distance, 10.0f);
    // An empty object must still create its map entry with defaults inside, and Unknown is
    // accepted as a map key.
    const auto read = Read<AssetDataConfig>(R"({"LootBoxes": {"Race": {}}, "LootRarityDatas": {"Unknown": {}}})");
    EXPECT_EQ(read.LootBoxes.at(LootBoxRarity::Race).BoxOpenAnimationTime, 4.0f);
    EXPECT_EQ(read.LootRarityDatas.count(DetailRarity::Unknown), 1u);
}

}  // namespace
}  // namespace common
