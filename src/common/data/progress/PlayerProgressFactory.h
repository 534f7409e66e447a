// Builds the records of a new game.
#pragma once

#include <cstdint>

#include "common/data/progress/PlayerProgress.h"

namespace common {

class PlayerProgressFactory final {
public:
    /// Format version 1, `currentProjectId` current, no projects and no purchases yet.
    static PlayerProgress EmptyProgress(std::int32_t currentProjectId);
    /// Every stat and counter 0, no race chosen (-1), and nothing owned.
    static ProjectProgress EmptyProject(std::int32_t id);
};

}  // namespace common
