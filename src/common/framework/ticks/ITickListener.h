// Something ticked by a runner once a frame or once a physics step.
#pragma once

namespace common {

class ITickListener {
public:
    virtual ~ITickListener() = default;
    /// `deltaTime` in seconds; 0 while time is stopped.
    virtual void Tick(float deltaTime) = 0;
};

/// The operations both runners offer. No class implements it; the runners are injected by their own types.
class ITickSource {
public:
    virtual ~ITickSource() = default;
    virtual void Pause() = 0;
    virtual void Unpause() = 0;
    virtual void AddListener(ITickListener& listener) = 0;
    virtual void RemoveListener(ITickListener& listener) = 0;
};

}  // namespace common
