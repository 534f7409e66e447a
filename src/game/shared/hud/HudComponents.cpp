/*
 * Ties the HUD's component types to the strings by which content names them. Those strings are
 * separate from the C++ names, so a class can be renamed without touching content while its string
 * stays the same. A new HUD component needs a line here, plus the full headers of the types its
 * described handles point to. ShopView, SettingsView and ResourceView are included for such
 * handles in MainUI and are not registered here.
 */
#include "game/shared/hud/HudComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/shared/hud/IdleTuningButton.h"
#include "game/shared/hud/InteractableCanvas.h"
#include "game/shared/hud/MainUI.h"
#include "game/shared/hud/NotifyLabel.h"
#include "game/shared/hud/ProjectPanelView.h"
#include "game/shared/hud/SpeedometerView.h"
#include "game/shared/hud/TemperatureView.h"
// The handle fields' types must be complete where the fields are registered.
#include "common/platform/purchasing/ShopView.h"
#include "common/platform/settings/SettingsView.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/shared/currencies/ResourceView.h"

namespace game::shared {

void RegisterHudComponents(engine::ComponentRegistry& registry) {
    registry.Register<InteractableCanvas>("InteractableCanvas");
    registry.Register<NotifyLabel>("NotifyLabel");
    registry.Register<ProjectPanelView>("ProjectPanelView");
    registry.Register<SpeedometerView>("SpeedometerView");
    registry.Register<TemperatureView>("TemperatureView");
    registry.Register<MainUI>("MainUI");
    registry.Register<IdleTuningButton>("IdleTuningButton");
}

}  // namespace game::shared
