/*
 * Builds the street and the widgets into the world's active scene, then turns each tap on Drive
 * into a payout, a new coin count, a popup over the car and a call to Driven.
 */
#include "showcase/Showcase.h"

#include "engine/async/Subscription.h"
#include "engine/core/NumberText.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace showcase {

namespace {
constexpr int Payout = 250;
}  // namespace

Showcase::Showcase(engine::World& world) : _world(world) {
    _street = BuildStreet(world.Active());
    _hud = BuildHud(world.Active());
    _hud.Drive->Clicked().Subscribe([this] { Drive(); }).AddTo(_hud.Drive->Life());
}

void Showcase::Drive() {
    ++_drives;
    _coins += Payout;
    _hud.Coins->Text = engine::NumberText::Format(_coins, "N0");
    ShowGain();
    if (Driven) Driven(_drives);
}

void Showcase::ShowGain() {
    const glm::vec3 overCar = _street.PlayerCar->GetNode().Position() + glm::vec3(0, 1.6f, 0);
    // Qualified, since the member of the same name hides the free function.
    showcase::ShowGain(_hud, "+" + std::to_string(Payout), overCar, *_street.Camera);
}

// Runs 90 frames (1.5 s), pops the gain, then 24 more (0.4 s) to catch it rising.
void Showcase::PlayToStill() {
    constexpr double Frame = 1.0 / 60;
    for (int i = 0; i < 90; ++i) _world.RunFrame(Frame);
    ShowGain();
    for (int i = 0; i < 24; ++i) _world.RunFrame(Frame);
}

}  // namespace showcase
