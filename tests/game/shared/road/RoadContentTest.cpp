#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/TemplateLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Spline.h"
#include "game/shared/road/RoadTestKit.h"
#include "game/shared/road/RoadTrackFactory.h"
#include "game/shared/road/RoadTrackPart.h"

namespace game::shared {
namespace {

/// The road rules of the game's content, checked on an instance of every road template as the game lays it.
class RoadContentTest : public ::testing::Test {
protected:
    RoadContentTest() : library(road.GameLibrary()) {}

    std::vector<engine::Spline*> Splines(const RoadTrackPart& part, std::initializer_list<const char*> names) {
        std::vector<engine::Spline*> found;
        for (const char* name : names)
            if (engine::Node* node = part.GetNode().Find(std::string("Model/") + name))
                if (auto* spline = node->GetComponent<engine::Spline>()) found.push_back(spline);
        return found;
    }

    testing::RoadWorld road;
    engine::TemplateLibrary& library;
    RoadTrackFactory factory;
};

TEST_F(RoadContentTest, EveryPartFollowsTheRoadRules) {
    const std::vector<std::string> parts = library.GetCatalogue().AddressesWithLabel("Road");
    ASSERT_EQ(parts.size(), 12u) << "six idle parts and a sector, four race parts and a sector";
    engine::Node& parent = road.world.Active().CreateNode("Road");
    for (const std::string& address : parts) {
        SCOPED_TRACE(address);
        RoadTrackPart& part = factory.CreateRoadTrack({address}, parent);
        ASSERT_TRUE(part.PathContainer);
        const engine::Node* asphalt = part.GetNode().Find("Model/Road");
        ASSERT_TRUE(asphalt && asphalt->GetComponent<engine::MeshRenderer>()) << "its model is drawn";
        engine::Spline& path = *part.PathContainer;
        EXPECT_GE(path.Length(), 120);

        // Level markers and no net turn; both face local -z, so the half turn makes the road run along +z.
        EXPECT_NEAR(part.InPoint().y, 0, 1e-4f);
        EXPECT_NEAR(part.OutPoint().y, 0, 1e-4f);
        EXPECT_NEAR(part.InDirection().z, 1, 1e-6f);
        EXPECT_NEAR(part.OutDirection().z, 1, 1e-6f);
        for (const char* marker : {"Model/Entry", "Model/Exit"})
            EXPECT_NEAR((part.GetNode().Find(marker)->LocalRotation() * glm::vec3(0, 0, 1)).z, -1, 1e-6f) << marker;
        // The player's road leaves the entry and reaches the exit.
        EXPECT_NEAR(glm::distance(path.Evaluate(0).Position, part.InPoint()), 0, 1e-3f);
        EXPECT_NEAR(glm::distance(path.Evaluate(1).Position, part.OutPoint()), 0, 1e-3f);

        const bool idle = address.find("Idle") != std::string::npos;
        if (!idle) {
            // Race parts run nearly straight along world +z: kicks and swerves use world axes.
            for (int i = 0; i <= 20; ++i) EXPECT_GT(path.Evaluate(i / 20.0).Forward.z, std::cos(glm::radians(3.0f)));
            continue;
        }

        // The side traffic's carriageway runs from the exit to the entry and meets the next part's in any order:
        // its start sits at the exit as its end sits at the entry, in every idle part alike.
        const std::vector<engine::Spline*> side = Splines(part, {"Side_Main"});
        ASSERT_EQ(side.size(), 1u);
        const glm::vec3 sideStart = side[0]->Evaluate(0).Position - part.OutPoint();
        const glm::vec3 sideEnd = side[0]->Evaluate(1).Position - part.InPoint();
        EXPECT_NEAR(glm::distance(sideStart, sideEnd), 0, 1e-3f);
        EXPECT_NEAR(glm::distance(sideEnd, glm::vec3(-10, 0, 0)), 0, 1e-3f);
        EXPECT_LT(side[0]->Evaluate(0.5).Forward.z, -0.9f) << "against the player's direction";

        // Side roads never cross the player's lanes at their level.
        for (engine::Spline* other : Splines(part, {"Side_Main", "Stop_R", "Stop_L", "Track_0"})) {
            for (int i = 0; i <= 100; ++i) {
                const glm::vec3 point = other->Evaluate(i / 100.0).Position;
                float nearest = 1e9f;
                for (int j = 0; j <= 200; ++j) {
                    const glm::vec3 lane = path.Evaluate(j / 200.0).Position;
                    if (std::abs(lane.y - point.y) < 3)
                        nearest = std::min(nearest, glm::length(glm::vec2(lane.x - point.x, lane.z - point.z)));
                }
                ASSERT_GT(nearest, 3.0f) << other->GetNode().Name() << " at " << i;
            }
        }
        // Stop segments run towards the junction: they end nearer the player's road than they start, with room
        // for a queue.
        for (engine::Spline* stop : Splines(part, {"Stop_R", "Stop_L"})) {
            EXPECT_LT(std::abs(stop->Evaluate(1).Position.x), std::abs(stop->Evaluate(0).Position.x));
            EXPECT_GT(stop->Length(), 50);
        }
    }
}

}  // namespace
}  // namespace game::shared
