/*
 * Routes the game's sounds to the current world's SoundSystem, looked up afresh on each call so
 * that no pointer to it is kept. One-shots are tied to a scene's lifetime, instances to the owner
 * that their caller passes. Attached sounds carry a callback that reads the node's position.
 */
#include "common/platform/sound/SoundFacade.h"

#include "common/data/configs/PlayerSoundConfig.h"
#include "common/platform/sound/SoundConstants.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace common {
namespace {

void ReportNullEvent(std::string_view text) {
    engine::Log::Error("SoundSystem: the sound event is null - {}", text);
}

// Captures a handle and not the reference, because the sound can outlast the node. Once the node
// is gone the source returns false and leaves `at` untouched.
engine::PositionSource Following(engine::Node& target) {
    return [node = engine::Handle<engine::Node>(&target)](glm::vec3& at) {
        if (!node) return false;
        at = node->Position();
        return true;
    };
}

}  // namespace

engine::SoundSystem* SoundFacade::System() {
    engine::World* world = engine::World::TryCurrent();
    return world ? world->FindSystem<engine::SoundSystem>() : nullptr;
}

void SoundFacade::PlayButtonClick() {
    PlayOneShot(SoundConstants::UIButtonClickEvent);
}

void SoundFacade::PlayOneShot(std::string_view sound) {
    // Tested before the system is looked up, so an empty path is logged even where there is no
    // sound system.
    if (sound.empty()) return ReportNullEvent(sound);
    // Finding a system proves that a world is current, which World::Current() on the next line
    // relies on.
    if (engine::SoundSystem* system = System())
        system->PlayOneShot(sound, glm::vec3(0), &engine::World::Current().Active().Life());
}

void SoundFacade::PlayOneShotAttached(std::string_view sound, engine::Node& target) {
    if (sound.empty()) return ReportNullEvent(sound);
    if (engine::SoundSystem* system = System())
        system->PlayOneShotAttached(sound, Following(target), &target.GetScene().Life());
}

void SoundFacade::PlayOneShotAttached(const PlayerSoundData& data, engine::Node& target) {
    PlayOneShotAttached(data.Sound, target);
}

engine::SoundInstance SoundFacade::CreateInstance(const PlayerSoundData& data, std::int32_t priority,
                                                  engine::Lifetime& owner) {
    engine::SoundSystem* system = System();
    // An empty path and a missing system look alike to the caller: both give the invalid handle.
    if (data.Sound.empty() || !system) return {};
    engine::SoundInstance instance = system->CreateInstance(data.Sound, owner);
    instance.SetPriority(priority);
    instance.SetVolume(data.Volume);
    return instance;
}

engine::SoundInstance SoundFacade::CreateInstanceAttached(const PlayerSoundData& data, engine::Node& target,
                                                          std::int32_t priority, engine::Lifetime& owner) {
    engine::SoundInstance instance = CreateInstance(data, priority, owner);
    // Gives the sound a place at once, before the source is first asked for one.
    instance.SetPosition(target.Position());
    instance.SetPositionSource(Following(target));
    return instance;
}

engine::SoundInstance SoundFacade::CreateAndPlay(const PlayerSoundData& data, engine::Lifetime& owner) {
    if (data.Sound.empty()) {
        // Logs the whole record as JSON, since the empty path alone would not tell which record is
        // at fault.
        ReportNullEvent(engine::WriteJsonText(data));
        return {};
    }
    engine::SoundSystem* system = System();
    if (!system) return {};
    // Made directly and not through CreateInstance, so no priority is set here.
    engine::SoundInstance instance = system->CreateInstance(data.Sound, owner);
    instance.Start();
    instance.SetVolume(data.Volume);
    return instance;
}

bool SoundFacade::IsBankLoaded(std::string_view bank) {
    const engine::SoundSystem* system = System();
    // A missing system counts as not loaded, so a caller that polls keeps waiting.
    return system && system->IsBankLoaded(bank);
}

}  // namespace common
