// The presentation data of currencies, stats, detail rarities and sectors (icons, colours), and the looks of the
// chest-opening scene per chest rarity and per rarest detail won.
#pragma once

#include <boost/describe/class.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <string>
#include <vector>

#include "common/data/configs/ContentAssets.h"
#include "common/data/configs/DetailRarity.h"
#include "common/data/configs/LootBoxRarity.h"
#include "common/data/configs/ResourceType.h"
#include "common/data/configs/SectorType.h"
#include "common/data/configs/StatType.h"
#include "common/extra/SerializationNameReceiver.h"
#include "engine/core/Gradient.h"

namespace common {

// Colours are red, green, blue and alpha, each 0 to 1. Each list entry is named after its key.

struct ResourceAssetData final : SerializationNameReceiver {
    ResourceType Type = ResourceType::Unknown;
    ImageRef Icon;
    glm::vec4 BackColor{0, 0, 0, 0};

    std::string ReceiveName() const override;
};
BOOST_DESCRIBE_STRUCT(ResourceAssetData, (SerializationNameReceiver), (Type, Icon, BackColor))

struct StatAssetData final : SerializationNameReceiver {
    StatType Type = StatType::Unknown;
    ImageRef Icon;
    glm::vec4 BackColor{0, 0, 0, 0};

    std::string ReceiveName() const override;
};
BOOST_DESCRIBE_STRUCT(StatAssetData, (SerializationNameReceiver), (Type, Icon, BackColor))

struct DetailAssetData final : SerializationNameReceiver {
    DetailRarity Rarity = DetailRarity::Unknown;
    glm::vec4 LabelColor{0, 0, 0, 0};
    glm::vec4 BackgroundColor{0, 0, 0, 0};

    std::string ReceiveName() const override;
};
BOOST_DESCRIBE_STRUCT(DetailAssetData, (SerializationNameReceiver), (Rarity, LabelColor, BackgroundColor))

struct SectorAssetData final : SerializationNameReceiver {
    SectorType Type = SectorType::Unknown;
    glm::vec4 BackColor{0, 0, 0, 0};

    std::string ReceiveName() const override;
};
BOOST_DESCRIBE_STRUCT(SectorAssetData, (SerializationNameReceiver), (Type, BackColor))

/// The look of a chest of one rarity.
struct LootBoxResources {
    /// Seconds that the opening scene waits for the chest animation before the cards come.
    float BoxOpenAnimationTime = 4;
    MaterialRef BoxMaterial;  ///< Put on the big chest model.
    ImageRef SmallBoxIcon;    ///< The chest as the offer window shows it offered small...
    ImageRef BigBoxIcon;      ///< ...and big.
};
BOOST_DESCRIBE_STRUCT(LootBoxResources, (), (BoxOpenAnimationTime, BoxMaterial, SmallBoxIcon, BigBoxIcon))

/// The reveal effects of a chest whose rarest granted detail has one rarity (Unknown when it granted none).
struct LootRarityData {
    glm::vec4 BackFadeColor{0, 0, 0, 0};  ///< Authored; nothing reads it.
    glm::vec4 BackFinalColor{0, 0, 0, 0};
    engine::Gradient BackRingColor;
    engine::Gradient BackGlowColor;
    engine::Gradient BackFlareColor;
    engine::Gradient RayColor;
    engine::Gradient SmallStarsColor;
    engine::Gradient IntroRayColor;
    bool RaysAndStars = false;
    bool BackParticles = false;
    bool IntroRay = false;
};
BOOST_DESCRIBE_STRUCT(LootRarityData, (),
                      (BackFadeColor, BackFinalColor, BackRingColor, BackGlowColor, BackFlareColor, RayColor,
                       SmallStarsColor, IntroRayColor, RaysAndStars, BackParticles, IntroRay))

/// The asset at "Resource Config". The static data service indexes the four lists by key (a repeated key is a
/// content error) and answers its lookups from them and from the two tables.
struct AssetDataConfig {
    std::vector<ResourceAssetData> Resources;
    std::vector<StatAssetData> Stats;
    std::vector<DetailAssetData> Details;
    std::vector<SectorAssetData> Sectors;
    std::map<LootBoxRarity, LootBoxResources> LootBoxes;
    std::map<DetailRarity, LootRarityData> LootRarityDatas;
};
BOOST_DESCRIBE_STRUCT(AssetDataConfig, (), (Resources, Stats, Details, Sectors, LootBoxes, LootRarityDatas))

}  // namespace common
