/*
 * Carries the boot screen from injection to hand-off. Construct stores the services and listens
 * for the update signal; Start launches a coroutine that writes the version, waits for a later
 * frame and enters bootstrap on the root machine. The machine is checked only after that wait, so
 * Construct has to be done by then, not necessarily before Start. The logo animation is a separate
 * path that shares the logo and version handles.
 */
#include "game/boot/BootLogoAnimator.h"

#include "common/extensions/TweenExtensions.h"
#include "common/platform/remote/UpdateRequiredSignal.h"
#include "engine/async/Tween.h"
#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/device/Platform.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/boot/IRootStateMachine.h"
#include "game/shared/hud/MainUIController.h"

namespace game::boot {

void BootLogoAnimator::Construct(IRootStateMachine& stateMachine, shared::MainUIController& mainUIController,
                                 engine::SignalBus& signalBus) {
    _stateMachine = &stateMachine;
    _mainUIController = &mainUIController;
    _signalBus = &signalBus;
    // Bound to Life() because the lambda captures this. Each call to Construct subscribes again,
    // so it is meant to run once.
    _signalBus->Subscribe<common::UpdateRequiredSignal>(Life(), [this] { SetUI(); });
}

void BootLogoAnimator::SetVersionAuto() {
    if (_isAutoVersion && _version) _version->Text = "Version: " + engine::Platform::Of(GetWorld()).Version;
}

void BootLogoAnimator::SetUI() {
    if (_mainUIController && _canvas) _mainUIController->CanvasUIBind(*_canvas);
}

void BootLogoAnimator::Start() {
    BeginStartUp().Forget(Life());
}

engine::Task<> BootLogoAnimator::BeginStartUp() {
    SetVersionAuto();
    // The next frame, counted by the frame loop: a start from a physics step would otherwise resume before this
    // frame is drawn, and the warm-ups would stall on a blank screen.
    const std::int64_t firstFrame = GetWorld().GetTime().FrameCount;
    // If the count was 120 at the start, the wait ends when it reads 121 or more.
    co_await engine::WaitUntil([this, firstFrame] { return GetWorld().GetTime().FrameCount > firstFrame; });
    if (!_stateMachine) {
        engine::Log::Error("BootLogoAnimator on \"{}\" was never injected: the Boot scene's installer binds it",
                           GetNode().Name());
        co_return;
    }
    _stateMachine->EnterBootstrap({}).Forget(_stateMachine->StartUpLife());
}

engine::Task<> BootLogoAnimator::Animate() {
    // The earlier run has to stop before ScaleAnimation reads the scales it is still writing.
    common::TweenExtensions::KillIfValid(_tween);
    engine::Sequence sequence = engine::Tween::NewSequence();
    sequence.Join(ScaleAnimation());
    // ScaleAnimation skips a missing logo, but FadeAnimation dereferences it, so the check is made
    // here.
    if (_logo) sequence.Join(FadeAnimation());
    _tween = sequence;
    co_await common::TweenExtensions::WaitForCompleteCancellable(sequence);
}

engine::Sequence BootLogoAnimator::ScaleAnimation() {
    engine::Sequence sequence = engine::Tween::NewSequence();
    for (engine::Node* node : {_logo ? &_logo->GetNode() : nullptr, _version ? &_version->GetNode() : nullptr}) {
        if (!node) continue;
        const glm::vec3 scale = node->LocalScale();
        // The node shrinks as the sequence is built: with a scale of 1 and the default delta of
        // 0.1 it drops to 0.9, then grows back to 1.
        node->SetLocalScale(scale - glm::vec3(_scaleDelta));
        sequence.Join(engine::Tween::Scale(*node, scale, _logoTime));
    }
    return sequence;
}

engine::TweenHandle BootLogoAnimator::FadeAnimation() {
    _logo->Color.a = 0;
    engine::UiImage* logo = _logo.Get();
    // Both lambdas hold a raw pointer, so the tween is owned by the logo's lifetime, not this
    // component's.
    return engine::Tween::Fade([logo] { return logo->Color.a; }, [logo](float alpha) { logo->Color.a = alpha; }, 1.0f,
                               _logoTime)
        .SetOwner(_logo->Life());
}

}  // namespace game::boot
