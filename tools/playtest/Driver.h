// Drives the whole game from outside, as a player and the device would: one command in, one line of JSON out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {
class Window;
class World;
}  // namespace engine

namespace root {
class Game;
}

namespace playtest {

struct Options {
    std::filesystem::path DataFolder;
    std::filesystem::path AssetsFolder;
    std::uint64_t Seed = 1;
    glm::ivec2 Size{540, 960};
};

/// Runs the real game from its Boot scene with no window on screen and a virtual clock of 1/60 s a frame. Nothing
/// is drawn unless a command asks for it. Pixel coordinates count from the top left.
class Driver final {
public:
    explicit Driver(Options options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Answers `{"ok":true,...}` or `{"ok":false,"error":"..."}`.
    std::string Execute(std::string_view command);
    /// True once the game has quit, by `quit` or by itself.
    bool Finished() const;
    engine::World& GetWorld() { return *_world; }

    /// Runs `frames` frames of 1/60 s as fast as the machine allows.
    void RunFrames(int frames);

private:
    struct Answer;
    Answer Wait(std::string_view arguments);
    Answer Finger(std::string_view verb, std::string_view arguments);
    Answer State();
    Answer Focus(std::string_view arguments);
    Answer Online(std::string_view arguments);
    Answer Shot(std::string_view arguments);
    Answer Listen(std::string_view arguments);
    Answer Bench(std::string_view arguments);
    Answer Ui();
    Answer Tap(std::string_view arguments);
    Answer Quit();

    /// From the top left, as commands give it, to the game's bottom-left pixels.
    glm::vec2 ToScreen(float x, float y) const;

    Options _options;
    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<engine::World> _world;
    std::unique_ptr<root::Game> _game;
    glm::vec2 _finger{0};
    bool _fingerDown = false;
    bool _quit = false;
    int _errors = 0;
    int _logListener = 0;
};

}  // namespace playtest
