// A scene's own container: a child of the application's, filled by the installers on its node when the scene starts
// and disposed when the scene unloads.
#pragma once

#include <memory>
#include <optional>

#include "engine/inject/ContainerDriver.h"
#include "engine/inject/Installer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Installers are components on the same node that also derive from `Installer`; they run in component order.
/// The container is built in `Start`, so a scene load's awaiters run before the scene's services initialise.
class SceneContext final : public Component {
public:
    Container* GetContainer() { return _container.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Container> _container;
    std::optional<ContainerDriver> _driver;
};

}  // namespace engine
