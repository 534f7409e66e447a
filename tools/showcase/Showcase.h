// The engine's showcase: a sunlit street under a screen of every kind of widget, and what a tap on Drive does.
#pragma once

#include <functional>

#include "showcase/Hud.h"
#include "showcase/Street.h"

namespace engine {
class World;
}

namespace showcase {

/// Built in the world's active scene and gone with it; the world needs no window, but draws only with a Renderer.
class Showcase final {
public:
    explicit Showcase(engine::World& world);
    Showcase(const Showcase&) = delete;
    Showcase& operator=(const Showcase&) = delete;

    const Street& GetStreet() const { return _street; }
    const Hud& GetHud() const { return _hud; }

    /// Called after each tap on Drive has paid out, with the number of taps so far.
    std::function<void(int drives)> Driven;

    /// Runs the frames that lead to the screenshot, in steps of 1/60 s: the effects under way and a gain on its way
    /// up over the player's car.
    void PlayToStill();

private:
    void Drive();
    void ShowGain();

    engine::World& _world;
    Street _street;
    Hud _hud;
    int _drives = 0;
    int _coins = 12450;
};

}  // namespace showcase
