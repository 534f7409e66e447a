// The whole game inside one world: the engine systems, the content, the application's services and the first scene.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/audio/SoundTypes.h"

namespace engine {
class Window;
class World;
}  // namespace engine

namespace root {

struct GameSettings {
    /// Saves and preferences; empty for $XDG_DATA_HOME/milepost.
    std::filesystem::path DataFolder;
    /// Empty to find it beside the program.
    std::filesystem::path AssetsFolder;
    /// Seeds the shared random source, so the same seed and touches give the same game.
    std::optional<std::uint64_t> Seed;
    engine::SoundOutput Sound = engine::SoundOutput::Device;
};

/// Built inside a world that it then fills; `window` may be null for a game that draws nothing. The window and the
/// world outlive the game.
class Game final {
public:
    Game(engine::World& world, GameSettings settings, engine::Window* window);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    /// Builds and starts the application's container, then loads the Boot scene; the start-up runs from there.
    void Start();
    /// What the player's quit leads to after the quit listeners: the services are disposed and every save that was
    /// started is on disk when this returns. Harmless twice.
    void Shutdown();

    engine::World& GetWorld() const { return *_world; }

private:
    engine::World* _world;
    GameSettings _settings;
    bool _shutDown = false;
};

}  // namespace root
