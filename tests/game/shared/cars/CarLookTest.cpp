// The player's car, stock and fully tuned, and the six traffic cars drawn offscreen on an idle road part in the
// late-afternoon sun; MILEPOST_CAR_SAMPLE names a PNG (the shot's name is added to it) to look at them. The pixels
// checked are the paint's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/CommonComponents.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SkyLight.h"
#include "engine/render/SunLight.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/shared/SharedComponents.h"
#include "game/shared/cars/CarTestKit.h"
#include "game/shared/cars/EntityCar.h"
#include "game/shared/cars/EntityCarAnimator.h"
#include "game/shared/cars/HeadlightsController.h"
#include "game/shared/cars/SimpleCarAnimationDataProvider.h"
#include "game/shared/details/CarDetailHandleService.h"
#include "game/shared/details/CarDetailsHolder.h"

namespace game::shared {
namespace {

using common::DetailCategory;

// Each test calls Build before anything else, then places cars with Make, sets a camera with Eye
// and takes pictures with Shot.
class CarLookTest : public RenderFixture {
protected:
    // The order matters: Open comes first because the rest works on `_world`, the template library
    // is given the installed catalogue, and the component types are registered before Make
    // instantiates the first template.
    void Build() {
        Open({960, 540}, engine::AntiAliasing::EdgePass);
        engine::World& world = *_world;
        engine::Catalogue& catalogue = engine::Catalogue::Install(world, engine::Catalogue(MILEPOST_ASSETS_DIR));
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Of(world);
        engine::RegisterEngineComponents(registry);
        common::RegisterCommonComponents(registry);
        RegisterSharedComponents(registry);
        world.AddSystem<engine::TemplateLibrary>(world, catalogue);

        engine::Node& sun = world.Active().CreateNode("Sun");
        sun.SetEulerAngles({24, -58, 0});
        engine::SunLight& light = sun.AddComponent<engine::SunLight>();
        // Less green and still less blue than red, for a warm light.
        light.Color = {1.0f, 0.82f, 0.62f};
        light.Intensity = 1.0f;
        world.Active().CreateNode("Sky").AddComponent<engine::SkyLight>();
        engine::ShaderGlobals::SetVector("_IdleFogParam", {-1.0f / 260, 300.0f / 260, 0, 0});
        Make("Models/road_idle_straight_a");
    }
    engine::Node& Make(const std::string& address) {
        return engine::TemplateLibrary::Of(*_world).Instantiate(address, _world->Active());
    }
    // Adds a camera at `position` turned towards `target`, so the target falls on the middle of
    // the frame.
    engine::Camera& Eye(glm::vec3 position, glm::vec3 target) {
        engine::Node& node = _world->Active().CreateNode("Camera");
        node.SetPosition(position);
        node.LookAt(target);
        engine::Camera& camera = node.AddComponent<engine::Camera>();
        camera.Clear = engine::CameraClear::Sky;
        camera.FieldOfView = 38;
        camera.Far = 700;
        return camera;
    }
    engine::Image Shot(const std::string& name) {
        // Five steps of 1/60 s, about 0.083 s, let the components update after the test's changes;
        // the frame is drawn once, after them.
        for (int i = 0; i < 5; ++i) _world->RunFrame(1.0 / 60);
        _renderer->RenderFrame();
        engine::Image frame = _renderer->ReadPixels();
        if (const char* sample = std::getenv("MILEPOST_CAR_SAMPLE")) {
            std::string path = sample;
            // The name goes before the last dot: "out/car.png" with "stock" gives
            // "out/car-stock.png". The variable has to contain a dot, since insert throws
            // std::out_of_range at npos.
            path.insert(path.rfind('.'), "-" + name);
            frame.SavePng(path);
        }
        return frame;
    }
};

TEST_F(CarLookTest, ThePlayersCarStockAndTuned) {
    Build();
    testing::ProjectProgress project;
    CarDetailHandleService service(project.progress);
    engine::Node& car = Make("Cars/Player Car");
    car.SetPosition({1.5f, 0, -30});
    car.SetEulerAngles({0, 180, 0});
    CarDetailsHolder& holder = *car.GetComponent<CarDetailsHolder>();
    // Before Setup, as the cache holds the renderer slots that paints are put on.
    holder.WarmUpRendererCache(project.Project().Paint);
    service.Setup(holder);
    car.GetComponent<HeadlightsController>()->EnableBackHeadLights(false);
    Eye({-3.4f, 2.0f, -35.8f}, {1.5f, 0.45f, -30});
    const engine::Image stock = Shot("stock");
    // In a frame of 960 × 540 this is the middle column, 20 rows from the middle row, where the
    // camera's target lies.
    const glm::u8vec4 paint = stock.At(480, 250);
    // The 8-bit channels are promoted to int, so adding 40 cannot wrap round.
    EXPECT_GT(paint.r, paint.g + 40) << "the rosso body at the middle of the frame";

    // The richest option of every slot, a violet body, gold wheels and smoked glass, the brake lights on.
    for (const common::TuningConfig& tuning : project.Project().Tunings) {
        // The highest id inside the placement counts as the richest; a tuning without details
        // would ask for 0.
        int richest = 0;
        for (const common::DetailConfig& detail : tuning.Details)
            richest = std::max(richest, detail.InsidePlacementDetailId);
        // Paint ids are variants and not steps of richness, so the three paints replace the
        // maximum with a chosen id.
        if (tuning.Category == DetailCategory::Body_Paint) richest = 3;
        if (tuning.Category == DetailCategory::Wheel_Disks_Paint) richest = 2;
        if (tuning.Category == DetailCategory::Glass_Paint) richest = 1;
        // The same call serves slots and paints; the service tells them apart by category.
        service.SetDetailWithId(tuning.Category, richest);
    }
    car.GetComponent<HeadlightsController>()->EnableBackHeadLights(true);
    // Same world, car and camera as the stock shot, so the pixel read next is at the same spot of
    // the frame.
    const engine::Image tuned = Shot("tuned");
    const glm::u8vec4 blue = tuned.At(480, 250);
    EXPECT_GT(blue.b, blue.r) << "electric blue";
}

TEST_F(CarLookTest, TheSixTrafficCars) {
    Build();
    const char* const types[] = {"Hatchback", "Sedan", "Van", "Pickup", "Cab", "Bus"};
    // Goes with `types` by position: the hatchback stands at -13, the bus at -39.
    const float z[] = {-13, -17.5f, -21.5f, -27, -30.5f, -39};
    for (int i = 0; i < 6; ++i) {
        engine::Node& car = Make(std::string("Traffic/") + types[i]);
        // Odd entries take the left lane unturned, even ones the right lane turned by 180°: the
        // sedan, entry 1, stands at x -1.6 and z -17.5, the van, entry 2, at x 1.6 and z -21.5.
        const bool left = i % 2 == 1;
        car.SetPosition({left ? -1.6f : 1.6f, 0, z[i]});
        car.SetEulerAngles({0, left ? 0.0f : 180.0f, 0});
    }
    Eye({-6.0f, 3.4f, -1.5f}, {1.6f, 0.4f, -24});
    const engine::Image frame = Shot("traffic");
    // No pixel is checked here: the test shows that the six templates can be made and drawn, and
    // the picture is for looking at.
    EXPECT_EQ(frame.Width, 960);
}

}  // namespace
}  // namespace game::shared
