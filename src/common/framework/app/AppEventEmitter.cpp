/*
 * Registers three platform listeners in `Awake` and removes them by their stored ids in
 * `OnDestroy`. The lambdas capture `this`, so a listener left registered would call into a
 * destroyed component.
 */
#include "common/framework/app/AppEventEmitter.h"

#include "engine/device/Platform.h"

namespace common {

void AppEventEmitter::Awake() {
    engine::Platform& platform = engine::Platform::Of(GetWorld());
    _focus = platform.AddFocusListener([this](bool focused) { ApplicationFocusChanged.OnNext(focused); });
    _pause = platform.AddPauseListener([this](bool paused) { ApplicationPauseChanged.OnNext(paused); });
    _quit = platform.AddQuitListener([this] { ApplicationQuit.OnNext(); });
}

void AppEventEmitter::OnDestroy() {
    engine::Platform& platform = engine::Platform::Of(GetWorld());
    for (int id : {_focus, _pause, _quit}) platform.RemoveListener(id);
}

}  // namespace common
