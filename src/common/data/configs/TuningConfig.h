// One tuning category of a car project: its price, unlock rule, options, the stat it raises and its camera views.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/multiprecision/cpp_int.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "common/data/configs/CameraFocusSettings.h"
#include "common/data/configs/ContentAssets.h"
#include "common/data/configs/DetailCategory.h"
#include "common/data/configs/DetailConfig.h"
#include "common/data/configs/StatType.h"

namespace common {

/// The details a loot box may grant are the category's options other than its default and its on-purchase one.
class TuningConfig final {
public:
    DetailCategory Category = DetailCategory::None;
    /// Every one of these must be bought before this category can be.
    std::vector<DetailCategory> ConditionToUnlock;
    /// The unlock condition as the idle tuning button writes it.
    std::string ConditionDescription;
    /// `InsidePlacementDetailId` of the option that buying the category unlocks and fits.
    std::int32_t IndexOfDetailOpenedOnPurchase = 0;
    /// `InsidePlacementDetailId` of the option fitted when nothing else is.
    std::int32_t IndexOfDefaultDetail = 0;
    std::vector<DetailConfig> Details;
    ImageRef Icon;
    /// The stat that buying the category raises at once by `ImmediateBuffValue`; None for no buff.
    StatType BuffStatType = StatType::None;
    float ImmediateBuffValue = 0;
    /// Added to the car's rating when the category is bought.
    float RatingAddValue = 0;
    /// The stat whose level cap buying the category raises by `UnlockLevelsCount`; None for no cap.
    StatType UnlockLevelsStatType = StatType::None;
    std::int32_t UnlockLevelsCount = 0;
    GarageCameraDetailFocusSettings CameraFocusInGarage;
    IdleCameraDetailFocusSettings CameraFocusInIdle;

    /// Dollars, parsed from the authored decimal text on every read; throws std::invalid_argument when the text is
    /// not a decimal integer.
    boost::multiprecision::cpp_int Price() const;

private:
    std::string _price = "0";

    BOOST_DESCRIBE_CLASS(TuningConfig, (),
                         (Category, ConditionToUnlock, ConditionDescription, IndexOfDetailOpenedOnPurchase,
                          IndexOfDefaultDetail, Details, Icon, BuffStatType, ImmediateBuffValue, RatingAddValue,
                          UnlockLevelsStatType, UnlockLevelsCount, CameraFocusInGarage, CameraFocusInIdle),
                         (), (_price))
};

}  // namespace common
