// The Boot scene's logo screen: shows the version and, once the scene has been on screen for a frame, begins the
// application's start-up.
#pragma once

#include <boost/describe/class.hpp>

#include "engine/async/Sequence.h"
#include "engine/async/Task.h"
#include "engine/async/TweenHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Canvas;
class Label;
class SignalBus;
class UiImage;
}  // namespace engine

namespace game::shared {
class MainUIController;
}

namespace game::boot {

class IRootStateMachine;

/// On the Boot scene's canvas; the scene's installer binds and injects it. The start-up it begins is not awaited:
/// it belongs to the root machine, so it goes on through the Boot scene's unload, and a failure in it goes to the
/// log and leaves the game on this screen. While the component lives, a required update hands its canvas to the
/// main HUD so that the update offer shows over it.
class BootLogoAnimator final : public engine::Component {
public:
    /// The injection method; all three must outlive the component.
    void Construct(IRootStateMachine& stateMachine, shared::MainUIController& mainUIController,
                   engine::SignalBus& signalBus);

    /// With `_isAutoVersion` on, writes "Version: " and the application's version into the version label; off, the
    /// label keeps its authored text.
    void SetVersionAuto();
    /// Gives the canvas to the main HUD's controller, which draws it through the HUD's UI camera.
    void SetUI();

    /// The logo and the version label grow back from `_scaleDelta` smaller while the logo fades in, over
    /// `_logoTime`; completes with the animation. Nothing in the start-up plays it.
    engine::Task<> Animate();
    engine::Sequence ScaleAnimation();
    /// Needs the logo.
    engine::TweenHandle FadeAnimation();

    bool Constructed() const { return _stateMachine != nullptr; }

private:
    void Start() override;
    /// The version, a frame on screen, then the start-up.
    engine::Task<> BeginStartUp();

    float _logoTime = 1;       ///< Seconds.
    float _scaleDelta = 0.1f;  ///< Taken off each axis of the scales at the start of the animation.
    engine::Handle<engine::UiImage> _logo;
    engine::Handle<engine::Canvas> _canvas;
    engine::Handle<engine::Label> _version;
    bool _isAutoVersion = true;

    shared::MainUIController* _mainUIController = nullptr;
    IRootStateMachine* _stateMachine = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    engine::TweenHandle _tween;  // The running logo animation.

    BOOST_DESCRIBE_CLASS(BootLogoAnimator, (engine::Component), (), (),
                         (_logoTime, _scaleDelta, _logo, _canvas, _version, _isAutoVersion))
};

}  // namespace game::boot
