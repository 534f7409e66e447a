// Named scenes and their asynchronous, replace-all loading.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/async/Task.h"
#include "engine/scene/World.h"

namespace engine {

class Scene;

/// Knows how to build each scene by name. A load waits for the next frame, unloads the active scene (its nodes are
/// destroyed and its work stops), makes a fresh scene of that name active and builds it. The load's awaiters run
/// before any component of the new scene starts. A world system, so there is one per world.
class SceneLoader final : public WorldSystem {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneLoader(World& world) : _world(&world) {}

    void Register(std::string name, Builder builder) { _builders[std::move(name)] = std::move(builder); }
    bool Has(const std::string& name) const { return _builders.contains(name); }

    /// Fails, before anything is unloaded, for a name with no builder; a builder's failure passes to the awaiter.
    Task<> LoadAsync(std::string name);
    /// The same without waiting for a frame, for start-up and tests.
    void LoadNow(const std::string& name);

    static SceneLoader& Of(World& world);

private:
    World* _world;
    std::unordered_map<std::string, Builder> _builders;
};

}  // namespace engine
