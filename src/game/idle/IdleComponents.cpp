/*
 * Gives the idle scene's component types the names by which content refers to them. One function
 * fills the registry it is passed: HUD pieces first, then the installer, views, cameras and player
 * car, and one engine type, the sun. It ends by passing the same registry to the traffic code, so
 * a single call covers both lists.
 */
#include "game/idle/IdleComponents.h"

#include "engine/render/SunLight.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/idle/IdleGameInstaller.h"
#include "game/idle/camera/IdleCamerasProvider.h"
#include "game/idle/hud/IdleBonusButton.h"
#include "game/idle/hud/IdleGameUI.h"
#include "game/idle/hud/IdleNotifyButton.h"
#include "game/idle/hud/IdleUpgradeButton.h"
#include "game/idle/hud/RaceStartButton.h"
#include "game/idle/hud/TuningPanelOpenButton.h"
#include "game/idle/income/IdlePlayerIncomeEmitView.h"
#include "game/idle/player/IdleCarAnimator.h"
#include "game/idle/player/IdlePlayerCar.h"
#include "game/idle/states/IdleLoadFailedView.h"
#include "game/idle/traffic/IdleTrafficComponents.h"
// The handle fields' types must be complete where the fields are registered.
#include "common/extra/fun/ShineTweenAnimator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/cameras/CameraBrain.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingTextPool.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/shared/cars/CarPlacement.h"
#include "game/shared/details/CarDetailsHolder.h"
#include "game/shared/hud/IdleTuningButton.h"
#include "game/shared/hud/NotifyLabel.h"

namespace game::idle {

// Including a header above does not register its type. Button, Label and Camera, for example, are
// there to complete handle fields and get no name from this function.
void RegisterIdleComponents(engine::ComponentRegistry& registry) {
    // The name is a literal of its own, not derived from the class. Renaming the class leaves
    // content working while the string stays the same; changing the string breaks content that
    // still uses the old one.
    registry.Register<IdleNotifyButton>("IdleNotifyButton");
    registry.Register<IdleUpgradeButton>("IdleUpgradeButton");
    registry.Register<RaceStartButton>("RaceStartButton");
    registry.Register<TuningPanelOpenButton>("TuningPanelOpenButton");
    registry.Register<IdleBonusButton>("IdleBonusButton");
    registry.Register<IdleGameUI>("IdleGameUI");

    registry.Register<IdleGameInstaller>("IdleGameInstaller");
    registry.Register<IdleLoadFailedView>("IdleLoadFailedView");
    registry.Register<IdleCamerasProvider>("IdleCamerasProvider");
    registry.Register<IdlePlayerCar>("IdlePlayerCar");
    registry.Register<IdleCarAnimator>("IdleCarAnimator");
    registry.Register<IdlePlayerIncomeEmitView>("IdlePlayerIncomeEmitView");
    // The sun of the idle drive's afternoon.
    registry.Register<engine::SunLight>("SunLight");
    // A new traffic component belongs in that function and needs no line here. Its name shares one
    // registry with those above, so it should differ from them.
    RegisterIdleTrafficComponents(registry);
}

}  // namespace game::idle
