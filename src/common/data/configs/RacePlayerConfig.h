// The race mode's data of one car project: its race car, its crash copy, its levels and its traffic distances.
#pragma once

#include <boost/describe/class.hpp>

#include <vector>

#include "common/data/configs/RaceLevelConfig.h"
#include "engine/assets/TemplateRef.h"

namespace common {

/// World units along the road.
struct RaceTrafficConfig {
    /// A lane spawns its next car while it would stand less than this far ahead of the player's front.
    float RoadDistanceFromPlayerForSpawn = 150;
    float RoadDistanceFromPlayerForDespawn = 30;  ///< Behind the player.
    float RoadDistanceFromPlayerForInitSpawn = 70;
    /// A left-lane rival closer than this to a player in the left lane swerves off the road.
    float DistanceToNPCManeuver = 10;
};
BOOST_DESCRIBE_STRUCT(RaceTrafficConfig, (),
                      (RoadDistanceFromPlayerForSpawn, RoadDistanceFromPlayerForDespawn,
                       RoadDistanceFromPlayerForInitSpawn, DistanceToNPCManeuver))

struct RacePlayerConfig {
    engine::TemplateRef CarTemplate;
    /// The rigid-body copy that takes the car's place after a crash.
    engine::TemplateRef CarSimulateTemplate;
    /// In riding order; the first is ridden first. Never empty.
    std::vector<RaceLevelConfig> Levels;
    RaceTrafficConfig Traffic;
};
BOOST_DESCRIBE_STRUCT(RacePlayerConfig, (), (CarTemplate, CarSimulateTemplate, Levels, Traffic))

}  // namespace common
