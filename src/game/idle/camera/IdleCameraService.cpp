/*
 * Steers the view by switching virtual cameras on and off and leaves the movement between them to
 * the camera brain's blend. SetupCamera runs once the player model has its focus point, since all
 * three cameras take their target from it. FocusOnTuning can then be called repeatedly,
 * alternating the two focus cameras, until SetBackToMainCamera returns to the drive.
 */
#include "game/idle/camera/IdleCameraService.h"

#include "common/data/configs/TuningConfig.h"
#include "engine/async/Waits.h"
#include "engine/render/cameras/CameraBrain.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "game/idle/camera/IdleCamerasProvider.h"
#include "game/idle/player/IdlePlayerModel.h"

namespace game::idle {

IdleCameraService::IdleCameraService(IdleCamerasProvider& cameraProvider, IdlePlayerModel& model)
    : _cameraProvider(&cameraProvider), _model(&model) {}

void IdleCameraService::SetupCamera() {
    for (engine::VirtualCamera* camera : {_cameraProvider->MainCameraVirtual(), _cameraProvider->TuningFocusCameraOne(),
                                          _cameraProvider->TuningFocusCameraTwo()}) {
        camera->Follow = _model->CameraFocusPoint;
        camera->LookAt = _model->CameraFocusPoint;
        camera->Snap();
    }
    // The main camera's own switch is left as it is; only the focus cameras are turned off.
    _cameraProvider->TuningFocusCameraOne()->SetEnabled(false);
    _cameraProvider->TuningFocusCameraTwo()->SetEnabled(false);
}

// The cameras are switched and the offsets set before the first suspension, so only the blend is
// waited for.
engine::Task<> IdleCameraService::FocusOnTuning(const common::TuningConfig& config) {
    _cameraProvider->MainCameraVirtual()->SetEnabled(false);
    engine::VirtualCamera* busy = nullptr;
    engine::VirtualCamera& free = GetFreeVCamera(busy);
    busy->SetEnabled(false);
    free.SetEnabled(true);
    ApplySettingsToFocusCamera(free, config.CameraFocusInIdle);
    co_await engine::Delay(_cameraProvider->Brain()->DefaultBlend.Seconds, engine::DelayClock::Scaled);
}

void IdleCameraService::SetBackToMainCamera() {
    _cameraProvider->MainCameraVirtual()->SetEnabled(true);
    _cameraProvider->TuningFocusCameraOne()->SetEnabled(false);
    _cameraProvider->TuningFocusCameraTwo()->SetEnabled(false);
}

// With both off, One is returned and Two counts as busy, so the first focus uses One, the second
// Two and the third One again.
engine::VirtualCamera& IdleCameraService::GetFreeVCamera(engine::VirtualCamera*& busyCamera) const {
    engine::VirtualCamera* one = _cameraProvider->TuningFocusCameraOne();
    engine::VirtualCamera* two = _cameraProvider->TuningFocusCameraTwo();
    if (one->Enabled()) {
        busyCamera = one;
        return *two;
    }
    busyCamera = two;
    return *one;
}

void IdleCameraService::ApplySettingsToFocusCamera(engine::VirtualCamera& camera,
                                                   const common::IdleCameraDetailFocusSettings& settings) {
    camera.FollowOffset = settings.FollowOffset;
    camera.TrackedObjectOffset = settings.RotationOffset;
}

}  // namespace game::idle
