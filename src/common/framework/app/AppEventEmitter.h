// Turns the device's focus, pause and quit notices into events that services can follow.
#pragma once

#include "engine/async/Subject.h"
#include "engine/async/Unit.h"
#include "engine/scene/Component.h"

namespace common {

/// A component of the persistent object "[Event Emitter]", alive for the whole run.
class AppEventEmitter final : public engine::Component {
public:
    /// True when the application has focus.
    engine::Subject<bool> ApplicationFocusChanged;
    /// True when the application is being paused.
    engine::Subject<bool> ApplicationPauseChanged;
    engine::Subject<engine::Unit> ApplicationQuit;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _focus = 0, _pause = 0, _quit = 0;
};

}  // namespace common
