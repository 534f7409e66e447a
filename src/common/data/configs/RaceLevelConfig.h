// One race level: its clock, length, checkpoints, rating gate, road parts, rival queues and chests.
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

#include "common/data/configs/LootBoxData.h"
#include "common/data/configs/NPCProjectConfig.h"
#include "common/data/configs/RoadDirection.h"
#include "common/data/ids/IdConfigAsset.h"
#include "common/extra/FloatRange.h"
#include "engine/assets/TemplateRef.h"

namespace common {

struct RaceCheckPointData {
    float Distance = 0;        ///< World units from the player's start; before the finish.
    float AdditionalTime = 0;  ///< Seconds added to the clock when passed.
};
BOOST_DESCRIBE_STRUCT(RaceCheckPointData, (), (Distance, AdditionalTime))

/// One entry of a lane's cyclic spawn queue.
struct RaceNPCSpawnConfig {
    /// Rival car types; a spawned car's type is drawn from the types of all entries of both queues.
    std::vector<NPCProjectConfig> PossibleCars;
    float Speed = 0;  ///< km/h.
    /// World units between this car and the one spawned before it in the same lane.
    FloatRange SpawnDistance;
};
BOOST_DESCRIBE_STRUCT(RaceNPCSpawnConfig, (), (PossibleCars, Speed, SpawnDistance))

/// Its `Id` is what the race progress stores as the level to ride next; ids are unique and never -1.
class RaceLevelConfig final : public IdConfigAsset {
public:
    RaceLevelConfig() = default;
    explicit RaceLevelConfig(std::int32_t id) : IdConfigAsset(id) {}

    float TimeToComplete = 0;          ///< Seconds on the clock at the start.
    float BaseDistanceToComplete = 0;  ///< World units from the start to the finish line.
    /// Forward: the left lane's rivals drive the player's way; Opposite: they come towards the player.
    RoadDirection RaceType = RoadDirection::Unknown;
    std::vector<RaceCheckPointData> Checkpoints;  ///< In any order.
    /// The car rating that the level calls for; a whole number.
    float RatingToOpen = 0;
    /// True: a rating short of it blocks the race. False: the game only suggests more rating.
    bool RatingRequired = false;
    float NPCMaxDamage = 0;  ///< Damage given to every rival of the level.
    /// Road part templates, laid in shuffled rounds.
    std::vector<engine::TemplateRef> Tracks;
    std::vector<RaceNPCSpawnConfig> LeftLaneQueue;
    std::vector<RaceNPCSpawnConfig> RightLaneQueue;
    LootBoxData DefaultLootBox;   ///< Offered after a win without an advert.
    LootBoxData RewardedLootBox;  ///< Offered after a win for a rewarded advert.

    BOOST_DESCRIBE_CLASS(RaceLevelConfig, (IdConfigAsset),
                         (TimeToComplete, BaseDistanceToComplete, RaceType, Checkpoints, RatingToOpen, RatingRequired,
                          NPCMaxDamage, Tracks, LeftLaneQueue, RightLaneQueue, DefaultLootBox, RewardedLootBox),
                         (), ())
};

}  // namespace common
