#include "engine/audio/SoundListener.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {
namespace {

/// The enabled listeners of one world, newest last.
struct Listeners final : WorldSystem {
    std::vector<SoundListener*> Enabled;
};

Listeners& Of(World& world) {
    if (auto* listeners = world.FindSystem<Listeners>()) return *listeners;
    return world.AddSystem<Listeners>();
}

}  // namespace

SoundListener* SoundListener::Active(World& world) {
    auto& enabled = Of(world).Enabled;
    return enabled.empty() ? nullptr : enabled.back();
}

void SoundListener::OnEnable() {
    Of(GetWorld()).Enabled.push_back(this);
}

void SoundListener::OnDisable() {
    std::erase(Of(GetWorld()).Enabled, this);
}

}  // namespace engine
