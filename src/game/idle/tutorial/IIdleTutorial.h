// What the idle loop asks of the tutorial: to apply the stored stage once the car moves.
#pragma once

namespace game::idle {

class IIdleTutorial {
public:
    virtual ~IIdleTutorial() = default;

    /// Called by the loop once the HUD is set up, the car has set off and the chests are set up, just before the
    /// loading curtain goes.
    virtual void ProcessCurrentState() = 0;
};

}  // namespace game::idle
