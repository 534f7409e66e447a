// The full-screen layer that hides a scene change.
#pragma once

namespace common {

class ILoadingCurtain {
public:
    virtual ~ILoadingCurtain() = default;
    /// Opaque at once.
    virtual void Show() = 0;
    /// Fades out over a second of real time, then hides.
    virtual void Hide() = 0;
    virtual void HideImmediate() = 0;
};

}  // namespace common
