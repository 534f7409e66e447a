/*
 * Forwards the public sound interface to one shared SoundCore, which holds all the state; the
 * instance handles made here are given the same core. What this layer adds is the sequence of core
 * calls behind the one-shot sounds, the answer to bank polls when silent, and the sizing of a
 * rendered buffer.
 */
#include "engine/audio/SoundSystem.h"

#include "engine/audio/SoundCore.h"

namespace engine {

SoundSystem::SoundSystem(SoundSystemOptions options) : _core(std::make_shared<SoundCore>(std::move(options))) {}

SoundSystem::~SoundSystem() = default;

SoundOutput SoundSystem::Output() const {
    return _core->Output();
}

bool SoundSystem::LoadBank(std::string_view name) {
    return _core->LoadBank(name);
}

bool SoundSystem::IsBankLoaded(std::string_view name) const {
    // When silent this is true even for a name that was never passed to LoadBank, so a caller
    // waiting on it cannot hang; BankStatus still gives the core's own answer.
    return _core->Output() == SoundOutput::Silent || _core->BankStatus(name) == BankState::Loaded;
}

BankState SoundSystem::BankStatus(std::string_view name) const {
    return _core->BankStatus(name);
}

int SoundSystem::LoadedBankCount() const {
    return _core->LoadedBankCount();
}

bool SoundSystem::HasEvent(std::string_view path) const {
    return _core->HasEvent(path);
}

bool SoundSystem::HasGroup(std::string_view path) const {
    return _core->HasGroup(path);
}

std::optional<float> SoundSystem::GroupVolume(std::string_view path) const {
    return _core->GroupVolume(path);
}

bool SoundSystem::SetGroupVolume(std::string_view path, float volume) {
    return _core->SetGroupVolume(path, volume);
}

SoundInstance SoundSystem::CreateInstance(std::string_view path, Lifetime& owner) {
    return SoundInstance(_core, _core->Create(path, &owner));
}

// The position is set before Start so that the sound does not begin somewhere else. Release comes
// last because no handle is returned: nobody else could give the instance up.
void SoundSystem::PlayOneShot(std::string_view path, const glm::vec3& position, Lifetime* owner) {
    const SoundInstanceId id = _core->Create(path, owner);
    _core->SetPosition(id, position);
    _core->Start(id);
    _core->Release(id);
}

void SoundSystem::PlayOneShotAttached(std::string_view path, PositionSource source, Lifetime* owner) {
    const SoundInstanceId id = _core->Create(path, owner);
    // An empty source is skipped, since calling an empty std::function throws; the sound then
    // starts without a position set here.
    if (source) {
        glm::vec3 position(0);
        // Asked once now, ahead of the first Update, so the sound starts in place.
        if (source(position)) _core->SetPosition(id, position);
        _core->SetPositionSource(id, std::move(source));
    }
    _core->Start(id);
    _core->Release(id);
}

void SoundSystem::ShiftPositions(const glm::vec3& offset) {
    _core->ShiftPositions(offset);
}

void SoundSystem::Update(float seconds, const glm::vec3& listenerPosition, const glm::vec3& listenerForward,
                         const glm::vec3& listenerUp) {
    _core->Update(seconds, listenerPosition, listenerForward, listenerUp);
}

int SoundSystem::Rate() const {
    return _core->Rate();
}

void SoundSystem::Render(std::span<float> interleaved) {
    _core->Render(interleaved);
}

std::vector<float> SoundSystem::Render(int frames) {
    // Two floats per stereo frame: 480 frames make 960 floats. A negative count gives an empty
    // mix.
    std::vector<float> mix(static_cast<std::size_t>(std::max(0, frames)) * 2);
    _core->Render(mix);
    return mix;
}

int SoundSystem::ActiveVoices() const {
    return _core->ActiveVoices();
}

int SoundSystem::LiveInstances() const {
    return _core->LiveInstances();
}

}  // namespace engine
