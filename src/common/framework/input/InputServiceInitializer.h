// Hands a mode scene's camera to the touch input when the scene's container starts.
#pragma once

#include <utility>

#include "common/framework/input/IInputService.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"

namespace common {

/// Bound with its interfaces in the idle and race scene containers, the scene's camera supplied as its argument.
class InputServiceInitializer final : public engine::IInitializable {
public:
    using Inject = engine::Deps<IInputService&, engine::Handle<engine::Camera>>;
    InputServiceInitializer(IInputService& inputService, engine::Handle<engine::Camera> camera)
        : _inputService(&inputService), _camera(std::move(camera)) {}

    void Initialize() override { _inputService->SetRenderCamera(_camera); }

private:
    IInputService* _inputService;
    engine::Handle<engine::Camera> _camera;
};

}  // namespace common
