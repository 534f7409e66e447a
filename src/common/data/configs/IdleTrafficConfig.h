// How the idle road's traffic is spaced and packed, on the player's road and on the side roads and stops.
#pragma once

#include <boost/describe/class.hpp>

#include "common/extra/FloatRange.h"
#include "common/extra/IntRange.h"
#include "engine/core/Curve.h"

namespace common {

/// Distances are world units along the road.
struct IdleTrafficConfig {
    FloatRange MainRoadDistanceBetweenCarsOnOneLane{5, 12};
    FloatRange MainRoadDistanceBetweenPacks{10, 20};  ///< Extra gap before the first car of a pack.
    IntRange MainRoadCountOfCarsInPack{1, 3};
    float MainRoadDistanceFromPlayerForSpawn = 150;
    /// Straight-line distance from the player beyond which the oldest car goes.
    float MainRoadDistanceFromPlayerForDespawn = 30;
    float MainRoadDistanceFromPlayerForInitSpawn = 10;
    /// Maps a uniform draw to the pack-size interpolation parameter.
    engine::Curve PackCountCurve = engine::Curve::Constant(0, 1, 1);
    /// Maps a uniform draw to the pack-gap interpolation parameter.
    engine::Curve PackDistanceCurve = engine::Curve::Constant(0, 1, 1);
    IntRange TrafficRoadCountOfCarsInPack{1, 3};
    FloatRange TrafficRoadDistanceBetweenPacks{45, 65};
    FloatRange TrafficRoadDistanceBetweenCars{15, 30};
    FloatRange TrafficRoadSpeedMult{1.1f, 2.5f};
    IntRange TrafficRoadCarsOnStopOnStart{0, 2};
    IntRange TrafficRoadCarsLimitOnStop{2, 6};
};
BOOST_DESCRIBE_STRUCT(IdleTrafficConfig, (),
                      (MainRoadDistanceBetweenCarsOnOneLane, MainRoadDistanceBetweenPacks, MainRoadCountOfCarsInPack,
                       MainRoadDistanceFromPlayerForSpawn, MainRoadDistanceFromPlayerForDespawn,
                       MainRoadDistanceFromPlayerForInitSpawn, PackCountCurve, PackDistanceCurve,
                       TrafficRoadCountOfCarsInPack, TrafficRoadDistanceBetweenPacks, TrafficRoadDistanceBetweenCars,
                       TrafficRoadSpeedMult, TrafficRoadCarsOnStopOnStart, TrafficRoadCarsLimitOnStop))

}  // namespace common
