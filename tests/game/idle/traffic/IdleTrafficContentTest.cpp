/*
 * Checks the game's road parts, traffic cars and traffic layout against the rules the idle traffic
 * relies on, then drives a player along the streamed road to see that traffic keeps up. The first
 * fixture builds a rig from the layout; the second derives from it and starts the whole idle road
 * in its constructor. Player and traffic meet in the rig's model: the player's travelled distance
 * is written there and the cars are placed relative to it, so it has to be refreshed after each
 * move and before the traffic updates.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/data/configs/IdleTrafficConfig.h"
#include "engine/assets/Catalogue.h"
#include "engine/scene/Node.h"
#include "engine/scene/Spline.h"
#include "game/idle/road/IdleRoadContainer.h"
#include "game/idle/road/IdleRoadService.h"
#include "game/idle/road/IdleTrafficControllerFactory.h"
#include "game/idle/road/IdleTrafficRoadContainer.h"
#include "game/idle/road/IdleTrafficStopRoadContainer.h"
#include "game/idle/traffic/IdleMainPackSpawnDataHandler.h"
#include "game/idle/traffic/IdleNPCService.h"
#include "game/idle/traffic/IdleTrafficRoadLineController.h"
#include "game/idle/traffic/IdleTrafficStopSegmentLineController.h"
#include "game/idle/traffic/IdleTrafficTestKit.h"
#include "game/shared/cars/SizeDeterminer.h"
#include "game/shared/road/RoadTrackPart.h"
#include "game/shared/road/RoadTrackSubstituteService.h"

namespace game::idle {
namespace {

/// The traffic layout of the game's car project, as JSON.
std::string GameTraffic() {
    // The object is const, so operator[] adds no missing key: the path down to the first project's
    // Traffic has to exist. It goes back to text because the rig splices it into a project config
    // of its own.
    const nlohmann::json projects = nlohmann::json::parse(shared::testing::ProjectsConfigText());
    return projects["Projects"][0]["IdleConfig"]["Traffic"].dump();
}

/// The game's idle road parts and traffic cars, with the game's traffic layout.
class IdleTrafficContentTest : public ::testing::Test {
protected:
    IdleTrafficContentTest() : rig(GameTraffic()) {}

    std::vector<std::string> Addresses(const char* label) {
        return engine::TemplateLibrary::Of(rig.cars.world).GetCatalogue().AddressesWithLabel(label);
    }

    testing::TrafficRig rig;
    const common::IdleTrafficConfig& traffic = rig.progress.GetCurrentIdleSceneData().Traffic;
};

TEST_F(IdleTrafficContentTest, PartsCarsAndLayoutFollowTheRoadRules) {
    // Pack sizes are 1 or more and spacings above 0.
    EXPECT_GE(traffic.MainRoadCountOfCarsInPack.Min(), 1);
    EXPECT_GE(traffic.TrafficRoadCountOfCarsInPack.Min(), 1);
    EXPECT_GT(traffic.MainRoadDistanceBetweenCarsOnOneLane.Min(), 0);
    EXPECT_GT(traffic.TrafficRoadDistanceBetweenCars.Min(), 0);
    EXPECT_GE(traffic.MainRoadDistanceBetweenPacks.Min(), 0);
    EXPECT_GE(traffic.TrafficRoadDistanceBetweenPacks.Min(), 0);
    EXPECT_GT(traffic.TrafficRoadSpeedMult.Min(), 0);

    const std::vector<std::string> cars = Addresses("Idle Traffic");
    ASSERT_EQ(cars.size(), 6u);
    float longest = 0;
    for (const std::string& address : cars) {
        SCOPED_TRACE(address);
        const engine::Prototype& prototype = engine::TemplateLibrary::Of(rig.cars.world).Load(address);
        const auto* car = prototype.Root().GetComponent<IdleNPCCar>();
        ASSERT_TRUE(car);
        EXPECT_TRUE(car->IncomeAppearPoint);
        EXPECT_FALSE(car->MeshRenderers().empty());
        for (const auto& renderer : car->MeshRenderers()) EXPECT_TRUE(renderer);
        // LengthDelta counts as half a car's length here; the longest whole car sizes the stop
        // segments below.
        longest = std::max(longest, 2 * car->LengthDelta());
    }
    EXPECT_GT(longest, 10) << "the bus";

    const std::vector<std::string> parts = Addresses("Idle Road");
    ASSERT_EQ(parts.size(), 7u) << "six parts and the sector";
    shared::RoadTrackFactory factory;
    engine::Node& parent = rig.cars.world.Active().CreateNode("Road");
    // A queue may be laid with more cars than its limit and then keeps them: 3 at the start with a
    // limit of 2 stay 3. The larger of the two maxima is therefore the longest queue to make room
    // for.
    const int fullest = std::max(traffic.TrafficRoadCarsLimitOnStop.Max(), traffic.TrafficRoadCarsOnStopOnStart.Max());
    int stops = 0, ownRoads = 0;
    for (const std::string& address : parts) {
        SCOPED_TRACE(address);
        shared::RoadTrackPart& part = factory.CreateRoadTrack({address}, parent);
        const auto* container = part.GetNode().GetComponent<IdleRoadContainer>();
        ASSERT_TRUE(container);
        ASSERT_TRUE(container->IncomeOfMainTrafficTrack && container->OutcomeOfMainTrafficTrack);
        for (const auto* track :
             {container->IncomeOfMainTrafficTrack.Get(), container->OutcomeOfMainTrafficTrack.Get()})
            EXPECT_TRUE(track->PathContainer);
        for (const auto& track : container->IndependentTrafficTracks) {
            ASSERT_TRUE(track && track->PathContainer);
            ++ownRoads;
        }
        // Stop segments run Forward and are longer than their fullest queue.
        for (const auto& stop : container->TrafficStopRoads) {
            ASSERT_TRUE(stop && stop->PathContainer);
            EXPECT_EQ(stop->TrafficDirection, common::RoadDirection::Forward);
            // Queued cars stand front to back with no gap, so n cars take n lengths: 3 cars of 11
            // would need a segment longer than 33.
            EXPECT_GT(stop->PathContainer->Length(), float(fullest) * longest);
            ++stops;
        }
    }
    EXPECT_EQ(stops, 3) << "both sides of the crossing and the overpass's side street";
    EXPECT_EQ(ownRoads, 1) << "the bridge";
}

/// The game's idle road streamed under a player who drives at 20, with the main road's and the side roads' traffic.
class IdleTrafficDriveTest : public IdleTrafficContentTest {
protected:
    // The base fixture is complete by now, so the catalogue can be asked for the road parts. The
    // player is put on the chain after the first parts are laid, and the model gets its distance
    // before the main road spawns, because the first cars are placed relative to it.
    IdleTrafficDriveTest() {
        std::vector<engine::TemplateRef> templates;
        for (const std::string& address : Addresses("Idle Road")) templates.push_back({address});
        // As the idle scene starts: the car types, then the road, the player and the main road's first cars.
        roads.SetRoads(templates, *chain);
        roads.SetTraffic(rig.types);
        mainRoad.Setup(*chain, rig.types);
        roads.InitialSpawn();
        player.Setup(*chain, 1);
        player.SetDistance(roads.PlayerStartDistance(), rig.model.Position, tangent);
        rig.model.PathDistance = player.TotalPassedDistance();
        mainRoad.InitialSpawn();
        // Cutting the road behind shifts every distance on it.
        shift = chain->OnPathLenghtChanged.Subscribe(
            [this](float) { rig.model.PathDistance = player.TotalPassedDistance(); });
    }
    // One step of 0.02 s: at speed 20 the player moves 0.4 along the road. UpdateT is given a
    // distance, not a speed, and writes the new position straight into the model.
    void Step(float speed) {
        player.UpdateT(speed * 0.02f, rig.model.Position, tangent);
        rig.model.PathDistance = player.TotalPassedDistance();
        mainRoad.Update(0.02f);
        roads.Update(0.02f, rig.model.PathDistance);
        rig.Frame(0.02f);
    }

    shared::RoadTrackFactory factory;
    IdleTrafficControllerFactory controllers{rig.container, factory};
    std::unique_ptr<shared::PathHandleService> chain = factory.CreatePathHandleService();
    shared::RoadTrackSubstituteService streaming{factory};
    IdleRoadService roads{streaming, controllers};
    IdleMainPackSpawnDataHandler packs{rig.bag, rig.progress};
    IdleNPCService mainRoad{rig.pool, packs, rig.idleStats, rig.model};
    shared::PathMoveController player;
    glm::vec3 tangent{0};
    // Declared last, so it is destroyed first: its callback reads the player and the model.
    engine::Subscription shift;
};

TEST_F(IdleTrafficDriveTest, TheRoadAlwaysHasCarsToOvertakeAndSideTrafficAround) {
    int withQueues = 0, withSideCars = 0;
    // 60 s of driving cover 1200 units. The main road's cars drive at 9 with the rig's stats, so
    // the player gains about 11 a second and keeps passing them.
    for (int step = 0; step < 3000; ++step) {
        Step(20);
        // Without a previous car the first two cars on the road are given, so this fails as soon
        // as fewer than two are left.
        const OvertakeCars ahead = mainRoad.UpdateCarToOvertake(nullptr);
        ASSERT_TRUE(ahead.CarToOvertake && ahead.NextCar) << "step " << step;
        // Sampled once a second, 60 times in all. A sample adds one for each entry of MainRoads
        // with cars in both lanes, so that sum may exceed 60.
        if (step % 50 != 0) continue;
        for (const auto& road : roads.MainRoads())
            if (!road->LeftLine().ActiveCars().empty() && !road->RightLine().ActiveCars().empty()) ++withSideCars;
        for (const auto* part : {streaming.FrontActiveParts().front().Get()})
            if (const IdleTrafficRoadData* data = roads.ActiveData(*part))
                for (const auto& stop : data->StopSegmentControllers)
                    if (!stop->LeftLine().ActiveCars().empty()) ++withQueues;
    }
    EXPECT_GT(withSideCars, 50) << "the side carriageway carries traffic both ways";
    EXPECT_GT(withQueues, 0) << "cars queue at a crossing";
    const float ahead = mainRoad.LastSpawnedCar()->DistanceFront() - rig.model.PathDistance;
    EXPECT_GT(ahead, traffic.MainRoadDistanceFromPlayerForSpawn) << "the road ahead is filled";
}

}  // namespace
}  // namespace game::idle
