// What the Boot scene asks of the application's state machine: to begin the start-up.
#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

namespace engine {
class Lifetime;
}

namespace game::boot {

/// The root state machine implements it; the Boot scene's logo component starts the start-up through it.
class IRootStateMachine {
public:
    virtual ~IRootStateMachine() = default;

    /// Enters the first start-up state; completes when the whole start-up has (the Idle scene loaded, or the update
    /// offer shown), and fails with the first step that fails.
    virtual engine::Task<> EnterBootstrap(engine::CancellationToken token) = 0;
    /// What a start-up that nobody awaits belongs to: it crosses the Boot scene's unload and ends with the machine.
    virtual engine::Lifetime& StartUpLife() = 0;
};

}  // namespace game::boot
