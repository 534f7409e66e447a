// The main HUD's root component: every part of the persistent "[Main UI]" object that the HUD controller works.
#pragma once

#include <boost/describe.hpp>

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/shared/hud/MainCanvasType.h"

namespace engine {
class Camera;
class CanvasGroup;
class Label;
class Node;
class RectTransform;
class UiImage;
}  // namespace engine

namespace common {
class SettingsView;
class ShopView;
}  // namespace common

namespace game::shared {

class InteractableCanvas;
class ProjectPanelView;
class ResourceView;
class SpeedometerView;
class TemperatureView;

/// All set in content and living as long as the HUD, which lasts the whole run. The controller expects the Windows,
/// Shop, Gameplay and Settings canvases; the finger and the camera may be left out.
class MainUI final : public engine::Component {
public:
    std::map<MainCanvasType, engine::Handle<InteractableCanvas>> Canvases;
    /// Where the pop-up windows are created.
    engine::Handle<engine::Node> WindowsParent;
    /// Above the tutorial fade: a control moved here stays usable while the fade dims the rest.
    engine::Handle<engine::Node> TutorialRoot;
    engine::Handle<engine::CanvasGroup> TutorialFade;
    engine::Handle<engine::RectTransform> TutorialFinger;
    engine::Handle<ProjectPanelView> ProjectPanel;
    engine::Handle<SpeedometerView> Speedometer;
    engine::Handle<TemperatureView> Temperature;
    /// The advert countdown: a filled ring, its text and the group that fades it.
    engine::Handle<engine::UiImage> ADSFill;
    engine::Handle<engine::Label> ADSText;
    engine::Handle<engine::CanvasGroup> ADSGroup;
    engine::Handle<common::ShopView> Shop;
    engine::Handle<common::SettingsView> Settings;
    /// Renders the screen canvases of the modes; without one they draw over the whole frame.
    engine::Handle<engine::Camera> UIRenderCamera;
    std::vector<engine::Handle<ResourceView>> Resources;

    /// The canvas of `type`, or null when the table has none.
    InteractableCanvas* CanvasOf(MainCanvasType type) const;

private:
    BOOST_DESCRIBE_CLASS(MainUI, (engine::Component),
                         (Canvases, WindowsParent, TutorialRoot, TutorialFade, TutorialFinger, ProjectPanel,
                          Speedometer, Temperature, ADSFill, ADSText, ADSGroup, Shop, Settings, UIRenderCamera,
                          Resources),
                         (), ())
};

}  // namespace game::shared
