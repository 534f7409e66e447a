/*
 * Derives the asset label from the enumerator's name, but takes the project name from a
 * hand-written switch.
 */
#include "common/data/configs/PlayerCarModelExtensions.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

#include "engine/core/EnumNames.h"

namespace common {

std::string PlayerCarModelExtensions::ToAssetLabel(PlayerCarModel model) {
    std::string label(engine::EnumName(model));
    // The cast matters: std::tolower is undefined for negative char values other than EOF.
    for (char& c : label) c = char(std::tolower(static_cast<unsigned char>(c)));
    return label;
}

std::string PlayerCarModelExtensions::ToProjectName(PlayerCarModel model) {
    switch (model) {
        case PlayerCarModel::Ravivovu_R89:
            return "1992 Ravivovu R89";
        default:
            // Unknown lands here too, as does a new model until it gets its own case.
            throw std::out_of_range(
                fmt::format("Parameter 'model' is out of range; actual value was {}", engine::EnumName(model)));
    }
}

}  // namespace common
