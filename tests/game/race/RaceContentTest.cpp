// Loads the shipped car projects and race tuning and holds the race levels to the rules the race relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "common/data/assets/AssetProvider.h"
#include "common/data/staticdata/StaticDataService.h"
#include "engine/assets/Catalogue.h"
#include "engine/scene/World.h"
#include "game/shared/formatting/WorldUnitValidator.h"

namespace game::race {
namespace {

using common::PlayerProjectConfig;
using common::RaceLevelConfig;
using common::RaceNPCSpawnConfig;

// Loads the shipped data once for the whole suite. The tests only read it, through `Data()` and
// `Stats()`, so their order does not matter. The helpers below turn a car's rating and a lane's
// queue into world units a second, which lets the tests compare them directly.
class RaceContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        shipped = std::make_unique<Shipped>();
        engine::Task<> start = shipped->Start();
        // The load is a coroutine, so frames are run until it completes. The limit of ten turns a
        // load that never finishes into a failure instead of a hang.
        for (int frame = 0; frame < 10 && !start.IsCompleted(); ++frame) shipped->World.RunFrame(1.0 / 60);
        ASSERT_TRUE(start.IsCompleted());
        // A faulted task counts as completed too, so its error is rethrown here; otherwise the
        // tests would go on to read data that never loaded.
        if (start.IsFaulted()) std::rethrow_exception(start.Error());
    }
    // Frees the world and the assets at the end of the suite instead of at static destruction.
    static void TearDownTestSuite() { shipped.reset(); }

    // The order of the members matters: the assets are built from the catalogue and the data from
    // the assets, and they are destroyed in reverse.
    struct Shipped {
        engine::World World;
        engine::Catalogue Catalogue{MILEPOST_ASSETS_DIR};
        common::AssetProvider Assets{Catalogue};
        common::StaticDataService Data{Assets};

        engine::Task<> Start() {
            co_await Assets.InitializeAsync();
            // Runs only after the asset provider is initialised, since the data service was built
            // on it.
            co_await Data.Initialize();
        }
    };
    static inline std::unique_ptr<Shipped> shipped;

    static const common::StaticDataService& Data() { return shipped->Data; }
    static const common::RaceStatsInternalConfig& Stats() { return *Data().RaceStats(); }

    /// World units a second of a car whose rating is power levels up to their cap and then tunings in list order.
    static float SpeedAtRating(const PlayerProjectConfig& project, float rating) {
        const common::PlayerStatsConfig& stats = project.Stats;
        float cap = float(stats.MaxPowerLevelWithoutTuning);
        float fromTunings = 0;
        float buff = 0;
        for (const common::TuningConfig& tuning : project.Tunings) {
            // Stops once the levels allowed so far can supply the rest of the rating. With a cap
            // of 10 and a first tuning worth 5 rating and 10 power levels, a rating of 12 takes
            // that tuning, the cap becomes 20, and the remaining 7 are levels.
            if (rating - fromTunings <= cap) break;
            fromTunings += tuning.RatingAddValue;
            // Every tuning taken adds to the rating, but only one that unlocks power levels raises
            // the cap, and only a power buff adds to the power.
            if (tuning.UnlockLevelsStatType == common::StatType::Power) cap += float(tuning.UnlockLevelsCount);
            if (tuning.BuffStatType == common::StatType::Power) buff += tuning.ImmediateBuffValue;
        }
        // A tuning can be worth more than the rating still to fill, which would make the level
        // negative. With a cap of 10 and a rating of 11, a tuning worth 15 leaves −4, taken as 0.
        const float level = std::clamp(rating - fromTunings, 0.0f, cap);
        // Levels past the fortieth have their own multiplier: level 45 counts 40 at the first and
        // 5 at the second.
        const float power = stats.BasePower + stats.PowerMultiplier * std::min(level, 40.0f) +
                            stats.PowerMultiplierAfter40Level * std::max(level - 40, 0.0f) + buff;
        return power * stats.PowerToSpeedMultiplier;
    }
    // A rating meant to lie beyond any car's reach, so the loop takes all tunings and the level is
    // clamped to the full cap.
    static float SpeedAtTheTop(const PlayerProjectConfig& project) { return SpeedAtRating(project, 1e6f); }
    // The queue must not be empty; callers check that first. The first entry stands for the whole
    // lane because `LevelsCanBeRaced` requires one speed per lane.
    static float LaneSpeed(const std::vector<RaceNPCSpawnConfig>& queue) {
        return shared::WorldUnitValidator::ToUnitSpeedFromKM(queue.front().Speed);
    }
};

