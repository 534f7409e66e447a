// The "Idle UI" template with the main HUD, over the sky of the Idle scene, drawn at every supported shape with the
// drive's view and with the tuning panel open: nothing clipped or overlapping, every control big enough and reachable.
// MILEPOST_HUD_SAMPLE names a PNG to look at (the shape and the screen are added to the name).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/data/progress/ProjectProgress.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SkyLight.h"
#include "game/idle/hud/IdleBonusButton.h"
#include "game/idle/hud/IdleGameUI.h"
#include "game/idle/hud/IdleHudTestKit.h"
#include "game/shared/EconomyTestKit.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/hud/MainUIController.h"

namespace game::idle {
namespace {

class IdleUITemplateTest : public RenderFixture {
protected:
    void Draw(glm::ivec2 size, const std::string& name) {
        for (int i = 0; i < 60; ++i) _world->RunFrame(1.0 / 60);
        _renderer->RenderFrame();
        if (const char* sample = std::getenv("MILEPOST_HUD_SAMPLE")) {
            std::string path = sample;
            path.insert(path.rfind('.'), "-" + name);
            _renderer->ReadPixels().SavePng(path);
        }
        testing::CheckLaidOutFrame(*_world, size);
    }
};

TEST_F(IdleUITemplateTest, TheIdleHudFitsEveryShapeWithNothingClippedAndEveryControlReachable) {
    const struct {
        const char* Name;
        glm::ivec2 Size;
    } shapes[] = {{"540x960", {540, 960}}, {"540x1200", {540, 1200}}, {"720x960", {720, 960}}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.Name);
        Open(shape.Size, engine::AntiAliasing::None);
        // What the Idle scene shows before its road is built: the sky, from the drive's camera.
        _world->Active().CreateNode("Sky").AddComponent<engine::SkyLight>();
        engine::Node& view = _world->Active().CreateNode("Camera");
        view.SetLocalPosition({0, 3, -8});
        view.SetLocalEulerAngles({8, 0, 0});
        view.AddComponent<engine::Camera>().Clear = engine::CameraClear::Sky;
        shared::testing::ScratchPreferences prefs;
        auto bus = shared::testing::HudBus();
        shared::ResourceService resources{prefs.Service};
        resources.SetResource(common::ResourceType::Dollars, 12450);
        shared::MainUIController controller{testing::BuildHuds(*_world), *bus};
        controller.Initialize();
        controller.EnableGameplayUI(true);
        testing::IdleHud hud(*_world);
        IdleGameUI& ui = hud.Ui;

        // The drive: one upgrade short of money, one at its cap, a bonus of each look, a third of the heat used.
        controller.ShowSpeedometer(true);
        controller.UpdateSpeedometer(52.0f);
        controller.UpdateTemperature(0.35f, {1, 1, 1, 1});
        controller.UpdateRaceView("1992 Ravivovu R89", 128.4f);
        ui.UpdatePowerUpgradeView(5, 1250, "89 km/h", false, true);
        ui.UpdateStaminaUpgradeView(3, 18000, "4.5 s", false, false);
        ui.UpdateIncomeUpgradeView(11, 950, "12 $", true, true);
        ui.UpdateRaceView(3, 20, true);
        ui.UpdateGarageView(true);
        ui.UpdateTuningView(4, 16, true);
        ui.UpdateStaminaBar(0.35f, {1, 1, 1, 1});
        _world->RunFrame(1.0 / 60);  // The distance track has its width once laid out.
        ui.UpdateDistancePercent(0.4f);
        if (ui.DistanceText) ui.DistanceText->Text = "0.42 mi";
        ui.ShowTapNHold(true, 0.1f);
        ui.GetBonusView(common::BonusType::Income_X2)->ShowReadyToUseView(true);
        ui.GetBonusView(common::BonusType::Max_Power)->ShowActiveView(true);
        ui.GetBonusView(common::BonusType::Max_Power)->UpdateActiveTimeLeft(42.5f);
        ui.GetBonusView(common::BonusType::Infinite_Stamina)->ShowCooldownView(true);
        ui.GetBonusView(common::BonusType::Infinite_Stamina)->UpdateCooldownTimeLeft(97.0f);
        ui.ShowTuningView(false);
        Draw(shape.Size, std::string(shape.Name) + "-drive");

        // The tuning panel: two tunings bought, the rest locked or priced against the balance.
        controller.ShowSpeedometer(false);
        ui.ShowTuningView(true);
        ui.UpdateTuningPurchaseView({{hud.Tunings[0].Category, true}, {hud.Tunings[1].Category, true}}, 0.125f);
        ui.UpdateTuningCurrencyPurchasableView(12450);
        Draw(shape.Size, std::string(shape.Name) + "-tuning");
        controller.Dispose();
    }
}

}  // namespace
}  // namespace game::idle
