// Catalogue labels that the game asks for by name.
#pragma once

#include <string_view>

namespace common {

struct AssetLabels {
    /// Everything warmed during start-up, so that the first scenes load without reading files.
    static constexpr std::string_view PrewarmLabel = "prewarm_on_start";
};

}  // namespace common
