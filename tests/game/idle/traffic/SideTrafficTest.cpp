/*
 * Tests side-road traffic in three layers: the rules that turn a driving direction into a lane's
 * start and end, open lanes that fill and refresh, and stop segments whose lanes queue at the end.
 * The fixtures build on each other: the stop segment fixture adds its own JSON to the side-road
 * layout, and the fixtures below it choose the start count and the limit. Most ranges have equal
 * ends, so the expected distances can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/Node.h"
#include "game/idle/road/IdleTrafficControllerFactory.h"
#include "game/idle/road/IdleTrafficStopRoadContainer.h"
#include "game/idle/road/IdleTrafficStopSegmentController.h"
#include "game/idle/traffic/IdleNPCSpawnPathDataProvider.h"
#include "game/idle/traffic/IdleTrafficPackSpawnDataHandler.h"
#include "game/idle/traffic/IdleTrafficRoadLineController.h"
#include "game/idle/traffic/IdleTrafficStopSegmentLineController.h"
#include "game/idle/traffic/IdleTrafficTestKit.h"
#include "game/shared/road/PathMoveController.h"

namespace game::idle {
namespace {

using common::RoadDirection;
using shared::RoadLane;

float MoverDistance(const IdleNPCController& car) {
    return car.MoveController().Mover().TotalPassedDistance();
}

TEST(IdleNPCSpawnPathDataProviderTest, EachDirectionStartsAtItsEndWithABorderOfTwo) {
    shared::PathHandleService path;
    path.SetCurrentPathLenght(100);
    IdleNPCSpawnPathDataProvider forward, opposite, unknown;
    forward.Setup(RoadDirection::Forward, path);
    opposite.Setup(RoadDirection::Opposite, path);
    unknown.Setup(RoadDirection::Unknown, path);
    EXPECT_EQ(forward.GetCarStartDistance(), 0);
    EXPECT_EQ(opposite.GetCarStartDistance(), 100);
    struct Case {
        float D;
        bool ForwardStart, ForwardEnd, OppositeStart, OppositeEnd;
    };
    // Both borders are strict: on a length of 100, 1.9 lies in the lower border, 2 and 98 in
    // neither, 98.1 in the upper one. A distance off the path, such as -3, still counts as in the
    // border on that side. For Opposite the two borders swap roles.
    for (const Case& c : {Case{1.9f, true, false, false, true}, Case{2, false, false, false, false},
                          Case{98, false, false, false, false}, Case{98.1f, false, true, true, false},
                          Case{-3, true, false, false, true}}) {
        SCOPED_TRACE(c.D);
        EXPECT_EQ(forward.ReachedTrackStart(c.D), c.ForwardStart);
        EXPECT_EQ(forward.ReachedTrackEnd(c.D), c.ForwardEnd);
        EXPECT_EQ(opposite.ReachedTrackStart(c.D), c.OppositeStart);
        EXPECT_EQ(opposite.ReachedTrackEnd(c.D), c.OppositeEnd);
    }
    // The car nearest the start has its back at 30 (or, driving back from 100, at 70): 20 has been left behind.
    EXPECT_TRUE(forward.ShouldSpawnNextCar(30, 20));
    // The distance left behind must exceed the asked one: 20 is not above 20. Driving back from
    // 100, a car at 70 has left 30 behind and one at 80 just 20.
    EXPECT_FALSE(forward.ShouldSpawnNextCar(20, 20));
    EXPECT_TRUE(opposite.ShouldSpawnNextCar(70, 20));
    EXPECT_FALSE(opposite.ShouldSpawnNextCar(80, 20));
    // Setup accepts an unknown direction; the four questions asked afterwards throw. Spawn
    // questions and border questions word the error differently.
    for (const auto& [ask, message] : {std::pair<std::function<void()>, std::string>{
                                           [&] { (void)unknown.GetCarStartDistance(); }, "Unknown move direction"},
                                       {[&] { (void)unknown.ShouldSpawnNextCar(1, 1); }, "Unknown move direction"},
                                       {[&] { (void)unknown.ReachedTrackStart(1); }, "Unknown direction"},
                                       {[&] { (void)unknown.ReachedTrackEnd(1); }, "Unknown direction"}}) {
        try {
            ask();
            ADD_FAILURE() << "no error for " << message;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

/// Side-road packs of 1 to 3 cars 15 apart with a gap of 45 to 65 before each pack, at 1.5 times the minimal speed
/// of 10; stop lanes as each test says. Roads are straight along +z.
class SideTrafficTest : public ::testing::Test {
protected:
    // `stops` is spliced in after a comma as the end of the JSON object, so it must hold at least
    // one member and no comma of its own at either end.
    explicit SideTrafficTest(const std::string& stops = R"("TrafficRoadCarsOnStopOnStart": {"_min": 0, "_max": 0})")
        : rig(R"({"TrafficRoadCountOfCarsInPack": {"_min": 1, "_max": 3},
                  "TrafficRoadDistanceBetweenPacks": {"_min": 45, "_max": 65},
                  "TrafficRoadDistanceBetweenCars": {"_min": 15, "_max": 15},
                  "TrafficRoadSpeedMult": {"_min": 1.5, "_max": 1.5}, )" +
              stops + "}") {
        rig.pool.Setup(rig.types, 2);
    }

    // Made through the container, which supplies what the lane asks for. The path stays with the
    // caller; the tests declare it before the lane, so it outlives it.
    std::unique_ptr<IdleTrafficRoadLineController> Lane(shared::PathHandleService& path, RoadDirection direction) {
        std::unique_ptr<IdleTrafficRoadLineController> lane = rig.container.Create<IdleTrafficRoadLineController>();
        lane->Setup(path, rig.types, direction, RoadLane::Left);
        return lane;
    }

    testing::TrafficRig rig;
    shared::RoadTrackFactory roadTracks;
    IdleTrafficControllerFactory factory{rig.container, roadTracks};
};

TEST_F(SideTrafficTest, AFillRunsFromTheFarEndInPacksAndTheRefreshClearsBothBorders) {
    std::unique_ptr<shared::PathHandleService> path = rig.Straight({20, 0, 0}, 400);
    std::unique_ptr<IdleTrafficRoadLineController> lane = Lane(*path, RoadDirection::Forward);
    lane->UpdateTrafficImmediate();
    const auto& cars = lane->ActiveCars();
    ASSERT_GE(cars.size(), 5u);
    EXPECT_FLOAT_EQ(MoverDistance(*cars.front()), 400) << "the first car at the full length";
    // Cars are listed from the end back to the start, so distances fall as the index grows. The
    // count begins at 1 for the car already at the end.
    int inPack = 1;
    for (std::size_t i = 1; i < cars.size(); ++i) {
        // Only a pack's first car keeps the gap, and the gap is the minimum of 45 to 65, whatever the sizes.
        const float gap = cars[i - 1]->DistanceBack() - MoverDistance(*cars[i]);
        SCOPED_TRACE(i);
        if (std::abs(gap - 15) < 1e-3f) {
            EXPECT_LT(++inPack, 4) << "packs of 3 at most";
        } else {
            // A pack's first car keeps the pack gap on top of the car spacing: 45 + 15 = 60.
            EXPECT_NEAR(gap, 60, 1e-3f);
            inPack = 1;
        }
        EXPECT_FLOAT_EQ(cars[i]->Speed, 15);
    }
    EXPECT_GE(MoverDistance(*cars.back()), 2) << "stopped before the start's border";

    lane->RefreshTraffic();
    ASSERT_FALSE(cars.empty());
    EXPECT_LT(MoverDistance(*cars.front()), 400) << "the car past the end's border went first";
    // 398 is the length of 400 less the border of 2. After the fill only the last car's mover was
    // checked; now front and back must lie between the borders.
    EXPECT_LE(lane->ClosestToEndCar()->DistanceFront(), 398);
    EXPECT_GE(lane->ClosestToStartCar()->DistanceBack(), 2);
}

TEST_F(SideTrafficTest, AnEmptyLanePlacesACarAtItsStartAtTheNextStep) {
    std::unique_ptr<shared::PathHandleService> path = rig.Straight({20, 0, 0}, 120);
    for (RoadDirection direction : {RoadDirection::Forward, RoadDirection::Opposite}) {
        std::unique_ptr<IdleTrafficRoadLineController> lane = Lane(*path, direction);
        lane->UpdateTrafficImmediate();
        lane->Cleanup();
        ASSERT_TRUE(lane->ActiveCars().empty());
        // Both questions have to answer no for an empty lane, where there is no car to look at.
        EXPECT_FALSE(lane->ShouldDespawnClosestToEndCar());
        EXPECT_FALSE(lane->ShouldDespawnOutOfPathStartCar());
        lane->Update(0.02f);
        ASSERT_EQ(lane->ActiveCars().size(), 1u);
        // A car that also moved in this step would stand 15 * 0.02 = 0.3 further on, at 0.3 or
        // 119.7.
        EXPECT_FLOAT_EQ(MoverDistance(*lane->ActiveCars()[0]), direction == RoadDirection::Forward ? 0 : 120)
            << "placed at the start after the step's moves";
        lane->Cleanup();
    }
}

/// A stop segment 60 long along +z with both lanes queueing at its end.
class StopSegmentTest : public SideTrafficTest {
protected:
    explicit StopSegmentTest(int start, int limit)
        : SideTrafficTest(fmt::format(R"("TrafficRoadCarsOnStopOnStart": {{"_min": {0}, "_max": {0}}},
                                          "TrafficRoadCarsLimitOnStop": {{"_min": {1}, "_max": {1}}})",
                                      start, limit)) {
        engine::Node& node = rig.cars.world.Active().CreateNode("Stop");
        spline = &testing::MakeLine(rig.cars.world.Active(), {30, 0, 0}, {30, 0, 60});
        node.AddComponent<IdleTrafficStopRoadContainer>().PathContainer = spline;
        segment =
            factory.CreateTrafficStopSegmentController(rig.types, *node.GetComponent<IdleTrafficStopRoadContainer>());
        // Lays the segment together with its standing cars; the tests find the queue in place
        // before any step.
        segment->AddContainer(*spline);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            segment->Update(0.02f);
            rig.Frame(0.02f);
        }
    }
    /// Each car's front against the back of the one before it, the first at the end.
    static void ExpectQueued(const IdleTrafficStopSegmentLineController& lane) {
        // Each car is checked against the actual back of the one ahead, so mixed car lengths work:
        // the fronts of two cars 4 long would be at 60 and 56. An empty lane passes, so the tests
        // check the count as well.
        float back = 60;
        for (const auto& car : lane.ActiveCars()) {
            EXPECT_NEAR(car->DistanceFront(), back, 1e-3f);
            back = car->DistanceBack();
        }
    }

    engine::Spline* spline = nullptr;
    std::unique_ptr<IdleTrafficStopSegmentController> segment;
};

struct StopCase {
    int Start, Limit;
    std::size_t Standing;
};

class StopSegmentCases : public StopSegmentTest, public ::testing::WithParamInterface<StopCase> {
protected:
    StopSegmentCases() : StopSegmentTest(GetParam().Start, GetParam().Limit) {}
};

TEST_P(StopSegmentCases, AFullQueueSendsNoCar) {
    for (IdleTrafficStopSegmentLineController* lane : {&segment->LeftLine(), &segment->RightLine()}) {
        EXPECT_EQ(lane->ActiveCars().size(), GetParam().Standing);
        ExpectQueued(*lane);
    }
    Steps(100);
    for (IdleTrafficStopSegmentLineController* lane : {&segment->LeftLine(), &segment->RightLine()})
        EXPECT_EQ(lane->ActiveCars().size(), GetParam().Standing) << "none sent";
}

// One queue exactly at its limit and one laid above it: 3 cars with a limit of 2 all stay, and
// none is sent.
INSTANTIATE_TEST_SUITE_P(Limits, StopSegmentCases, ::testing::Values(StopCase{2, 2, 2}, StopCase{3, 2, 3}));

class StopSegmentFilling : public StopSegmentTest {
protected:
    StopSegmentFilling() : StopSegmentTest(1, 3) {}
};

TEST_F(StopSegmentFilling, CarsDriveUpOneAtATimeToTheBackOfTheQueue) {
    IdleTrafficStopSegmentLineController& lane = segment->LeftLine();
    ASSERT_EQ(lane.ActiveCars().size(), 1u);
    Steps(1);
    ASSERT_EQ(lane.ActiveCars().size(), 2u);
    const IdleNPCController& coming = *lane.ActiveCars()[1];
    EXPECT_TRUE(coming.IsMovingByTween());
    EXPECT_FLOAT_EQ(coming.Speed, 15);
    EXPECT_LT(coming.DistanceFront(), 10) << "from the segment's start";
    // At 15 a second, 1 s covers about 15 of the 60, so the car is still on its way.
    Steps(50);
    EXPECT_EQ(lane.ActiveCars().size(), 2u) << "the next waits until this one stands";
    // Driving 60 at 15 takes 4 s, so within these 5 s the second car comes to stand and the third
    // is sent.
    Steps(250);
    EXPECT_EQ(lane.ActiveCars().size(), 3u);
    Steps(250);
    EXPECT_FALSE(lane.CarIsMovingToTarget());
    ExpectQueued(lane);

    // Laid again: a new limit is drawn, the queue starts over with the standing cars.
    segment->Cleanup();
    EXPECT_TRUE(lane.ActiveCars().empty());
    // The same spline goes into the emptied segment. The start range is 1 to 1 and the limit range
    // 3 to 3, so the new draw gives the same numbers.
    segment->AddContainer(*spline);
    EXPECT_EQ(lane.ActiveCars().size(), 1u);
    EXPECT_EQ(lane.MaxCarsOnLane(), 3);
}

}  // namespace
}  // namespace game::idle
