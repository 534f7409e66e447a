/*
 * Checks how IdleCarLaneSwitcher turns switch progress, a distance and a speed into a lane offset
 * and a yaw. The fixture builds the switcher on stats read from a small JSON project, sets a 0.02
 * s step on the world and starts on the left lane at -1.5. SwitchLine begins a change of lanes,
 * and UpdateParams then moves it to the progress it is given and ends it at 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/World.h"
#include "game/shared/EconomyTestKit.h"
#include "game/shared/cars/IdleCarLaneSwitcher.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::shared {
namespace {

/// A project whose lanes draw `decrease` towards the middle at any speed above 1 km/h.
std::string Project(float decrease) {
    return R"({"DefaultProjectOnStart": 1, "Projects": [{"_id": 1, "Model": "Ravivovu_R89", "Stats": {
        "LaneSwitchInterpolationSpeed": {"_min": 0, "_max": 1}, "LaneSwitchTMaxDecrease": )" +
           std::to_string(decrease) + "}}]}";
}

class LaneSwitcherTest : public ::testing::Test {
protected:
    explicit LaneSwitcherTest(float decrease = 0) : data(Project(decrease)) {
        world.GetTime().DeltaTime = 0.02f;
        switcher.Setup(RoadLane::Left);
    }

    engine::World world;
    // The order of these members matters: progress reads data, stats takes progress and analytics,
    // and switcher takes stats.
    testing::TestData data;
    testing::FakeProgress progress{data.Data()};
    testing::RecordedAnalytics analytics;
    PlayerStatsHandler stats{progress, analytics};
    IdleCarLaneSwitcher switcher{stats};
};

class NarrowedLaneSwitcherTest : public LaneSwitcherTest {
protected:
    NarrowedLaneSwitcherTest() : LaneSwitcherTest(0.1f) {}
};

TEST_F(LaneSwitcherTest, ASettledCarSitsOnItsLane) {
    EXPECT_EQ(switcher.SwitchT, 0);
    EXPECT_EQ(switcher.LaneOffset, -1.5f);
    for (int step = 0; step < 20; ++step) switcher.UpdateParams(5, 0.5f, 10);
    EXPECT_EQ(switcher.LaneRotation, glm::vec3(0)) << "settled, the progress stays at 1";
    EXPECT_EQ(switcher.LaneOffset, -1.5f);
}

TEST_F(LaneSwitcherTest, TheLaneEasesInAndOut) {
    switcher.SwitchLine(RoadLane::Right);
    // The blend is quadratic at both ends: 2 * 0.25^2 = 0.125, and 1 - 2 * 0.25^2 = 0.875 at 0.75.
    // The offsets are then -1.125, 0 and 1.125.
    for (const auto& [progress, blend] : {std::pair{0.25f, 0.125f}, std::pair{0.5f, 0.5f}, std::pair{0.75f, 0.875f}}) {
        switcher.UpdateParams(10, progress, 10);
        EXPECT_FLOAT_EQ(switcher.SwitchT, blend) << progress;
        EXPECT_FLOAT_EQ(switcher.LaneOffset, -1.5f + 3 * blend);
    }
    EXPECT_GT(switcher.LaneRotation.y, 0) << "turning towards the right lane";
    switcher.UpdateParams(0, 1, 10);
    EXPECT_FALSE(switcher.IsSwitching());
    EXPECT_EQ(switcher.LaneRotation, glm::vec3(0));
}

TEST_F(NarrowedLaneSwitcherTest, AtSpeedTheLanesDrawTowardsTheMiddle) {
    switcher.UpdateParams(0, 0, 10);
    EXPECT_NEAR(switcher.LaneOffset, -1.2f, 1e-5f);
    switcher.SwitchLine(RoadLane::Right);
    switcher.UpdateParams(10, 0, 10);
    EXPECT_NEAR(switcher.LaneOffset, -1.2f, 1e-5f);
    switcher.UpdateParams(0, 1, 10);
    // The decrease of 0.1 narrows the blend to 0.1..0.9, so the lanes lie at -1.5 + 3 * 0.1 = -1.2
    // and -1.5 + 3 * 0.9 = 1.2.
    EXPECT_NEAR(switcher.LaneOffset, 1.2f, 1e-5f);
}

TEST(LaneSwitcherAngleTest, ThePeakDependsOnTheTimeToReach) {
    EXPECT_NEAR(IdleCarLaneSwitcher::CalculateRotateAngle(20.0f / 10, 10), 15 * std::exp(-0.4f), 1e-4f);
    EXPECT_NEAR(IdleCarLaneSwitcher::CalculateRotateAngle(0, 40), 7.5f, 1e-5f);
    // 4 is the lower bound of the angle: the exponential decay alone would be practically 0 after
    // 1000 s.
    EXPECT_EQ(IdleCarLaneSwitcher::CalculateRotateAngle(1000, 10), 4);
    EXPECT_NEAR(15 * std::exp(-0.4f), 10.05f, 0.01f);
}

TEST_F(LaneSwitcherTest, NoSpeedAndNoDistanceGiveNoNaN) {
    switcher.SwitchLine(RoadLane::Right);
    // Distance over speed would be 0/0, 20/0 and 0/-5 here. A progress of 0.4 keeps the switch
    // under way, so the yaw is not simply that of a settled car.
    for (const auto& [distance, speed] : {std::pair{0.0f, 0.0f}, std::pair{20.0f, 0.0f}, std::pair{0.0f, -5.0f}}) {
        switcher.UpdateParams(distance, 0.4f, speed);
        EXPECT_TRUE(std::isfinite(switcher.LaneOffset) && std::isfinite(switcher.LaneRotation.y))
            << distance << " at " << speed;
    }
    world.GetTime().DeltaTime = 0;  // A step of no time.
    switcher.UpdateParams(10, 0.5f, 10);
    EXPECT_TRUE(std::isfinite(switcher.LaneRotation.y));
}

}  // namespace
}  // namespace game::shared
