/*
 * Checks the traffic cars from template to disposal: the factory builds a car and its paint table,
 * the pool hands cars out and takes them back, and the bag picks which type comes next. The
 * fixture loads the types from the game's own config and wires the factory, color provider, pool
 * and bag over one straight road. Tests set the pool up first, take a car from it or from the bag,
 * place it on the road and move it with MoveByTick, then read its position, materials or sounds.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/inject/Container.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/shared/cars/CarMoveByPointController.h"
#include "game/shared/cars/CarTestKit.h"
#include "game/shared/cars/EntityCar.h"
#include "game/shared/road/PathHandleService.h"
#include "game/shared/road/PathMoveController.h"
#include "game/shared/road/RoadTestKit.h"
#include "game/shared/traffic/NPCCarController.h"
#include "game/shared/traffic/NPCColorProvider.h"
#include "game/shared/traffic/NPCFactory.h"
#include "game/shared/traffic/NPCPoolingService.h"
#include "game/shared/traffic/NPCSoundController.h"
#include "game/shared/traffic/NPCSpawnDataHandler.h"

namespace game::shared {
namespace {

/// A mode's controller that counts its hooks.
class TestNPC final : public NPCCarController {
public:
    using Inject = engine::Deps<std::unique_ptr<CarMoveByPointController>, std::unique_ptr<NPCSoundController>>;
    using NPCCarController::NPCCarController;

    int Disposed = 0;

private:
    // Counts without guarding against repeats, so a test can see how often disposal reached the
    // car.
    void DisposeInternal() override { ++Disposed; }
};

/// The game's hatchback and sedan with their configs, a straight road of 500 along +z, a loopback sound system
/// with the game's bank, and the traffic services over them. The camera, the listener, stands at the origin.
class TrafficTest : public ::testing::Test {
protected:
    TrafficTest() {
        engine::SoundSystemOptions options;
        options.Folder = MILEPOST_ASSETS_DIR "/sounds";
        options.Output = engine::SoundOutput::Loopback;
        cars.world.AddSystem<engine::SoundSystem>(options).LoadBank("Master");
        // The road starts at z = -100, so distance 100 along it is level with the listener at the
        // origin, and a car at distance 110 is 10 further along z.
        chain.AddRoadSegmentInFront(testing::MakeStraight(cars.world.Active(), {0, 0, -100}, 500));
        for (const common::NPCProjectConfig& npc : project.Project().IdleConfig.NPCS) {
            // Types are read from the loaded prototypes; no car is instantiated for them here.
            const engine::Prototype& prototype = engine::TemplateLibrary::Of(cars.world).Load(npc.IdleTemplate.Address);
            types.emplace_back(*prototype.Root().GetComponent<EntityCar>(), npc);
        }
        engine::Random::Shared().Seed(7);
    }

    std::vector<NPCSpawnData> Two() const { return {types[0], types[1]}; }
    // Takes a car from the pool and places it on the chain in the right lane, which lies at x =
    // 1.5. The pool must have been set up with this type.
    std::shared_ptr<TestNPC> OnRoad(const NPCSpawnData& data, float distance) {
        std::shared_ptr<TestNPC> car = pool.ProvideCar(data);
        car->Setup(chain, distance, RoadLane::Right, common::RoadDirection::Forward);
        return car;
    }

    testing::CarWorld cars;
    testing::ProjectProgress project;
    PathHandleService chain;
    std::vector<NPCSpawnData> types;
    engine::Container container;
    // From here each member takes references to earlier ones: container, factory and colors, pool,
    // bag. The order of declaration has to follow that chain.
    NPCFactory factory{container};
    NPCColorProvider colors;
    NPCPoolingService<TestNPC> pool{factory, colors};
    NPCSpawnDataHandler<TestNPC> bag{pool};
};

TEST_F(TrafficTest, TheContentHasSixTypesOfFivePaintsOrMore) {
    ASSERT_EQ(types.size(), 6u);
    for (const NPCSpawnData& type : types) {
        EXPECT_GE(type.PaintMaterials.size(), 5u);
        EXPECT_GT(type.AnimationStats.Mass, 0);
        EXPECT_LT(type.AnimationStats.Mass, 16);
    }
}

TEST_F(TrafficTest, TheBagSpawnsEachTypeOnceBeforeRefilling) {
    // One car of each type is pooled, yet the five rounds return none, so later rounds also depend
    // on the pool making more.
    pool.Setup(Two(), 1);
    for (int round = 0; round < 5; ++round) {
        bag.Setup(Two());
        std::set<int> ids;
        for (int i = 0; i < 2; ++i)
            ids.insert(
                bag.ProvideNextCar(float(10 + 10 * i), chain, RoadLane::Left, common::RoadDirection::Forward)->ID);
        // Two different IDs from two draws mean that neither type repeated. The bag then stays
        // empty until UpdateSpawnData fills it again.
        EXPECT_EQ(ids.size(), 2u);
        EXPECT_TRUE(bag.Bag().empty());
        bag.UpdateSpawnData();
        EXPECT_EQ(bag.Bag().size(), 2u);
    }
}

TEST_F(TrafficTest, APoolReusesTheOldestReturnedCarAndGrowsWhenDry) {
    pool.Setup(Two(), 2);
    const int id = pool.GetCarIdFromSpawnData(types[0]);
    EXPECT_EQ(pool.PooledCount(id), 2u);
    std::vector<std::shared_ptr<TestNPC>> taken;
    // The third car is one more than the pool holds, so it has to be made on demand.
    for (int i = 0; i < 3; ++i) taken.push_back(pool.ProvideCar(types[0]));
    EXPECT_EQ(pool.PooledCount(id), 0u);
    EXPECT_EQ(std::set<TestNPC*>({taken[0].get(), taken[1].get(), taken[2].get()}).size(), 3u);
    // Returned in the order 2, 0, 1, unlike the order of taking, so the checks below tell a queue
    // from a stack: the first one back, 2, leaves first, then 0.
    for (int i : {2, 0, 1}) pool.PutCarIntoPool(taken[std::size_t(i)]);
    EXPECT_EQ(pool.PooledCount(id), 3u);
    EXPECT_EQ(pool.ProvideCar(types[0]), taken[2]);
    EXPECT_EQ(pool.ProvideCar(types[0]), taken[0]);
}

TEST_F(TrafficTest, PaintsThatAllHaveChanceOneAreDrawnUniformly) {
    NPCSpawnData type = types[0];
    for (common::NPCPaintData& paint : type.PaintMaterials) paint.Chance = 1;
    colors.Setup({type});
    std::map<std::string, int> counts;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i) ++counts[colors.GetNextColorForCar(*type.CarTemplate).Address];
    ASSERT_EQ(counts.size(), type.PaintMaterials.size());
    const double expected = double(draws) / double(counts.size());
    // The tolerance is 12 percent of an even share. With five paints that is 1200 draws each, give
    // or take 144, wide enough for chance and narrow enough to show a favoured paint.
    for (const auto& [paint, count] : counts) EXPECT_NEAR(count, expected, expected * 0.12) << paint;
}

TEST_F(TrafficTest, AProvidedCarWearsOneOfItsPaintsOnItsBodyOnly) {
    pool.Setup(Two(), 1);
    std::shared_ptr<TestNPC> car = pool.ProvideCar(types[0]);
    const engine::MeshRenderer& body = *car->Car()->GetNode().Find("Model/Body")->GetComponent<engine::MeshRenderer>();
    // Slot 0 of the body takes the paint and slot 1 is the glass, which must keep its own
    // material.
    const std::string painted = body.SharedMaterial(0)->Name();
    EXPECT_EQ(painted.rfind("Traffic_Paint_", 0), 0u) << painted;
    EXPECT_EQ(body.SharedMaterial(1)->Name(), "Glass");
    std::shared_ptr<TestNPC> other = pool.ProvideCar(types[0]);
    // Puts the glass material on the first car only. The second must still wear its paint, which
    // shows that repainting one car does not alter another of the same type.
    car->SetupColor(body.SharedMaterial(1));
    EXPECT_EQ(other->Car()
                  ->GetNode()
                  .Find("Model/Body")
                  ->GetComponent<engine::MeshRenderer>()
                  ->SharedMaterial(0)
                  ->Name()
                  .rfind("Traffic_Paint_", 0),
              0u);
}

TEST_F(TrafficTest, AReturnedCarComesBackWithoutItsOffsets) {
    pool.Setup(Two(), 1);
    std::shared_ptr<TestNPC> car = OnRoad(types[0], 50);
    car->MoveController().SetPositionOffset({3, 0, 0});
    car->MoveController().SetRotation({0, 30, 0});
    car->SetSpeed(10);
    car->MoveByTick(0.02f);
    // The lane's 1.5 plus the offset of 3.
    EXPECT_NEAR(car->Position().x, 4.5f, 1e-4f);
    pool.PutCarIntoPool(car);
    EXPECT_FALSE(car->Car()->GetNode().ActiveSelf());
    std::shared_ptr<TestNPC> again = OnRoad(types[0], 50);
    // With one car of the type pooled, the second request returns the same object, so the checks
    // below do test what was left on it.
    ASSERT_EQ(again, car);
    again->MoveByTick(0.02f);
    EXPECT_NEAR(again->Position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(again->Car()->GetNode().Forward().z, 1, 1e-5f);
}

TEST_F(TrafficTest, TheEngineSoundsWithinFortyUnitsFromTheFirstStep) {
    pool.Setup(Two(), 1);
    // The road runs along z from -100, 1.5 to the right: the car's distance from the listener is that along z.
    const float right = 1.5f;
    // The range is a straight line that includes the lane's 1.5 sideways, so 40 units away means
    // sqrt(1600 - 2.25), about 39.97, along z.
    const float at40 = std::sqrt(40.0f * 40.0f - right * right);
    std::shared_ptr<TestNPC> car = OnRoad(types[0], 100 + at40);
    // At speed 0 the tick evaluates the sound without moving the car off the measured distance.
    car->SetSpeed(0);
    car->MoveByTick(0.02f);
    EXPECT_TRUE(car->SoundController().EnginePlaying());
    EXPECT_TRUE(car->SoundController().Engine().Valid());
    // Just past the limit: 40.01 units away, and a thousandth more along the road.
    car->SetInPositionImmediately(100 + std::sqrt(40.01f * 40.01f - right * right) + 0.001f);
    car->MoveByTick(0.02f);
    EXPECT_FALSE(car->SoundController().EnginePlaying());
    EXPECT_FALSE(car->SoundController().Engine().Valid()) << "released, not only stopped";
    // Setting the force after the engine's instance is released must simply do nothing.
    car->SoundController().SetEngineForce(1);

    // Returned while it sounds, and reused in range: it sounds from its first step.
    car->SetInPositionImmediately(110);
    car->MoveByTick(0.02f);
    // A copy of the handle, so that its release can be seen after the car has gone back.
    const engine::SoundInstance first = car->SoundController().Engine();
    ASSERT_TRUE(first.Valid());
    pool.PutCarIntoPool(car);
    EXPECT_FALSE(first.Valid());
    std::shared_ptr<TestNPC> again = OnRoad(types[0], 110);
    again->MoveByTick(0.02f);
    EXPECT_TRUE(again->SoundController().Engine().Valid());
}

TEST_F(TrafficTest, ARepeatedSwerveReleasesTheSoundsOfTheLastOne) {
    pool.Setup(Two(), 1);
    std::shared_ptr<TestNPC> car = OnRoad(types[0], 110);
    car->SoundController().HandleOvertakeSounds();
    const engine::SoundInstance bark = car->SoundController().Bark();
    const engine::SoundInstance beep = car->SoundController().Beep();
    // Without this check a bark that never started would pass as released below.
    ASSERT_TRUE(bark.Valid());
    car->SoundController().HandleOvertakeSounds();
    EXPECT_FALSE(bark.Valid());
    EXPECT_FALSE(beep.Valid());
    EXPECT_TRUE(car->SoundController().Bark().Valid());
}

TEST_F(TrafficTest, IdleCarsAreDisposedWithTheirPool) {
    // These shared pointers keep the cars alive after the pool is gone, so their counters can
    // still be read.
    std::vector<std::shared_ptr<TestNPC>> idle;
    {
        NPCPoolingService<TestNPC> scenePool{factory, colors};
        scenePool.Setup(Two(), 2);
        for (int i = 0; i < 2; ++i) idle.push_back(scenePool.ProvideCar(types[1]));
        scenePool.PutCarIntoPool(idle[0]);
        scenePool.PutCarIntoPool(idle[1]);
        scenePool.Dispose();
        EXPECT_EQ(idle[0]->Disposed, 1);
        EXPECT_EQ(idle[1]->Disposed, 1);
    }
    // The first count came from the explicit Dispose; the second comes from the pool's destructor
    // at the end of the block.
    EXPECT_EQ(idle[0]->Disposed, 2) << "disposing again is harmless";
}

TEST_F(TrafficTest, PartsThatCannotBePaintedAreLoggedAndSkipped) {
    NPCSpawnData type = types[0];
    // Each entry is a part's path and a material slot. The first three fail in different ways: no
    // such node, a node without a MeshRenderer, and slot 9 beyond the body's materials. The wheel
    // is valid and comes last, so it is reached only if the failures are skipped.
    type.Paint.BodyPaintIndexes[0].PaintableParts = {{"Missing", 0}, {"Size_Front", 0}, {"Body", 9}, {"Wheel_FL", 0}};
    factory.Setup();
    std::vector<std::string> errors;
    const int listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    std::shared_ptr<TestNPC> car = factory.CreateNPCCar<TestNPC>(type);
    // The listener writes to a local vector, so it is removed before any ASSERT can leave the test
    // early.
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(errors, (std::vector<std::string>{"<color=red>Path not found for NPC: Missing</color>",
                                                "<color=red>MeshRenderer not found for NPC: Size_Front</color>",
                                                "<color=red>Index out of range in Body</color>"}));
    ASSERT_EQ(car->PaintTable().size(), 1u);
    EXPECT_EQ(car->PaintTable()[0].first->GetNode().Name(), "Wheel_FL");
}

}  // namespace
}  // namespace game::shared
