/*
 * Keeps, for each world, a list that OnEnable appends to and OnDisable erases from, so Active only
 * has to look at its back. Of creates the list on first use and ties the world's origin shifts to
 * its sound system.
 */
#include "engine/audio/SoundListener.h"

#include <algorithm>

#include "engine/async/Subscription.h"
#include "engine/audio/SoundSystem.h"
#include "engine/scene/OriginShift.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// The enabled listeners of one world, newest last.
struct Listeners final : WorldSystem {
    std::vector<SoundListener*> Enabled;
    Subscription Shifts;  // Placed sounds move with the world they are heard in.
};

Listeners& Of(World& world) {
    if (auto* listeners = world.FindSystem<Listeners>()) return *listeners;
    Listeners& listeners = world.AddSystem<Listeners>();
    // The sound system is looked up at every shift, so it may be absent now and added later.
    listeners.Shifts = OriginShift::Of(world).Shifted().Subscribe([&world](const glm::vec3& offset) {
        if (auto* sound = world.FindSystem<SoundSystem>()) sound->ShiftPositions(offset);
    });
    return listeners;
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