TEST_F(RaceContentTest, LevelsCanBeRaced) {
    for (const PlayerProjectConfig& project : Data().PlayersProjectConfig()->Projects) {
        ASSERT_FALSE(project.RaceConfig.Levels.empty());
        for (const RaceLevelConfig& level : project.RaceConfig.Levels) {
            const std::string name = "level " + std::to_string(level.Id());
            EXPECT_GT(level.TimeToComplete, 0) << name;
            EXPECT_GT(level.BaseDistanceToComplete, 0) << name;
            for (const common::RaceCheckPointData& checkpoint : level.Checkpoints) {
                EXPECT_GT(checkpoint.Distance, 0) << name;
                EXPECT_LT(checkpoint.Distance, level.BaseDistanceToComplete) << name;
            }
            EXPECT_TRUE(level.RaceType == common::RoadDirection::Forward ||
                        level.RaceType == common::RoadDirection::Opposite)
                << name;
            ASSERT_FALSE(level.Tracks.empty()) << name;
            for (const engine::TemplateRef& track : level.Tracks)
                EXPECT_NE(shipped->Catalogue.Find(track.Address), nullptr) << name << ": " << track.Address;

            // Both lanes have entries, one speed each, below the car's at the level's rating.
            const float speed = SpeedAtRating(project, level.RatingToOpen);
            // Collected over both lanes, so an entry or even a whole lane may list no cars as long
            // as the level has one.
            std::set<std::int32_t> types;
            for (const auto* queue : {&level.LeftLaneQueue, &level.RightLaneQueue}) {
                ASSERT_FALSE(queue->empty()) << name;
                for (const RaceNPCSpawnConfig& entry : *queue) {
                    EXPECT_EQ(entry.Speed, queue->front().Speed) << name;
                    EXPECT_GT(entry.SpawnDistance.Min(), 0) << name;
                    EXPECT_LE(entry.SpawnDistance.Min(), entry.SpawnDistance.Max()) << name;
                    for (const common::NPCProjectConfig& car : entry.PossibleCars) {
                        types.insert(car.Id());
                        EXPECT_NE(shipped->Catalogue.Find(car.RaceTemplate.Address), nullptr) << name;
                    }
                }
                EXPECT_GT(LaneSpeed(*queue), 0) << name;
                // Measured at the rating that opens the level, the slowest car the level has to
                // allow for.
                EXPECT_LT(LaneSpeed(*queue), speed) << name;
            }
            EXPECT_FALSE(types.empty()) << name;

            // Never leaving the right lane, the car follows a rival there and cannot make the distance in time.
            float bonus = 0;
            // Adds the time of every checkpoint, the most a player can gain, so the right lane
            // falls short even at best.
            for (const common::RaceCheckPointData& checkpoint : level.Checkpoints) bonus += checkpoint.AdditionalTime;
            EXPECT_LT(LaneSpeed(level.RightLaneQueue) * (level.TimeToComplete + bonus), level.BaseDistanceToComplete)
                << name;
            // With a lane at 20, a car at 40 and 70 seconds including bonuses, the distance must
            // lie between 1400 and 2800: too far behind the rival, yet within reach at full speed.
            EXPECT_LT(level.BaseDistanceToComplete, speed * (level.TimeToComplete + bonus)) << name;
        }
    }
}

TEST_F(RaceContentTest, TheFollowDistanceLetsTheFastestCarBrakeInTime) {
    for (const PlayerProjectConfig& project : Data().PlayersProjectConfig()->Projects) {
        const float top = SpeedAtTheTop(project);
        const float braking = top * Stats().SpeedOutcomeMultiplier;  // World units a second a second.
        ASSERT_GT(braking, 0);
        for (const RaceLevelConfig& level : project.RaceConfig.Levels) {
            if (level.RightLaneQueue.empty()) continue;  // Reported by LevelsCanBeRaced.
            // Example: a top speed of 60, a lane at 20 and braking of 20 close at 40, which takes
            // 40² ÷ (2 × 20) = 40 units to lose. The step at top speed adds 60 × 0.02 = 1.2, so
            // the follow distance must exceed 41.2.
            const float closing = top - LaneSpeed(level.RightLaneQueue);
            // The distance to match the rival's speed, and one step at the top speed before the rule sees the gap.
            EXPECT_GT(Stats().DistanceToSlowDown, closing * closing / (2 * braking) + top * 0.02f)
                << "level " << level.Id();
        }
    }
}

TEST_F(RaceContentTest, LaneChangesAndHitsMoveAtRatesThatAreNotZero) {
    const common::RaceStatsInternalConfig& stats = Stats();
    EXPECT_GT(stats.StartSpeed, 0);
    EXPECT_GT(stats.SpeedIncomeMultiplier, 0);
    EXPECT_GT(stats.SpeedDecreaseMultiplier, 0);
    // Only the lower bound is checked; the upper one follows as long as the range is in order.
    EXPECT_GT(stats.LaneSwitchSpeed.Min(), 0);
    EXPECT_GT(stats.LaneOffsetChangeSpeedMult, 0);
    EXPECT_GT(stats.OffsetDamp, 0);
    EXPECT_GT(stats.PhysicSpeedMult, 0);
    EXPECT_GT(stats.PhysicDampMult, 0);
    EXPECT_GT(stats.PhysicRotationMult, 0);
    EXPECT_GE(stats.RotationSpeed.Min(), 25);
    EXPECT_LE(stats.RotationSpeed.Max(), 100);
    // Stops the test here if the curve has no keys, so that `Evaluate` is not asked about an empty
    // curve.
    ASSERT_FALSE(stats.RotationCurve.Keys.empty());
    EXPECT_EQ(stats.RotationCurve.Evaluate(1), 0) << "the nose comes back straight at the end of a lane change";
    EXPECT_GT(stats.LethalCollisionSpeed, 0);
    EXPECT_GT(stats.MaxCollisionAngle, 0);
    EXPECT_GT(stats.MaxCollisionSpeed, 0);
}

}  // namespace
}  // namespace game::race
