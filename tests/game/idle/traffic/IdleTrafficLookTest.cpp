// The idle road with its traffic drawn offscreen from the idle camera's place behind the player: the packs ahead,
// the side carriageway, the crossings' queues, and the glow of an overtaken car. MILEPOST_TRAFFIC_SAMPLE names a PNG
// (the shot's name is added to it) to look at them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCatalogue.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/SkyLight.h"
#include "engine/render/SunLight.h"
#include "engine/scene/Node.h"
#include "game/idle/road/IdleRoadService.h"
#include "game/idle/road/IdleTrafficControllerFactory.h"
#include "game/idle/traffic/IdleMainPackSpawnDataHandler.h"
#include "game/idle/traffic/IdleNPCService.h"
#include "game/idle/traffic/IdleTrafficTestKit.h"
#include "game/shared/road/RoadTrackPart.h"
#include "game/shared/road/RoadTrackSubstituteService.h"

namespace game::idle {
namespace {

/// The game's traffic layout.
class IdleTrafficLookTest : public ::testing::Test {
protected:
    IdleTrafficLookTest()
        : rig(nlohmann::json::parse(shared::testing::ProjectsConfigText())["Projects"][0]["IdleConfig"]["Traffic"]
                  .dump()) {}

    // A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
        // Shader globals are reached through static calls, so values set by another test in the
        // process could still be there.
        engine::ShaderGlobals::Clear();
        engine::WindowSettings settings;
        settings.LogicalSize = {540, 960};
        settings.Headless = true;
        std::string error;
        window = engine::Window::Open(settings, error);
        ASSERT_TRUE(window) << error;
        engine::RendererSettings renderSettings;
        // World frames then pass without drawing, and Shot renders exactly when a picture is
        // wanted.
        renderSettings.DrawEachFrame = false;
        renderSettings.Edges = engine::AntiAliasing::EdgePass;
        renderer = &rig.cars.world.AddSystem<engine::Renderer>(rig.cars.world, *window, renderSettings);
        engine::ShaderGlobals::SetVector("_IdleFogParam", {-1.0f / 260, 300.0f / 260, 0, 0});

        engine::Scene& scene = rig.cars.world.Active();
        engine::Node& sun = scene.CreateNode("Sun");
        sun.SetEulerAngles({25, -37, 0});
        sun.AddComponent<engine::SunLight>().Color = {1.0f, 0.82f, 0.62f};
        scene.CreateNode("Sky").AddComponent<engine::SkyLight>();
        // A camera of its own, made once the renderer is there to draw it.
        rig.cars.camera->SetActive(false);
        camera = &scene.CreateNode("View").AddComponent<engine::Camera>();
        camera->Clear = engine::CameraClear::Sky;
        camera->FieldOfView = 45;
        camera->Far = 700;

        std::vector<engine::TemplateRef> templates;
        for (const std::string& address :
             engine::TemplateLibrary::Of(rig.cars.world).GetCatalogue().AddressesWithLabel("Idle Road"))
            templates.push_back({address});
        // Order matters: InitialSpawn lays the road the player is put on, the player's distance
        // goes into the model, and the main road then places its first cars relative to that
        // distance.
        roads.SetRoads(templates, *chain);
        roads.SetTraffic(rig.types);
        mainRoad.Setup(*chain, rig.types);
        roads.InitialSpawn();
        player.Setup(*chain, 1);
        player.SetDistance(roads.PlayerStartDistance(), rig.model.Position, tangent);
        rig.model.PathDistance = player.TotalPassedDistance();
        mainRoad.InitialSpawn();
        shift = chain->OnPathLenghtChanged.Subscribe(
            [this](float) { rig.model.PathDistance = player.TotalPassedDistance(); });
    }
    void TearDown() override {
        roads.Dispose();
        mainRoad.Dispose();
    }

