/*
 * Forwards each call on a handle to the SoundCore that holds the instance's state; the handle
 * itself keeps only a weak pointer and an id. A call first locks the pointer, which keeps the core
 * alive until the call returns, then passes the id on for the core to check. If the lock fails,
 * commands do nothing and queries return a neutral value.
 */
#include "engine/audio/SoundInstance.h"

#include "engine/audio/SoundCore.h"

namespace engine {

bool SoundInstance::Valid() const {
    const std::shared_ptr<SoundCore> core = _core.lock();
    return core && core->Valid(_id);
}

void SoundInstance::Start() {
    if (const auto core = _core.lock()) core->Start(_id);
}

void SoundInstance::Stop(StopMode mode) {
    if (const auto core = _core.lock()) core->Stop(_id, mode);
}

// Clears this handle only. Other copies keep their pointer and id, and depend on the core to turn
// the stale id away.
void SoundInstance::Release() {
    if (const auto core = _core.lock()) core->Release(_id);
    _core.reset();
    _id = {};
}

PlaybackState SoundInstance::State() const {
    const auto core = _core.lock();
    return core ? core->State(_id) : PlaybackState::Stopped;
}

bool SoundInstance::IsVirtual() const {
    const auto core = _core.lock();
    return core && core->IsVirtual(_id);
}

void SoundInstance::SetPaused(bool paused) {
    if (const auto core = _core.lock()) core->SetPaused(_id, paused);
}

bool SoundInstance::Paused() const {
    const auto core = _core.lock();
    return core && core->Paused(_id);
}

void SoundInstance::SetVolume(float volume) {
    if (const auto core = _core.lock()) core->SetVolume(_id, volume);
}

float SoundInstance::Volume() const {
    const auto core = _core.lock();
    return core ? core->Volume(_id) : 0.0f;
}

void SoundInstance::SetPriority(int priority) {
    if (const auto core = _core.lock()) core->SetPriority(_id, priority);
}

// 0 is also the most important priority, so only Valid() tells a dead handle from a top-ranked
// instance.
int SoundInstance::Priority() const {
    const auto core = _core.lock();
    return core ? core->Priority(_id) : 0;
}

// False can also mean that the core is gone, not just that the name is unknown.
bool SoundInstance::SetParameter(std::string_view name, float value, bool immediate) {
    const auto core = _core.lock();
    return core && core->SetParameter(_id, name, value, immediate);
}

std::optional<float> SoundInstance::Parameter(std::string_view name) const {
    const auto core = _core.lock();
    return core ? core->Parameter(_id, name) : std::nullopt;
}

void SoundInstance::SetPosition(const glm::vec3& position) {
    if (const auto core = _core.lock()) core->SetPosition(_id, position);
}

glm::vec3 SoundInstance::Position() const {
    const auto core = _core.lock();
    return core ? core->Position(_id) : glm::vec3(0);
}

void SoundInstance::SetPositionSource(PositionSource source) {
    if (const auto core = _core.lock()) core->SetPositionSource(_id, std::move(source));
}

// The view does not keep the core alive, as the lock ends on return.
std::string_view SoundInstance::EventPath() const {
    const auto core = _core.lock();
    return core ? core->EventPath(_id) : std::string_view();
}

}  // namespace engine
