/*
 * Drives the road streaming service over a path chain and checks how parts are laid, pooled and
 * dropped as the player's distance grows. The fixture owns the test world, the factory, the chain
 * the factory makes and the streaming service that fills it. The usual order is to add templates,
 * call Start, then pass distances to Update, taken from a PathMoveController on the same chain or
 * given as one huge number.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/OriginShift.h"
#include "game/shared/road/PathHandleService.h"
#include "game/shared/road/PathMoveController.h"
#include "game/shared/road/RoadTestKit.h"
#include "game/shared/road/RoadTrackFactory.h"
#include "game/shared/road/RoadTrackPart.h"
#include "game/shared/road/RoadTrackSubstituteService.h"

namespace game::shared {
namespace {

class RoadStreamingTest : public ::testing::Test {
protected:
    // Random::Shared() is one generator for the process; seeding it here gives each test the same
    // sequence whichever tests ran before it.
    RoadStreamingTest() { engine::Random::Shared().Seed(7); }

    void Start(const std::vector<std::string>& addresses) {
        // The first call writes the catalogue from the templates added so far and later calls
        // return the same library, so a template added after Start does not reach it.
        road.Library();
        std::vector<engine::TemplateRef> templates;
        for (const std::string& address : addresses) templates.push_back({address});
        streaming.Setup(templates, *chain);
        streaming.InitialSpawn();
    }

    testing::RoadWorld road;
    RoadTrackFactory factory;
    // Made by the factory, so it must stay declared after it; streaming, declared last, is
    // destroyed before the chain, the factory and the world.
    std::unique_ptr<PathHandleService> chain = factory.CreatePathHandleService();
    RoadTrackSubstituteService streaming{factory};
};

TEST_F(RoadStreamingTest, PartsOfFortyAdvanceAtAHundred) {
    road.Add("Road/Straight", testing::StraightPart(40));
    Start({"Road/Straight"});
    EXPECT_FLOAT_EQ(chain->CurrentPathLenght(), 160);
    EXPECT_FLOAT_EQ(streaming.PlayerStartDistance(), 40);
    EXPECT_FLOAT_EQ(streaming.FrontOutPointDistance(), 80);
    EXPECT_NEAR(glm::length(streaming.BackActiveParts().front()->OutPoint()), 0, 1e-4f) << "the back part ends at 0";

    PathMoveController player;
    player.Setup(*chain, 1);
    glm::vec3 position(0), tangent(0);
    player.SetDistance(100, position, tangent);
    streaming.Update(player.TotalPassedDistance());
    EXPECT_FLOAT_EQ(player.TotalPassedDistance(), 100) << "not past 100 yet";
    // Half a unit past 100 makes Update lay one part in front and drop one behind: the length
    // stays 4 * 40 = 160, and the player's distance loses the dropped 40, 100.5 - 40 = 60.5.
    player.UpdateT(0.5f, position, tangent);
    const glm::vec3 before = position;
    streaming.Update(player.TotalPassedDistance());
    EXPECT_FLOAT_EQ(chain->CurrentPathLenght(), 160);
    EXPECT_FLOAT_EQ(player.TotalPassedDistance(), 60.5f);
    EXPECT_FLOAT_EQ(streaming.FrontOutPointDistance(), 80);
    // A step of 0 only reads the position again from the changed chain, which must give the same
    // point in the world.
    player.UpdateT(0, position, tangent);
    EXPECT_NEAR(glm::distance(position, before), 0, 1e-4f);
}

TEST_F(RoadStreamingTest, EachTemplateComesOnceInEachRunThroughTheBag) {
    const std::vector<std::string> names = {"Road/A", "Road/B", "Road/C"};
    for (const std::string& name : names) road.Add(name, testing::StraightPart(40));
    std::vector<std::string> laid;
    // Subscribed before Start so that the initial spawn is counted: its 4 parts and 20 from the
    // updates make 24, or 8 runs of 3.
    const engine::Subscription listening = streaming.OnTrackSubstituted.Subscribe(
        [&](RoadTrackPart* part) { laid.push_back(part->SourceTemplate().Address); });
    Start(names);
    for (int i = 0; i < 20; ++i) streaming.Update(1e9f);  // Far ahead: one part a call.
    ASSERT_EQ(laid.size(), 24u);
    for (std::size_t run = 0; run + 3 <= laid.size(); run += 3)
        EXPECT_EQ(std::set<std::string>(laid.begin() + std::ptrdiff_t(run), laid.begin() + std::ptrdiff_t(run + 3)),
                  std::set<std::string>(names.begin(), names.end()))
            << "run " << run / 3;
}

TEST_F(RoadStreamingTest, APartGoesBackToThePoolItCameFrom) {
    // One name begins the other: a part must not be taken for the shorter one's.
    road.Add("Road/Street", testing::StraightPart(40));
    road.Add("Road/Street Long", testing::StraightPart(60));
    int despawned = 0;
    bool segmentStillThere = false;
    // The chain is asked while the event is being raised; the flag keeps the answer of the last
    // event.
    const engine::Subscription listening = streaming.OnTrackDespawned.Subscribe([&](RoadTrackPart* part) {
        ++despawned;
        segmentStillThere = chain->ContainsSpline(*part->PathContainer);
    });
    Start({"Road/Street", "Road/Street Long"});
    // Taken once the pools are filled, so an instance made by a later Update would raise the
    // count.
    const std::size_t nodes = road.world.LiveNodes();
    for (int i = 0; i < 200; ++i) {
        streaming.Update(1e9f);
        const std::size_t pooled = streaming.PooledCount("Road/Street") + streaming.PooledCount("Road/Street Long");
        ASSERT_EQ(pooled + streaming.FrontActiveParts().size() + streaming.BackActiveParts().size(), 10u);
        ASSERT_LE(streaming.PooledCount("Road/Street"), 5u);
    }
    EXPECT_EQ(despawned, 200);
    EXPECT_TRUE(segmentStillThere);
    EXPECT_EQ(road.world.LiveNodes(), nodes) << "no instance was made beyond the pools";
    for (const auto& part : streaming.FrontActiveParts())
        EXPECT_FLOAT_EQ(part->PathContainer->Length(), part->SourceTemplate().Address == "Road/Street" ? 40.0f : 60.0f);
}

TEST_F(RoadStreamingTest, NoTemplateIsAnError) {
    road.Library();
    streaming.Setup({}, *chain);
    try {
        streaming.InitialSpawn();
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "There is no road prefab");
    }
}

TEST_F(RoadStreamingTest, FarFromTheOriginTheWorldShiftsBackWithoutAJump) {
    road.Add("Road/Straight", testing::StraightPart(400));
    Start({"Road/Straight"});
    PathMoveController player;
    player.Setup(*chain, 1);
    glm::vec3 position(0), tangent(0);
    player.SetDistance(streaming.PlayerStartDistance(), position, tangent);
    engine::OriginShift& shift = engine::OriginShift::Of(road.world);
    // Steps of 10 along +z: every step moves the player 10 from where it was, shift or none.
    glm::dvec3 unshiftedBefore = glm::dvec3(position) - shift.Total();
    for (int step = 0; step < 1000; ++step) {
        player.UpdateT(10, position, tangent);
        streaming.Update(player.TotalPassedDistance());
        // Update may have shifted the world, which leaves the position stale, so it is read again
        // before the comparison.
        player.UpdateT(0, position, tangent);
        // Taking off the total shift gives the place without shifts: a position of 10 after a
        // shift of -2000 stands for 2010.
        const glm::dvec3 unshifted = glm::dvec3(position) - shift.Total();
        ASSERT_NEAR(glm::distance(unshifted, unshiftedBefore), 10, 1e-2) << "step " << step;
        ASSERT_LT(glm::length(position), 2000 + 2 * 400 + 1) << "step " << step;
        unshiftedBefore = unshifted;
    }
    EXPECT_GE(shift.ShiftCount(), 4u);
}

}  // namespace
}  // namespace game::shared
