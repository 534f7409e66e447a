/*
 * Swaps the world's active scene for a fresh one and fills it with the builder registered under
 * its name; the asynchronous path adds a check and a frame's wait before the same swap.
 */
#include "engine/scene/SceneLoader.h"

#include <stdexcept>

#include "engine/async/Waits.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneLoader& SceneLoader::Of(World& world) {
    if (auto* loader = world.FindSystem<SceneLoader>()) return *loader;
    return world.AddSystem<SceneLoader>(world);
}

Task<> SceneLoader::LoadAsync(std::string name) {
    if (!Has(name)) throw std::runtime_error("No scene named '" + name + "' can be loaded");
    co_await NextFrame();
    LoadNow(name);
}

void SceneLoader::LoadNow(const std::string& name) {
    auto builder = _builders.find(name);
    // Looked up before the swap, so an unknown name leaves the active scene untouched.
    if (builder == _builders.end()) throw std::runtime_error("No scene named '" + name + "' can be loaded");
    _world->ReplaceActive(std::make_unique<Scene>(*_world, name));
    builder->second(_world->Active());
}

}  // namespace engine
