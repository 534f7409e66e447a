#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/idle/IdleGameplayConstants.h"
#include "game/idle/traffic/IdleMainPackSpawnDataHandler.h"
#include "game/idle/traffic/IdleNPCService.h"
#include "game/idle/traffic/IdleTrafficTestKit.h"
#include "game/shared/road/PathMoveController.h"

namespace game::idle {
namespace {

using shared::RoadLane;

/// Packs of two cars 6 apart, 20 more before each pack; cars placed up to 100 ahead, the first 10 ahead, and
/// removed 30 away. The player's road runs from the origin along +z, so a distance is a z.
class MainRoadTrafficTest : public ::testing::Test {
protected:
    MainRoadTrafficTest()
        : rig(R"({"MainRoadDistanceBetweenCarsOnOneLane": {"_min": 6, "_max": 6},
                  "MainRoadDistanceBetweenPacks": {"_min": 20, "_max": 20},
                  "MainRoadCountOfCarsInPack": {"_min": 2, "_max": 2}, "MainRoadDistanceFromPlayerForSpawn": 100,
                  "MainRoadDistanceFromPlayerForDespawn": 30, "MainRoadDistanceFromPlayerForInitSpawn": 10})") {}

    void PutPlayer(float distance) {
        rig.model.PathDistance = distance;
        rig.model.Position = {0, 0, distance};
    }
    void Start(float playerDistance) {
        PutPlayer(playerDistance);
        service.Setup(*road, {rig.types[0]});
        service.InitialSpawn();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) service.Update(0.02f);
    }
    static float MoverDistance(const IdleNPCController& car) {
        return car.MoveController().Mover().TotalPassedDistance();
    }
    bool OnRoad(const IOvertakeCar* car) const {
        return std::ranges::any_of(service.ActiveCars(), [car](const auto& active) { return active.get() == car; });
    }

    testing::TrafficRig rig;
    std::unique_ptr<shared::PathHandleService> road = rig.Straight({0, 0, 0}, 3000);
    IdleMainPackSpawnDataHandler packs{rig.bag, rig.progress};
    IdleNPCService service{rig.pool, packs, rig.idleStats, rig.model};
};

TEST_F(MainRoadTrafficTest, TheFirstPackStartsAheadInTheRightLaneAndPacksAlternate) {
    Start(40);
    const auto& cars = service.ActiveCars();
    ASSERT_GE(cars.size(), 6u);
    EXPECT_FLOAT_EQ(MoverDistance(*cars[0]), 50);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cars[i]->Lane, (i / 2) % 2 == 0 ? RoadLane::Right : RoadLane::Left);
        EXPECT_FLOAT_EQ(cars[i]->Speed, 9);
        EXPECT_TRUE(cars[i]->IsFresnelEnabled());
        // The first car of the scene gets no pack gap; every later pack's first car does.
        if (i > 0) EXPECT_NEAR(MoverDistance(*cars[i]) - cars[i - 1]->DistanceFront(), i % 2 == 0 ? 26 : 6, 1e-3f);
    }
    // Filled until the last front is no longer short of the pack gap plus the spawn distance.
    EXPECT_GE(cars.back()->DistanceFront() - 40, packs.DistanceToSpawnNextCar());
    EXPECT_LT(cars[cars.size() - 2]->DistanceFront() - 40, 120);
}

TEST_F(MainRoadTrafficTest, CarsAheadStayHoweverFarAndOnlyCarsBehindAreRemoved) {
    Start(0);
    const std::size_t placed = service.ActiveCars().size();
    IdleNPCController* oldest = service.FirstCar();
    // The player stands while the traffic drives off: soon every car is more than 30 ahead.
    Steps(500);
    ASSERT_GT(oldest->PathDistance(), 100);
    EXPECT_EQ(service.FirstCar(), oldest) << "a car ahead is never removed, or the road would empty";
    EXPECT_EQ(service.ActiveCars().size(), placed);
    EXPECT_TRUE(OnRoad(service.UpdateCarToOvertake(nullptr).CarToOvertake));

    // The player passes the first pack: the cars 30 or more behind go, one a step, the nearer ones stay.
    IdleNPCController* second = service.ActiveCars()[1].get();
    IdleNPCController* third = service.ActiveCars()[2].get();
    IdleNPCController* fourth = service.ActiveCars()[3].get();
    PutPlayer(third->PathDistance() + 20);
    Steps(1);
    EXPECT_EQ(service.FirstCar(), second);
    Steps(5);
    EXPECT_EQ(service.FirstCar(), third) << "20 behind stays";
    EXPECT_FALSE(OnRoad(oldest));

    // Asked with a car that went back to the pool and has since been put on a side road far ahead, the traffic
    // gives the cars on its own road.
    std::vector<std::shared_ptr<IdleNPCController>> taken;
    while (taken.empty() || taken.back().get() != oldest) taken.push_back(rig.pool.PickCarFromPool(oldest->ID));
    std::unique_ptr<shared::PathHandleService> side = rig.Straight({-10, 0, 0}, 3000);
    oldest->Setup(*side, 2500, RoadLane::Left, common::RoadDirection::Forward);
    const OvertakeCars next = service.UpdateCarToOvertake(oldest);
    EXPECT_EQ(next.CarToOvertake, third);
    EXPECT_EQ(next.NextCar, fourth);
    for (std::shared_ptr<IdleNPCController>& car : taken) rig.pool.PutCarIntoPool(std::move(car));
}

TEST_F(MainRoadTrafficTest, TheCarsToOvertakeAreTheFirstTwoBeyondThePreviousOne) {
    Start(0);
    const auto& cars = service.ActiveCars();
    const std::size_t n = cars.size();
    ASSERT_GE(n, 3u);
    struct Case {
        const IOvertakeCar* Previous;
        const IOvertakeCar* Target;
        const IOvertakeCar* Next;
    };
    for (const Case& c :
         {Case{nullptr, cars[0].get(), cars[1].get()}, Case{cars[0].get(), cars[1].get(), cars[2].get()},
          Case{cars[n - 2].get(), cars[n - 1].get(), nullptr}, Case{cars[n - 1].get(), nullptr, nullptr}}) {
        const OvertakeCars got = service.UpdateCarToOvertake(c.Previous);
        EXPECT_EQ(got.CarToOvertake, c.Target);
        EXPECT_EQ(got.NextCar, c.Next);
    }
}

}  // namespace
}  // namespace game::idle
