// The "[Main UI]" template drawn at every supported shape, with the settings closed and open: nothing clipped or
// overlapping, every control big enough and reachable. MILEPOST_HUD_SAMPLE names a PNG to look at (the shape and
// the screen are added to the name).
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/platform/settings/SettingsView.h"
#include "engine/render/RenderFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"
#include "game/shared/EconomyTestKit.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/hud/HudTestKit.h"
#include "game/shared/hud/InteractableCanvas.h"
#include "game/shared/hud/MainUIController.h"

namespace game::shared {
namespace {

class MainUITemplateTest : public RenderFixture {
protected:
    /// Checks the frame as drawn now: labels fit and do not overlap, controls are reachable and 44 units or more.
    void CheckFrame(glm::ivec2 size, const std::string& name) {
        for (int i = 0; i < 40; ++i) _world->RunFrame(1.0 / 60);
        _renderer->RenderFrame();
        if (const char* sample = std::getenv("MILEPOST_HUD_SAMPLE")) {
            std::string path = sample;
            path.insert(path.rfind('.'), "-" + name);
            _renderer->ReadPixels().SavePng(path);
        }
        std::vector<std::pair<std::string, engine::UiRect>> inks;
        for (const engine::UiNodeInfo& node : engine::UiQuery::VisibleNodes(*_world)) {
            const engine::Canvas& canvas = *engine::Canvas::Of(*node.Target);
            if (const auto* label = node.Target->GetComponent<engine::Label>()) {
                EXPECT_TRUE(label->Metrics().Fits) << node.Path << " is cut";
                const engine::UiRect& ink = label->InkRect();
                const glm::mat4 toCanvas = canvas.NodeToCanvas(*node.Target);
                const glm::vec2 low = canvas.CanvasToScreen(glm::vec3(toCanvas * glm::vec4(ink.Min, 0, 1)));
                const glm::vec2 high = canvas.CanvasToScreen(glm::vec3(toCanvas * glm::vec4(ink.Max(), 0, 1)));
                const engine::UiRect shown{{node.Rect.x, float(size.y) - node.Rect.y - node.Rect.w},
                                           {node.Rect.z, node.Rect.w}};
                // Texts under an open modal are covered, not crowded.
                if (canvas.SortOrder >= _topOrder)
                    inks.emplace_back(node.Path, engine::UiRect::FromCorners(low, high).Intersect(shown));
            }
            if (!node.Control || canvas.SortOrder < _topOrder) continue;
            const engine::UiRect whole = canvas.ScreenRect(*node.Target->GetComponent<engine::RectTransform>());
            EXPECT_TRUE(node.Reachable) << node.Path;
            EXPECT_GE(std::min(whole.Size.x, whole.Size.y), 44 * canvas.ScaleFactor() - 0.5f) << node.Path;
        }
        for (std::size_t a = 0; a < inks.size(); ++a)
            for (std::size_t b = a + 1; b < inks.size(); ++b)
                EXPECT_TRUE(inks[a].second.Intersect(inks[b].second).Empty())
                    << inks[a].first << " overlaps " << inks[b].first;
    }

    int _topOrder = 0;  // Only canvases from this order up are checked for touches and crowding.
};

TEST_F(MainUITemplateTest, TheHudFitsEveryShapeWithNothingClippedAndEveryControlReachable) {
    const struct {
        const char* Name;
        glm::ivec2 Size;
    } shapes[] = {{"540x960", {540, 960}}, {"540x1200", {540, 1200}}, {"720x960", {720, 960}}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.Name);
        Open(shape.Size, engine::AntiAliasing::None);
        AddCamera().ClearColor = {0.45f, 0.62f, 0.78f, 1};
        testing::ScratchPreferences prefs;
        auto bus = testing::HudBus();
        ResourceService resources{prefs.Service};
        resources.SetResource(common::ResourceType::Dollars, 12450);
        MainUI& ui = testing::BuildMainUI(*_world);
        MainUIController controller{ui, *bus};
        controller.Initialize();
        controller.EnableGameplayUI(true);
        controller.ShowSpeedometer(true);
        controller.UpdateSpeedometer(52.0f);
        controller.UpdateTemperature(0.93f, {1.0f, 0.55f, 0.13f, 1});
        controller.UpdateRaceView("R89 COUPE", 128.4f);
        _topOrder = 0;
        CheckFrame(shape.Size, std::string(shape.Name) + "-hud");

        controller.EnableSettingsUI(true);
        controller.GetSettingsView()->ShowSettingsPanel();
        _topOrder = ui.CanvasOf(MainCanvasType::Settings)->Canvas->SortOrder;
        CheckFrame(shape.Size, std::string(shape.Name) + "-settings");
        controller.Dispose();
    }
}

}  // namespace
}  // namespace game::shared