    // Moves the player first, then copies its distance into the model, which the traffic reads.
    // 400 steps at speed 20 take 8 s and cover 160 units.
    void Drive(int steps, float speed) {
        for (int i = 0; i < steps; ++i) {
            player.UpdateT(speed * 0.02f, rig.model.Position, tangent);
            rig.model.PathDistance = player.TotalPassedDistance();
            mainRoad.Update(0.02f);
            roads.Update(0.02f, rig.model.PathDistance);
            rig.Frame(0.02f);
        }
    }
    /// From where the idle camera follows the player, looking a little ahead of it.
    engine::Image Shot(const std::string& name) {
        // Height is dropped, so a slope does not tilt the camera's offset; the tangent needs a
        // horizontal part for normalize to give a direction. With the player at the origin and
        // heading along +z, the eye is at (0, 9.5, -16) and looks at (0, 0, 6).
        const glm::vec3 forward = glm::normalize(glm::vec3(tangent.x, 0, tangent.z));
        engine::Node& eye = camera->GetNode();
        eye.SetPosition(rig.model.Position + glm::vec3(0, 9.5f, 0) - 16.0f * forward);
        eye.LookAt(rig.model.Position + 6.0f * forward);
        renderer->RenderFrame();
        engine::Image frame = renderer->ReadPixels();
        if (const char* sample = std::getenv("MILEPOST_TRAFFIC_SAMPLE")) {
            std::string path = sample;
            // The shot's name goes in front of the extension: shots.png and road give
            // shots-road.png.
            path.insert(path.rfind('.'), "-" + name);
            frame.SavePng(path);
        }
        return frame;
    }

    testing::TrafficRig rig;
    std::unique_ptr<engine::Window> window;
    engine::Renderer* renderer = nullptr;
    engine::Camera* camera = nullptr;
    shared::RoadTrackFactory factory;
    IdleTrafficControllerFactory controllers{rig.container, factory};
    std::unique_ptr<shared::PathHandleService> chain = factory.CreatePathHandleService();
    shared::RoadTrackSubstituteService streaming{factory};
    IdleRoadService roads{streaming, controllers};
    IdleMainPackSpawnDataHandler packs{rig.bag, rig.progress};
    IdleNPCService mainRoad{rig.pool, packs, rig.idleStats, rig.model};
    shared::PathMoveController player;
    glm::vec3 tangent{0, 0, 1};
    engine::Subscription shift;
};

TEST_F(IdleTrafficLookTest, AnOvertakenCarGlowsOnTheIdleRoad) {
    Drive(400, 20);
    // The next car ahead of the player.
    IdleNPCController* car = nullptr;
    // The cars lie in road order, so the first match is the nearest one; the check for a null
    // `car` keeps later ones from replacing it.
    for (const auto& active : mainRoad.ActiveCars())
        if (!car && active->PathDistance() > rig.model.PathDistance + 8) car = active.get();
    ASSERT_TRUE(car);
    // Both shots are taken from the same place, as the player does not move between them, so
    // pixels can be compared one to one. This one has to come before the pulse starts.
    const engine::Image before = Shot("road");
    car->AnimateFresnel();
    // Only world frames pass here; Drive would also move the player and the traffic, and the two
    // pictures would no longer match.
    for (int i = 0; i < 15; ++i) rig.Frame(0.02f);  // Halfway through the pulse of 0.6 s; nothing moves.
    const engine::Image glowing = Shot("glow");

    // The camera still stands where the last shot put it, so the point fits the glowing picture. A
    // z above 0 means in front of the camera.
    const glm::vec3 at = camera->WorldToScreenPoint(car->Position() + glm::vec3(0, 0.7f, 0));
    ASSERT_GT(at.z, 0);
    int brighter = 0, darker = 0;
    for (int y = 0; y < before.Height; ++y)
        for (int x = 0; x < before.Width; ++x) {
            // Sums of the three channels, compared as ints so that a change can be negative.
            // Changes of up to 12 either way are ignored.
            const int change = int(glowing.At(x, y).r + glowing.At(x, y).g + glowing.At(x, y).b) -
                               int(before.At(x, y).r + before.At(x, y).g + before.At(x, y).b);
            if (change > 12) {
                ++brighter;
                // Screen points count up from the bottom and image rows down from the top, so the
                // row is turned over: in a picture 960 high, row 0 becomes 959.
                EXPECT_LT(glm::distance(glm::vec2(x, before.Height - 1 - y), glm::vec2(at)), 160)
                    << "only the overtaken car glows";
            }
            if (change < -12) ++darker;
        }
    EXPECT_GT(brighter, 200);
    // Whole division: with 5000 brighter pixels, at most 99 may be darker.
    EXPECT_LT(darker, brighter / 50) << "a glow only brightens";
}

}  // namespace
}  // namespace game::idle
