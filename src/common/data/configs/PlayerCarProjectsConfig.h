// Every player car project, and the one a new game starts with.
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

#include "common/data/configs/PlayerProjectConfig.h"
#include "common/data/ids/IdConfigAsset.h"

namespace common {

/// The asset at "Player Projects Config".
class PlayerCarProjectsConfig final : public IdConfigAsset {
public:
    /// The `Id` of the project of `Projects` made current in a new game.
    std::int32_t DefaultProjectOnStart = 0;
    /// In the order the garage lists them; at least one, ids unique.
    std::vector<PlayerProjectConfig> Projects;

    BOOST_DESCRIBE_CLASS(PlayerCarProjectsConfig, (IdConfigAsset), (DefaultProjectOnStart, Projects), (), ())
};

}  // namespace common
