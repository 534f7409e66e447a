// Points the Idle scene's cameras: the follow camera on the player's car, and a turn to a tuning on the car, two
// focus cameras taking turns so that each new focus blends from the view before it.
#pragma once

#include "engine/async/Task.h"
#include "engine/inject/Deps.h"

namespace common {
class TuningConfig;
struct IdleCameraDetailFocusSettings;
}  // namespace common

namespace engine {
class VirtualCamera;
}

namespace game::idle {

class IdleCamerasProvider;
class IdlePlayerModel;

/// One per Idle scene; the container hands it the scene's camera provider. Every camera of the provider must be set.
class IdleCameraService final {
public:
    using Inject = engine::Deps<IdleCamerasProvider&, IdlePlayerModel&>;

    IdleCameraService(IdleCamerasProvider& cameraProvider, IdlePlayerModel& model);

    /// Every camera follows and looks at the model's camera focus point; the focus cameras are switched off.
    void SetupCamera();
    /// Switches the main camera off and the free focus camera on, set for the tuning; completes once the brain's
    /// default blend time has passed, in scaled time. Not cancellable.
    engine::Task<> FocusOnTuning(const common::TuningConfig& config);
    /// The main camera on, both focus cameras off.
    void SetBackToMainCamera();
    /// The focus camera that is off (Two while One is on, else One), with the other in `busyCamera`.
    engine::VirtualCamera& GetFreeVCamera(engine::VirtualCamera*& busyCamera) const;
    static void ApplySettingsToFocusCamera(engine::VirtualCamera& camera,
                                           const common::IdleCameraDetailFocusSettings& settings);

private:
    IdleCamerasProvider* _cameraProvider;
    IdlePlayerModel* _model;
};

}  // namespace game::idle
