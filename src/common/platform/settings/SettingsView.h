// The settings panel on the main HUD: its controls, and how it appears and goes.
#pragma once

#include <boost/describe.hpp>

#include "common/platform/settings/SettingsSlider.h"
#include "common/platform/settings/SettingsToggleButtons.h"
#include "engine/async/TweenHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class CanvasGroup;
class Node;
class Toggle;
}  // namespace engine

namespace common {

/// The settings service binds the controls and calls Show and Hide; the panel itself holds no setting.
class SettingsView final : public engine::Component {
public:
    static constexpr float ShowSeconds = 0.2f;

    engine::Handle<engine::Button> OpenButton;
    engine::Handle<engine::Button> CloseButton;
    engine::Handle<SettingsToggleButtons> Vibro;
    engine::Handle<SettingsToggleButtons> SpeedUnit;
    engine::Handle<SettingsSlider> Sound;
    engine::Handle<SettingsSlider> Music;
    engine::Handle<engine::Button> RateUsButton;
    engine::Handle<engine::Button> YoutubeFollowButton;
    engine::Handle<engine::Button> LinkedinFollowButton;
    engine::Handle<engine::Button> DiscordFollowButton;
    engine::Handle<engine::Button> FacebookFollowButton;
    engine::Handle<engine::Button> WebsiteFollowButton;
    /// Hidden by the settings service.
    engine::Handle<engine::Toggle> DebugEnableToggle;

    /// Opaque, blocking and interactive; the panel grows from its scale to 1 over ShowSeconds of real time with a
    /// slight overshoot, a running growth being finished first.
    void ShowSettingsPanel();
    /// Transparent, letting touches through, not interactive; the panel at scale 0 at once.
    void HideSettingsPanel();

    /// For a panel built in code rather than content.
    void Wire(engine::Handle<engine::CanvasGroup> group, engine::Handle<engine::Node> panel);

private:
    void FinishTween();

    engine::Handle<engine::CanvasGroup> _group;
    engine::Handle<engine::Node> _panel;  // Scaled as it appears.
    engine::TweenHandle _tween;

    BOOST_DESCRIBE_CLASS(SettingsView, (Component),
                         (OpenButton, CloseButton, Vibro, SpeedUnit, Sound, Music, RateUsButton, YoutubeFollowButton,
                          LinkedinFollowButton, DiscordFollowButton, FacebookFollowButton, WebsiteFollowButton,
                          DebugEnableToggle),
                         (), (_group, _panel))
};

}  // namespace common
