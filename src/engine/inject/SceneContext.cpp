/*
 * Builds the scene's container under the application's, and lets the world tick it only once its
 * services are initialised; teardown stops the ticking before disposing.
 */
#include "engine/inject/SceneContext.h"

#include "engine/scene/Node.h"

namespace engine {

void SceneContext::Start() {
    World& world = GetWorld();
    _container = std::make_unique<Container>(ApplicationContext::Of(world).GetContainer());
    Node& node = GetNode();
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        if (auto* installer = dynamic_cast<Installer*>(&node.ComponentAt(i))) _container->Install(*installer);
    _container->Initialize();
    _driver.emplace(world, *_container);
}

void SceneContext::OnDestroy() {
    _driver.reset();
    // Null when `Start` never ran.
    if (_container) _container->Dispose();
}

}  // namespace engine
