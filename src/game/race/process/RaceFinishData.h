// How one race ended, with its two chests and, for a crash, the last hit's push and contact point.
#pragma once

#include <glm/vec3.hpp>

#include "common/data/configs/LootBoxData.h"
#include "common/data/configs/RaceEndResult.h"

namespace game::race {

struct RaceFinishData {
    common::RaceEndResult Result = common::RaceEndResult::Unknown;
    common::LootBoxData DefaultLoot;
    common::LootBoxData RewardLoot;
    /// For a crash: the push direction of the hit that destroyed the car; zero otherwise.
    glm::vec3 LastAppliedForce{0};
    /// For a crash: that hit's contact point, world; zero otherwise.
    glm::vec3 LastAppliedForcePoint{0};
};

}  // namespace game::race
