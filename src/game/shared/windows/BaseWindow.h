// The base of every pop-up window: shows and hides it in place through its canvas group, with a short swell of
// its panel on each show.
#pragma once

#include <boost/describe/class.hpp>

#include "common/data/configs/WindowType.h"
#include "engine/async/TweenHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class CanvasGroup;
class Node;
}  // namespace engine

namespace game::shared {

/// On the root of a window template. A window is made once and lives as long as the HUD it sits in; hidden, it is
/// transparent and lets every touch through, shown it blocks what lies behind it. The six virtual steps are empty
/// here; a window fills the ones it needs, and `Cleanup` must also work on a window that was never set up.
class BaseWindow : public engine::Component {
public:
    static constexpr float PunchScale = 0.08f;  ///< Added to the panel's rest scale at the top of the swell.
    static constexpr float PunchSeconds = 0.2f;

    /// Each window stamps its own kind in `Initialize`; nothing reads it back.
    common::WindowType Type = common::WindowType::Unknown;

    /// Opaque and interactive, restarts the appear animation when there is a panel, then `SubscribeUpdates`.
    void Show();
    /// Transparent and passing touches through, then `Cleanup` and `UnsubscribeUpdates`. The animation runs on.
    void Hide();
    /// Whether the group is showing it.
    bool Shown() const;

    virtual void OnAwake() {}
    /// Runs as the window starts, before its first frame.
    virtual void Initialize() {}
    virtual void SubscribeUpdates() {}
    virtual void UnsubscribeUpdates() {}
    /// Drops what the last set-up added: listeners, subscriptions, running animations of its own.
    virtual void Cleanup() {}
    virtual void Dispose() {}

    /// For a window built in code rather than content.
    void Wire(engine::Handle<engine::CanvasGroup> group, engine::Handle<engine::Node> animatedPanel) {
        _group = std::move(group);
        _animatedPanel = std::move(animatedPanel);
    }
    engine::CanvasGroup* Group() const { return _group.Get(); }
    engine::Node* AnimatedPanel() const { return _animatedPanel.Get(); }

protected:
    BaseWindow() = default;

private:
    void Awake() final { OnAwake(); }
    void Start() final { Initialize(); }
    void OnDestroy() final;
    void PlayAppear();

    engine::Handle<engine::CanvasGroup> _group;
    engine::Handle<engine::Node> _animatedPanel;  // May be empty: the window then shows without animation.
    engine::TweenHandle _tween;                   // Owned by the panel.

    BOOST_DESCRIBE_CLASS(BaseWindow, (engine::Component), (), (), (_group, _animatedPanel))
};

}  // namespace game::shared
