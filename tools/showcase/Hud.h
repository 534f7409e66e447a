// The showcase's screen of widgets over the street: counters, a title, a nitro bar, an upgrade list with a slider and
// a switch, and the button that drives off.
#pragma once

#include <glm/vec3.hpp>
#include <string>

namespace engine {
class Button;
class Camera;
class FloatingText;
class FloatingTextPool;
class Label;
class Scene;
class UiImage;
}  // namespace engine

namespace showcase {

/// What the rest of the showcase (and its tests) reach into; all of it lives in the scene it was built in.
struct Hud {
    engine::Button* Drive = nullptr;
    engine::Label* Coins = nullptr;
    engine::UiImage* NitroFill = nullptr;  ///< Filled horizontally, to `FillAmount`.
    engine::UiImage* NitroTrack = nullptr;
    engine::FloatingTextPool* Popups = nullptr;
};

/// Builds the screen canvas in `scene`. Icons are drawn from SVG held in the program; the shapes come from
/// SpriteLibrary.
Hud BuildHud(engine::Scene& scene);

/// Pops `text` up where `world` appears through `camera`, rising and fading as a gain does.
engine::FloatingText& ShowGain(const Hud& hud, const std::string& text, const glm::vec3& world,
                               const engine::Camera& camera);

}  // namespace showcase
