/*
 * Chooses the virtual camera to show each frame, blends to it, and writes the result to the node
 * and the field of view. Run does this from a hook that lives between OnEnable and OnDisable. It
 * updates the virtual cameras first, then looks for a change of live camera, then advances the
 * blend clocks, and only then mixes the states. A Leg is one side of a mix: _from feeds the
 * current blend, and while _nested is set _inner and _from are mixed first to make the outgoing
 * view.
 */
#include "engine/render/cameras/CameraBrain.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/cameras/ImpulseListener.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/render/cameras/VirtualCameraSet.h"
#include "engine/scene/Node.h"
#include "engine/scene/OriginShift.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float ShortestBlend = 0.001f;  // Seconds.
constexpr float PortraitAspect = 9.0f / 16;

}  // namespace

// Refreshes Last while the handle still finds the camera; once it does not, the blend carries on
// from the last view read.
const CameraState& CameraBrain::Leg::Read() {
    if (const VirtualCamera* camera = Camera.Get()) Last = camera->State();
    return Last;
}

void CameraBrain::Awake() {
    OriginShift::Of(GetWorld())
        .Shifted()
        .Subscribe([this](const glm::vec3& offset) {
            _from.Last.Position += offset;
            _inner.Last.Position += offset;
            _state.Position += offset;
        })
        .AddTo(Life());
}

void CameraBrain::OnEnable() {
    _shown = false;
    _hook = GetWorld().Hooks(Phase::Cameras).Add([this] { Run(); });
}

void CameraBrain::OnDisable() {
    if (_hook) GetWorld().Hooks(Phase::Cameras).Remove(_hook);
    _hook = 0;
}

void CameraBrain::Run() {
    World& world = GetWorld();
    const Time& time = world.GetTime();
    const float seconds = std::max(IgnoreTimeScale ? time.UnscaledDeltaTime : time.DeltaTime, 0.0f);
    Camera* camera = GetComponent<Camera>();
    const float aspect = camera ? camera->Aspect() : PortraitAspect;

    VirtualCameraSet* set = world.FindSystem<VirtualCameraSet>();
    VirtualCamera* best = set ? set->Best() : nullptr;
    if (!best) {
        _live.Reset();
        _blending = _nested = false;
        _shown = false;
        return;
    }
    // UpdateState acts once a frame, so the calls below do nothing more for a blend side that is
    // still enabled.
    for (VirtualCamera* candidate : set->Cameras()) candidate->UpdateState(seconds, aspect);
    // Cameras being blended from go on moving even once disabled.
    if (_blending) {
        if (VirtualCamera* from = _from.Camera.Get()) from->UpdateState(seconds, aspect);
        if (VirtualCamera* inner = _nested ? _inner.Camera.Get() : nullptr) inner->UpdateState(seconds, aspect);
    }

    if (best != _live.Get()) {
        VirtualCamera* previous = _live.Get();
        if (!_shown || DefaultBlend.IsCut()) {
            _blending = _nested = false;
        } else {
            if (_blending) {
                // The blend under way becomes the outgoing side; an older one inside it stops where it is.
                Leg outgoing = _from;
                // Only two levels are kept, so the older mix is flattened into one state. With the
                // handle reset, Read returns that state unchanged.
                if (_nested) {
                    outgoing.Camera.Reset();
                    outgoing.Last = CameraState::Lerp(_inner.Read(), _from.Read(),
                                                      _innerBlend.Weight(_innerElapsed / _innerSeconds));
                }
                // Copied before _elapsed, _seconds and _blend are overwritten below. If C takes
                // over during A to B, _inner becomes A and _from becomes B, and their mix is
                // blended to C.
                _inner = outgoing;
                _innerElapsed = _elapsed;
                _innerSeconds = _seconds;
                _innerBlend = _blend;
                _nested = true;
            }
            _from.Camera = previous;
            // If the previous camera is gone, the view last shown stands in for it.
            _from.Last = previous ? previous->State() : _state;
            _blend = DefaultBlend;
            // With 2 seconds set, going from A to B and back after 0.5 gives a share of 0.25, so
            // the return takes 0.5 seconds.
            _seconds = DefaultBlend.Seconds;
            // Going back to the camera a blend came from takes only as long as that blend had run.
            if (_nested && _inner.Camera == best) _seconds *= std::clamp(_innerElapsed / _innerSeconds, 0.0f, 1.0f);
            // Keeps the divisions by _seconds, and later by _innerSeconds, away from zero.
            _seconds = std::max(_seconds, ShortestBlend);
            _elapsed = 0;
            _blending = true;
        }
        _live = best;
    }

    if (_blending) {
        _elapsed += seconds;
        if (_nested) {
            _innerElapsed += seconds;
            if (_innerElapsed >= _innerSeconds) _nested = false;
        }
        if (_elapsed >= _seconds) _blending = _nested = false;
    }
    const CameraState& live = best->State();
    if (_blending) {
        const CameraState from =
            _nested ? CameraState::Lerp(_inner.Read(), _from.Read(), _innerBlend.Weight(_innerElapsed / _innerSeconds))
                    : _from.Read();
        _state = CameraState::Lerp(from, live, _blend.Weight(_elapsed / _seconds));
    } else {
        _state = live;
    }

    // The shake goes on copies, so _state stays steady and a blend that starts from it carries no
    // jolt of this listener.
    glm::vec3 position = _state.Position;
    glm::quat rotation = _state.Rotation;
    if (const ImpulseListener* listener = GetComponent<ImpulseListener>(); listener && listener->ActiveAndEnabled())
        listener->Shake(position, rotation);
    GetNode().SetPose(position, rotation);
    if (camera) camera->FieldOfView = _state.FieldOfView;
    _shown = true;
}

}  // namespace engine
