// The Idle scene's installer: fills the scene's container with every idle service, the state machine first.
#pragma once

#include <boost/describe/class.hpp>

#include "engine/inject/Installer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
}

namespace game::idle {

class IdleCamerasProvider;
class IdleGameUI;
class IdleLoadFailedView;

/// On the Idle scene's SceneContext node. The scene's container is a child of the application's, so the services
/// reach the application's (progress, stats, currencies, sounds, input, the signal bus) from there. The binding steps
/// run in a fixed order, and the services of each step in a fixed order, which is the order of their initialise
/// hooks. Services still to come are marked where their bindings go.
class IdleGameInstaller final : public engine::Component, public engine::Installer {
public:
    /// Sends the idle screen view, then binds. std::logic_error naming the field when one is not set.
    void InstallBindings(engine::Container& container) override;

private:
    void BindStateMachine(engine::Container& container);
    void BindFactories(engine::Container& container);
    void BindPlayerDependencies(engine::Container& container);
    void BindCarsDependencies(engine::Container& container);
    void BindNPCDependencies(engine::Container& container);
    void BindTrafficDependencies(engine::Container& container);
    void BindServices(engine::Container& container);
    void BindUI(engine::Container& container);

    engine::Handle<IdleGameUI> _gameView;
    /// The camera through which touches are seen in the world.
    engine::Handle<engine::Camera> _camera;
    engine::Handle<IdleCamerasProvider> _camerasProvider;
    /// Put up when the drive cannot be loaded.
    engine::Handle<IdleLoadFailedView> _loadFailedView;

    BOOST_DESCRIBE_CLASS(IdleGameInstaller, (engine::Component), (), (),
                         (_gameView, _camera, _camerasProvider, _loadFailedView))
};

}  // namespace game::idle
