// Drives the real camera from the virtual cameras: shows the one of highest priority and blends to the next.
#pragma once

#include <boost/describe.hpp>

#include "engine/render/cameras/CameraState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/HookList.h"

namespace engine {

class Camera;
class VirtualCamera;

/// Sits on the node of a Camera and, in `Phase::Cameras` of each frame, works out every enabled virtual camera,
/// picks the live one (see VirtualCameraSet::Best) and puts its node and the camera's field of view where the live
/// one says. When the live camera changes it blends from what was shown to the new one over `DefaultBlend`; a
/// change during a blend blends on from the blend in progress, which goes on moving. Blends and damping run on
/// scaled game time (they hold still while time is scaled to 0) unless `IgnoreTimeScale`. The first camera, and
/// any after a time with none, is cut to. An ImpulseListener on the same node shakes the result. A shift of the
/// world's origin (OriginShift) moves what it remembers of the views with the world.
class CameraBrain final : public Component {
public:
    CameraBlend DefaultBlend;
    bool IgnoreTimeScale = false;

    /// Null while no virtual camera is enabled.
    VirtualCamera* LiveCamera() const { return _live.Get(); }
    /// The camera being blended from, if it is still there; null when not blending.
    VirtualCamera* OutgoingCamera() const { return _blending ? _from.Camera.Get() : nullptr; }
    bool IsBlending() const { return _blending; }
    /// Of the blend under way, 0 to 1 in time (not eased); 1 when not blending.
    float BlendProgress() const { return _blending ? _elapsed / _seconds : 1; }
    /// What was shown in the last update, before any shake of the brain's own listener.
    const CameraState& State() const { return _state; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Run();

    /// One side of a blend: a virtual camera, and what it showed last in case it goes away.
    struct Leg {
        Handle<VirtualCamera> Camera;
        CameraState Last;
        const CameraState& Read();
    };

    Handle<VirtualCamera> _live;
    bool _blending = false;
    Leg _from;
    float _elapsed = 0, _seconds = 1;
    CameraBlend _blend;
    /// While blending from a blend that was cut short: `_from` is then its incoming side, this its outgoing one.
    bool _nested = false;
    Leg _inner;
    float _innerElapsed = 0, _innerSeconds = 1;
    CameraBlend _innerBlend;
    CameraState _state;
    bool _shown = false;
    HookList::Id _hook = 0;

    BOOST_DESCRIBE_CLASS(CameraBrain, (Component), (DefaultBlend, IgnoreTimeScale), (), ())
};

}  // namespace engine
