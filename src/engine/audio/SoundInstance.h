// A handle to one prepared or playing instance of a sound event, made by SoundSystem::CreateInstance.
#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/SoundTypes.h"

namespace engine {

class SoundCore;

/// A cheap value to copy. Every copy names the same instance; once it is released (by any copy), ended by its
/// owner, or the sound system is gone, every call on any copy does nothing and the queries read Stopped, 0 or
/// empty. The default handle is such an invalid one. Main thread only.
class SoundInstance final {
public:
    SoundInstance() = default;

    bool Valid() const;
    explicit operator bool() const { return Valid(); }

    /// Plays from the top, restarting a playing instance. Starting lasts until the next SoundSystem::Update. A start
    /// past the event's MaxInstances stops the least important, oldest instance of it, or does not start at all
    /// when this one is less important than all of them.
    void Start();
    void Stop(StopMode mode = StopMode::FadeOut);
    /// Gives the instance up and makes this handle invalid. A sound that does not loop plays on to its end; a loop
    /// fades out.
    void Release();
    PlaybackState State() const;
    /// Playing without a voice: too many more important sounds, too far away, or at no volume. It goes on in time
    /// and is heard again from where it has got to when a voice frees.
    bool IsVirtual() const;

    void SetPaused(bool paused);
    bool Paused() const;
    /// A gain factor, 0 to 4, on top of the event's own volume. Reads back what was set, whatever fades run.
    void SetVolume(float volume);
    float Volume() const;
    /// 0 is the most important, 256 the least; starts at the event's priority.
    void SetPriority(int priority);
    int Priority() const;

    /// Clamped to the parameter's range. The heard value moves towards it at the parameter's seek speed, or jumps
    /// when `immediate`. False for a name the event lacks.
    bool SetParameter(std::string_view name, float value, bool immediate = false);
    /// The value heard now; empty for a name the event lacks.
    std::optional<float> Parameter(std::string_view name) const;

    /// World units; only spatial events are placed by it.
    void SetPosition(const glm::vec3& position);
    glm::vec3 Position() const;
    /// Polled by every SoundSystem::Update; replaces the position set before. An empty function stops following.
    void SetPositionSource(PositionSource source);

    /// Empty for an invalid handle.
    std::string_view EventPath() const;

    friend bool operator==(const SoundInstance& a, const SoundInstance& b) {
        return a._id.Index == b._id.Index && a._id.Generation == b._id.Generation && !a._core.owner_before(b._core) &&
               !b._core.owner_before(a._core);
    }

private:
    friend class SoundSystem;
    SoundInstance(std::weak_ptr<SoundCore> core, SoundInstanceId id) : _core(std::move(core)), _id(id) {}

    std::weak_ptr<SoundCore> _core;
    SoundInstanceId _id;
};

}  // namespace engine
