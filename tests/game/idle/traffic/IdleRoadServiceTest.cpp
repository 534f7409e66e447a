/*
 * Builds road parts in code, announces them through the streaming service's own events and checks
 * how the road service turns them into traffic roads. A laid part extends the last main road or,
 * if it is split, ends it and starts a new one; a removed part takes its splines out again. Side
 * roads and stop segments belong to their part and are kept for the next time it is laid. The
 * service must have its traffic types and roads set before a part is laid, which the fixture's
 * constructor does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Spline.h"
#include "game/idle/road/IdleRoadContainer.h"
#include "game/idle/road/IdleRoadService.h"
#include "game/idle/road/IdleTrafficControllerFactory.h"
#include "game/idle/road/IdleTrafficRoadContainer.h"
#include "game/idle/road/IdleTrafficStopRoadContainer.h"
#include "game/idle/traffic/IdleTrafficRoadLineController.h"
#include "game/idle/traffic/IdleTrafficStopSegmentLineController.h"
#include "game/idle/traffic/IdleTrafficTestKit.h"
#include "game/shared/road/RoadTrackPart.h"
#include "game/shared/road/RoadTrackSubstituteService.h"

namespace game::idle {
namespace {

using common::RoadDirection;

/// Road parts made in code and laid and removed as the streaming would, each 120 long from `z`: a main traffic track
/// running back against the player, in one piece or split in two at its middle, and, for some, a side road and a stop
/// segment of their own. A stop lane starts with one standing car.
class IdleRoadServiceTest : public ::testing::Test {
protected:
    // Minimum and maximum are both 1, so the number of cars standing in a stop lane at the start
    // is fixed and can be compared exactly.
    IdleRoadServiceTest() : rig(R"({"TrafficRoadCarsOnStopOnStart": {"_min": 1, "_max": 1}})") {
        rig.pool.Setup(rig.types, 2);
        streaming.Setup({}, *mainRoad);
        service.SetTraffic(rig.types);
        service.SetRoads({}, *mainRoad);
    }

    // Income is the spline on which the traffic enters the part and Outcome the one on which it
    // leaves. In an unsplit part both point to the same spline.
    struct Part {
        shared::RoadTrackPart* Track = nullptr;
        engine::Spline* Income = nullptr;
        engine::Spline* Outcome = nullptr;
    };
    engine::Spline& Spline(glm::vec3 start, glm::vec3 end) {
        return testing::MakeLine(rig.cars.world.Active(), start, end);
    }
    IdleTrafficRoadContainer& TrafficTrack(engine::Spline& spline) {
        auto& track = spline.GetNode().AddComponent<IdleTrafficRoadContainer>();
        track.PathContainer = &spline;
        track.LeftLineDirection = RoadDirection::Opposite;
        return track;
    }
    // Traffic runs from high z to low, so the far half is the income. For z = 240, a split part
    // has its income from 360 to 300 and its outcome from 300 to 240, meeting at the middle; an
    // unsplit one is a single spline from 360 to 240.
    Part MakePart(const std::string& name, float z, bool split, bool ownRoads = false) {
        engine::Node& root = rig.cars.world.Active().CreateNode(name);
        Part part{&root.AddComponent<shared::RoadTrackPart>()};
        auto& container = root.AddComponent<IdleRoadContainer>();
        if (split) {
            part.Income = &Spline({-10, 0, z + 120}, {-10, 0, z + 60});
            part.Outcome = &Spline({-10, 0, z + 60}, {-10, 0, z});
            container.IncomeOfMainTrafficTrack = &TrafficTrack(*part.Income);
            container.OutcomeOfMainTrafficTrack = &TrafficTrack(*part.Outcome);
        } else {
            part.Income = part.Outcome = &Spline({-10, 0, z + 120}, {-10, 0, z});
            container.IncomeOfMainTrafficTrack = container.OutcomeOfMainTrafficTrack = &TrafficTrack(*part.Income);
        }
        if (ownRoads) {
            // The side road crosses the middle of the part 7 units up, and the stop road comes in
            // from one side and ends at x = 10, so both stay apart from the main track at x = -10.
            container.IndependentTrafficTracks.emplace_back(&TrafficTrack(Spline({45, 7, z + 60}, {-45, 7, z + 60})));
            engine::Spline& stop = Spline({70, 0, z + 70}, {10, 0, z + 70});
            auto& segment = stop.GetNode().AddComponent<IdleTrafficStopRoadContainer>();
            segment.PathContainer = &stop;
            container.TrafficStopRoads.emplace_back(&segment);
        }
        return part;
    }
    // Raising the events directly lets a test choose the order of parts without moving a player
    // along the road.
    void Lay(const Part& part) { streaming.OnTrackSubstituted.OnNext(part.Track); }
    void Remove(const Part& part) { streaming.OnTrackDespawned.OnNext(part.Track); }
    static bool Holds(const IdleTrafficRoadController& road, const engine::Spline* spline) {
        return road.ContainsContainer(*spline);
    }

    // The service is declared last because it refers to the streaming service and the factory,
    // which in turn use the rig and the track factory; it is therefore also destroyed first.
    testing::TrafficRig rig;
    shared::RoadTrackFactory roadTracks;
    IdleTrafficControllerFactory factory{rig.container, roadTracks};
    std::unique_ptr<shared::PathHandleService> mainRoad = roadTracks.CreatePathHandleService();
    shared::RoadTrackSubstituteService streaming{roadTracks};
    IdleRoadService service{streaming, factory};
};

TEST_F(IdleRoadServiceTest, MainTrafficRoadsRunOnAcrossPartsAndSplitWhereAPartSplitsThem) {
    const Part a = MakePart("A", 0, false), b = MakePart("B", 120, false), c = MakePart("C", 240, true),
               d = MakePart("D", 360, false);
    Lay(a);
    Lay(b);
    ASSERT_EQ(service.MainRoads().size(), 1u) << "an unbroken part extends the road";
    IdleTrafficRoadController* first = service.MainRoads()[0].get();
    // Traffic comes towards the player, so a part laid further ahead goes to the start of the
    // path, and distances along it are counted from there. Two parts of 120 make the 240 below.
    EXPECT_EQ(first->Path().RoadsActive().front()->Computer(), b.Outcome) << "the newest part at the path's start";
    EXPECT_FLOAT_EQ(first->Path().CurrentPathLenght(), 240);
    EXPECT_FALSE(first->RightLine().ActiveCars().empty()) << "filled at once";

    // C is split: its outcome closes the first road, now 240 + 60 = 300 long, and its income opens
    // the second, which D then extends.
    Lay(c);
    Lay(d);
    ASSERT_EQ(service.MainRoads().size(), 2u);
    IdleTrafficRoadController* second = service.LastMainRoad();
    EXPECT_TRUE(Holds(*first, c.Outcome));
    EXPECT_FALSE(Holds(*first, c.Income));
    EXPECT_TRUE(Holds(*second, c.Income));
    EXPECT_TRUE(Holds(*second, d.Income)) << "later parts extend the new road";

    // The oldest part lies at the end of the path, so removing it shortens the first road from 300
    // to 180 without shifting the remaining distances. Cars on the lost stretch must go too, hence
    // the bound of 178 on every front, 2 units short of the new end.
    Remove(a);
    EXPECT_FALSE(Holds(*first, a.Outcome));
    EXPECT_FLOAT_EQ(first->Path().CurrentPathLenght(), 180);
    for (const auto& car : first->RightLine().ActiveCars()) EXPECT_LE(car->DistanceFront(), 178);
    // B takes 120 of the remaining 180 and C's outcome the last 60, which empties the first road.
    // C's income leaves the second road as well, but D keeps that one alive.
    Remove(b);
    Remove(c);
    ASSERT_EQ(service.MainRoads().size(), 1u) << "a road left without splines is dropped";
    EXPECT_EQ(service.LastMainRoad(), second);
    EXPECT_FALSE(Holds(*second, c.Income));
    EXPECT_TRUE(Holds(*second, d.Income));
}

TEST_F(IdleRoadServiceTest, APartLaidAgainReusesItsSideRoadsAndRefillsThem) {
    const Part part = MakePart("Crossing", 0, false, true);
    Lay(part);
    const IdleTrafficRoadData* data = service.ActiveData(*part.Track);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->RoadControllers.size(), 1u);
    ASSERT_EQ(data->StopSegmentControllers.size(), 1u);
    // Raw pointers are kept so that the same objects can be recognised after the part has been
    // removed and laid again.
    IdleTrafficRoadController* side = data->RoadControllers[0].get();
    IdleTrafficStopSegmentController* stop = data->StopSegmentControllers[0].get();
    EXPECT_FALSE(side->LeftLine().ActiveCars().empty());
    EXPECT_EQ(stop->RightLine().ActiveCars().size(), 1u);

    Remove(part);
    // The part no longer counts as active, yet its controllers are still used below: the service
    // keeps them, emptied of cars and splines.
    EXPECT_FALSE(service.ActiveData(*part.Track));
    EXPECT_TRUE(side->LeftLine().ActiveCars().empty()) << "cars back to the pool";
    EXPECT_TRUE(side->IsEmpty());
    EXPECT_TRUE(stop->RightLine().ActiveCars().empty());

    Lay(part);
    data = service.ActiveData(*part.Track);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->RoadControllers[0].get(), side);
    EXPECT_EQ(data->StopSegmentControllers[0].get(), stop);
    EXPECT_FALSE(side->LeftLine().ActiveCars().empty());
    EXPECT_EQ(stop->RightLine().ActiveCars().size(), 1u);
    // Runs one second of traffic over the reused roads; the test passes if no step throws.
    for (int i = 0; i < 50; ++i) service.Update(0.02f, 0);
}

TEST_F(IdleRoadServiceTest, APartWithoutSideTrafficOrNotLaidIsAnError) {
    engine::Node& bare = rig.cars.world.Active().CreateNode("Bare");
    auto& track = bare.AddComponent<shared::RoadTrackPart>();
    // The service is called directly instead of through the event, and the exception is caught by
    // hand because its message, with the name of the part's node, is checked as well.
    try {
        service.AddTrafficRoads(track);
        ADD_FAILURE() << "laid";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Can't find IdleRoadContainer in Bare");
    }
    // This part has its container but was never laid, so removal fails on the missing entry and
    // not on the missing component.
    const Part never = MakePart("Never", 0, false);
    try {
        service.RemoveTrafficRoads(*never.Track);
        ADD_FAILURE() << "removed";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Can't find Never in dictionary");
    }
}

}  // namespace
}  // namespace game::idle
