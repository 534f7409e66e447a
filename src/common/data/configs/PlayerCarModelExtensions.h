// The two texts of a car model: the label of its assets and the name of its project.
#pragma once

#include <string>

#include "common/data/configs/PlayerCarModel.h"

namespace common {

struct PlayerCarModelExtensions final {
    /// The value's name in lower case ("ravivovu_r89"); the number for an undeclared value.
    static std::string ToAssetLabel(PlayerCarModel model);
    /// "1992 Ravivovu R89"; std::out_of_range naming the parameter "model" and its value for any other model.
    static std::string ToProjectName(PlayerCarModel model);
};

}  // namespace common
