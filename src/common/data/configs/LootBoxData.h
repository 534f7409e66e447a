// The authored loot boxes: a box is a list of packs, each with a chance and the currency, stat levels, details,
// sectors, nested packs and compensation that it grants.
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/data/configs/DetailRarity.h"
#include "common/data/configs/LootBoxRarity.h"
#include "common/data/configs/LootType.h"
#include "common/data/configs/PlayerCarModel.h"
#include "common/data/configs/PurchasableSector.h"
#include "common/data/configs/ResourceType.h"
#include "common/data/configs/StatType.h"
#include "common/extra/SerializationNameReceiver.h"

namespace common {

struct LootCustomizableData;

/// An amount of one currency.
struct LootResourcesData final : SerializationNameReceiver {
    ResourceType Type = ResourceType::Unknown;
    std::int32_t Count = 0;

    /// "{Type} | {Count}".
    std::string ReceiveName() const override;
};
BOOST_DESCRIBE_STRUCT(LootResourcesData, (SerializationNameReceiver), (Type, Count))

/// A detail of a car project's grantable details: the one with `SpecifiedId`, or one of `Rarity` at random.
struct LootDetailData final : SerializationNameReceiver {
    bool IsSpecifiedId = false;
    std::int32_t SpecifiedId = 0;  ///< A `DetailConfig::Id`.
    DetailRarity Rarity = DetailRarity::Unknown;
    PlayerCarModel Car = PlayerCarModel::Unknown;

    /// "{Car} Detail {SpecifiedId}", or "{Car} Detail {Rarity}" without a specified id.
    std::string ReceiveName() const override;
};
BOOST_DESCRIBE_STRUCT(LootDetailData, (SerializationNameReceiver), (IsSpecifiedId, SpecifiedId, Rarity, Car))

/// One of the project's sectors that the player does not own yet; `Sector` names the project's sector set (by id)
/// that the entry is for.
struct LootSectorData final : SerializationNameReceiver {
    std::optional<PurchasableSector> Sector;
    PlayerCarModel Car = PlayerCarModel::Unknown;

    /// "EMPTY_SECTOR" without a sector, else "Car {Car} - {sector name} | ID: {sector id}".
    std::string ReceiveName() const override;
};
BOOST_DESCRIBE_STRUCT(LootSectorData, (SerializationNameReceiver), (Sector, Car))

/// Levels of one stat; a stat on its absolute cap gives way to another that is not.
struct LootStatData final : SerializationNameReceiver {
    StatType Type = StatType::Unknown;
    std::int32_t Levels = 1;

    /// "{Type} upgrade by {Levels}".
    std::string ReceiveName() const override;
};
BOOST_DESCRIBE_STRUCT(LootStatData, (SerializationNameReceiver), (Type, Levels))

/// What a box grants instead when one of its detail entries found nothing left to grant: all its resources and
/// one of its stat entries.
struct LootCompensationData final : SerializationNameReceiver {
    std::vector<LootResourcesData> Resources;
    std::vector<LootStatData> Stats;

    /// "Compensation: Resources: {count} | Stats: {count}".
    std::string ReceiveName() const override;
};
BOOST_DESCRIBE_STRUCT(LootCompensationData, (SerializationNameReceiver), (Resources, Stats))

/// `LootType` says which of the lists are rolled.
struct LootPack {
    /// A fraction from 0 to 1, not a percentage.
    float ChancePercent = 0;
    common::LootType LootType = common::LootType::Unknown;
    std::vector<LootResourcesData> Resources;
    std::vector<LootDetailData> Details;
    std::vector<LootSectorData> Sectors;
    std::vector<LootStatData> Stats;
    std::vector<LootCompensationData> Compensation;
    std::vector<LootCustomizableData> Customizable;
};
BOOST_DESCRIBE_STRUCT(LootPack, (),
                      (ChancePercent, LootType, Resources, Details, Sectors, Stats, Compensation, Customizable))

/// Nested packs of which at most one is granted, drawn against one chance for the whole entry.
struct LootCustomizableData final : SerializationNameReceiver {
    std::vector<LootPack> Packs;

    /// "Customizable with {count} packs".
    std::string ReceiveName() const override;
};
BOOST_DESCRIBE_STRUCT(LootCustomizableData, (SerializationNameReceiver), (Packs))

/// A chest: the idle distance chests and the race levels each offer a free and a rewarded one.
struct LootBoxData {
    /// Shown under the chest in the offer window.
    std::string Description;
    LootBoxRarity Rarity = LootBoxRarity::Unknown;
    /// In rolling order.
    std::vector<LootPack> Loot;
};
BOOST_DESCRIBE_STRUCT(LootBoxData, (), (Description, Rarity, Loot))

/// One idle distance chest; the project's stats config lists them in the order they are offered.
struct IdleLootBoxConfig {
    float DistanceMiles = 0;  ///< Miles to drive before the chest is offered.
    LootBoxData DefaultLootBox;
    LootBoxData RewardedLootBox;
};
BOOST_DESCRIBE_STRUCT(IdleLootBoxConfig, (), (DistanceMiles, DefaultLootBox, RewardedLootBox))

}  // namespace common
