// Two windows drawn offscreen over a plain backdrop; MILEPOST_WINDOW_SAMPLE names a PNG (the kind is added to the
// name) to look at them. The pixels checked are the panel's and the backdrop's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/CommonComponents.h"
#include "common/data/configs/WindowsConfig.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiImage.h"
#include "game/shared/SharedComponents.h"
#include "game/shared/windows/RatingSuggestWindow.h"
#include "game/shared/windows/WindowTestKit.h"

namespace game::shared::testing {
namespace {

// Adds nothing to RenderFixture; it gives the test its own suite name.
class WindowLookTest : public RenderFixture {};

TEST_F(WindowLookTest, AShownWindowDimsTheScreenBehindItsPanel) {
    // Both kinds go through the same checks, and each pass opens the renderer and builds its
    // world, canvas and services again.
    for (common::WindowType type : {common::WindowType::IdleRatingSuggest, common::WindowType::LootBoxOffer}) {
        SCOPED_TRACE(engine::EnumName(type));
        Open({540, 960}, engine::AntiAliasing::None);
        // Taken after Open, so that it refers to the world of this pass.
        engine::World& world = *_world;
        engine::Catalogue& catalogue = engine::Catalogue::Install(world, engine::Catalogue(MILEPOST_ASSETS_DIR));
        engine::SpriteLibrary::SetDirectory(MILEPOST_ASSETS_DIR "/images");
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Of(world);
        // Component types are registered before the library is added and the window's template is
        // instantiated.
        engine::RegisterEngineComponents(registry);
        common::RegisterCommonComponents(registry);
        RegisterSharedComponents(registry);
        world.AddSystem<engine::TemplateLibrary>(world, catalogue);
        WindowStaticData staticData(*catalogue.Load<common::WindowsConfig>("Window Config"));
        WindowFactory factory(staticData);
        WindowService service(factory);

        engine::Node& canvasNode = world.Active().CreateNode("HUD");
        canvasNode.AddComponent<engine::RectTransform>();
        canvasNode.AddComponent<engine::CanvasScaler>();
        canvasNode.AddComponent<engine::GraphicRaycaster>();
        canvasNode.AddComponent<engine::Canvas>();
        // A bright stand-in for the road, so that the dimming shows.
        engine::Node& road = canvasNode.CreateChild("Road");
        // Stretched over the whole canvas, so any pixel the window leaves uncovered shows this
        // colour.
        road.AddComponent<engine::RectTransform>().Stretch();
        road.AddComponent<engine::UiImage>().Color = {0.55f, 0.75f, 0.95f, 1};
        engine::Node& parent = canvasNode.CreateChild("Windows");
        parent.AddComponent<engine::RectTransform>().Stretch();

        service.Setup(parent);
        // RatingSuggestWindow needs its own Setup with two numbers and two callbacks, left null
        // since nothing is pressed here. The other kind is opened through the base type.
        if (type == common::WindowType::IdleRatingSuggest)
            service.Open<RatingSuggestWindow>(type).Setup(42.5f, 37.2f, nullptr, nullptr);
        else
            service.Open<BaseWindow>(type);
        // Half a second of frames passes before the picture is taken.
        for (int i = 0; i < 30; ++i) world.RunFrame(1.0 / 60);
        _renderer->RenderFrame();
        const engine::Image frame = _renderer->ReadPixels();
        if (const char* sample = std::getenv("MILEPOST_WINDOW_SAMPLE")) {
            std::string path = sample;
            // Puts the kind before the extension, so out.png gets a suffix after "out" and the two
            // passes write separate files. The name must contain a dot, as insert needs a valid
            // position.
            path.insert(path.rfind('.'), "-" + std::string(engine::EnumName(type)));
            frame.SavePng(path);
        }
        // A corner shows the road darkened; inside the panel edge it is dark, not the road.
        const glm::u8vec4 corner = frame.At(8, 8);
        // The backdrop's blue is 0.95, far above 110 of 255 when nothing covers it.
        EXPECT_LT(corner.b, 110) << "dimmed";
        // A flat grey or black cover would make the channels equal; blue above red shows that the
        // backdrop still comes through.
        EXPECT_GT(corner.b, corner.r) << "still the road's blue";
        // A point 50 from the left edge at half the height. The byte channels are added as int, so
        // the sum cannot wrap, and a sum under 270 means an average below 90 per channel.
        const glm::u8vec4 centre = frame.At(50, 480);
        EXPECT_LT(centre.r + centre.g + centre.b, 3 * 90);
    }
}

}  // namespace
}  // namespace game::shared::testing
