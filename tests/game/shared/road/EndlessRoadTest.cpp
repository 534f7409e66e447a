#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/assets/TemplateLibrary.h"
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

/// The game's idle road, streamed under a player driven by its path mover.
class EndlessRoadTest : public ::testing::Test {
protected:
    EndlessRoadTest() {
        engine::Random::Shared().Seed(11);
        engine::TemplateLibrary& library = road.GameLibrary();
        std::vector<engine::TemplateRef> templates;
        for (const std::string& address : library.GetCatalogue().AddressesWithLabel("Road Idle"))
            templates.push_back({address});
        EXPECT_EQ(templates.size(), 7u);
        streaming.Setup(templates, *chain);
        streaming.InitialSpawn();
        player.Setup(*chain, 1);
        glm::vec3 tangent(0);
        player.SetDistance(streaming.PlayerStartDistance(), position, tangent);
    }

    /// One physics step of `distance`, the road following.
    void Drive(float distance) {
        glm::vec3 tangent(0);
        player.UpdateT(distance, position, tangent);
        streaming.Update(player.TotalPassedDistance());
        player.UpdateT(0, position, tangent);
    }

    /// The largest change of the step from one step to the next over `steps` steps of 0.6 (30 units a second):
    /// what the eye sees as shake.
    float Roughness(int steps) {
        std::vector<glm::dvec3> track;
        for (int i = 0; i < steps; ++i) {
            Drive(0.6f);
            track.push_back(glm::dvec3(position) - shift.Total());
        }
        double worst = 0;
        for (std::size_t i = 2; i < track.size(); ++i)
            worst = std::max(worst, glm::length(track[i] - 2.0 * track[i - 1] + track[i - 2]));
        return float(worst);
    }

    testing::RoadWorld road;
    RoadTrackFactory factory;
    std::unique_ptr<PathHandleService> chain = factory.CreatePathHandleService();
    RoadTrackSubstituteService streaming{factory};
    PathMoveController player;
    glm::vec3 position{0};
    engine::OriginShift& shift = engine::OriginShift::Of(road.world);
};

TEST_F(EndlessRoadTest, AThousandKilometresStayNearTheOriginAndSmooth) {
    // Away from the origin first, so that both measures are taken as far out as the road ever gets.
    for (int i = 0; i < 100; ++i) Drive(15);
    const float atStart = Roughness(500);
    const std::size_t nodes = road.world.LiveNodes();
    const float start = player.TotalPassedDistance();
    double driven = 0;
    float farthest = 0;
    float distanceBefore = player.TotalPassedDistance();
    while (driven < 1e6) {
        Drive(60);
        // The mover's distance drops by a part's length whenever the road behind is cut.
        const float now = player.TotalPassedDistance();
        driven += now > distanceBefore ? now - distanceBefore : 60;
        distanceBefore = now;
        farthest = std::max(farthest, glm::length(position));
    }
    const float atEnd = Roughness(500);
    EXPECT_LT(farthest, 5000);
    EXPECT_EQ(road.world.LiveNodes(), nodes) << "the node count is level";
    EXPECT_LT(atEnd, 2 * atStart + 1e-3f) << "start " << atStart << ", end " << atEnd;
    EXPECT_GT(shift.ShiftCount(), 400u);
    EXPECT_GT(player.TotalPassedDistance(), 0.0f);
    EXPECT_LT(player.TotalPassedDistance(), start + 1000) << "distances stay small on the cut chain";
}

TEST_F(EndlessRoadTest, ACarsSpeedAlongABendIsEven) {
    // Along every part, bends and the joints between parts included, equal steps of the mover are equal steps on
    // the ground.
    glm::vec3 previous = position;
    float shortest = 1e9f, longest = 0;
    for (int i = 0; i < 3000; ++i) {
        const glm::dvec3 before = glm::dvec3(previous) - shift.Total();
        Drive(0.6f);
        const float step = float(glm::distance(glm::dvec3(position) - shift.Total(), before));
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
        previous = position;
    }
    EXPECT_LT((longest - shortest) / 0.6f, 0.01f) << shortest << " to " << longest;
}

}  // namespace
}  // namespace game::shared
