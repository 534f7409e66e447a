// What the race's car logic asks of the follow camera: a shake for a hit and a new target for the crash copy.
#pragma once

namespace engine {
class Node;
}

namespace game::race {

/// Implemented by the race camera service.
class IRaceCamera {
public:
    virtual ~IRaceCamera() = default;

    /// Follow and look at `target` from now on.
    virtual void SetNewFollowTarget(engine::Node& target) = 0;
    /// An impulse of `strength`, 0 to 1.
    virtual void TriggerCameraShake(float strength) = 0;

protected:
    IRaceCamera() = default;
    IRaceCamera(const IRaceCamera&) = default;
    IRaceCamera& operator=(const IRaceCamera&) = default;
};

}  // namespace game::race
