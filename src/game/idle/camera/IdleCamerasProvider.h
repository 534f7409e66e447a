// The Idle scene's camera rig: the brain on the rendering camera, the follow camera of the drive and the two
// cameras that take turns to show a tuning.
#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class CameraBrain;
class VirtualCamera;
}  // namespace engine

namespace game::idle {

/// In the Idle scene, handed to the scene's container by the installer.
class IdleCamerasProvider final : public engine::Component {
public:
    engine::CameraBrain* Brain() const { return _brain.Get(); }
    engine::VirtualCamera* MainCameraVirtual() const { return _mainCameraVirtual.Get(); }
    engine::VirtualCamera* TuningFocusCameraOne() const { return _tuningFocusCameraOne.Get(); }
    engine::VirtualCamera* TuningFocusCameraTwo() const { return _tuningFocusCameraTwo.Get(); }

private:
    engine::Handle<engine::CameraBrain> _brain;
    engine::Handle<engine::VirtualCamera> _mainCameraVirtual;
    engine::Handle<engine::VirtualCamera> _tuningFocusCameraOne;
    engine::Handle<engine::VirtualCamera> _tuningFocusCameraTwo;

    BOOST_DESCRIBE_CLASS(IdleCamerasProvider, (engine::Component), (), (),
                         (_brain, _mainCameraVirtual, _tuningFocusCameraOne, _tuningFocusCameraTwo))
};

}  // namespace game::idle
