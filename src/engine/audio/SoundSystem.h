// The game's sound: banks of authored events, instances of them, volume groups and the listener, mixed by OpenAL.
#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/SoundInstance.h"
#include "engine/audio/SoundTypes.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/World.h"

namespace engine {

/// Opens the output named in the options. With no audio device it runs silent: banks still load (their sample
/// files are not read) and report loaded, instances keep their state, a sound that does not loop ends at the
/// update after it started, and nothing waits on anything. Call Update once a frame; in steady state it
/// allocates nothing. Main thread only. The file format of banks is in docs/sounds.md.
class SoundSystem final : public WorldSystem {
public:
    explicit SoundSystem(SoundSystemOptions options);
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;
    /// Stops everything; handles left over become invalid.
    ~SoundSystem() override;

    /// What opened: Silent when the device asked for is not there.
    SoundOutput Output() const;

    /// Reads `<Folder>/<name>.bank.json` and decodes its samples, at once. False, with the error in the log naming
    /// the file and the field, when the bank cannot be read; a sample file that is missing or damaged is only an
    /// error in the log naming the file, and its event plays silence. Loading a loaded bank does nothing.
    bool LoadBank(std::string_view name);
    /// For callers that poll; always true when silent.
    bool IsBankLoaded(std::string_view name) const;
    BankState BankStatus(std::string_view name) const;
    int LoadedBankCount() const;
    bool HasEvent(std::string_view path) const;

    /// "vca:/Sounds" and the like, declared by the loaded banks.
    bool HasGroup(std::string_view path) const;
    /// Empty for an unknown group.
    std::optional<float> GroupVolume(std::string_view path) const;
    /// 0 to 1. False for an unknown group.
    bool SetGroupVolume(std::string_view path, float volume);

    /// An instance of the event at `path`, prepared but not started. It ends, stopped at once and released, when
    /// `owner` ends. An unknown path is an error in the log and gives the invalid handle.
    SoundInstance CreateInstance(std::string_view path, Lifetime& owner);
    /// Fire and forget, placed at `position`. A looping event is not for this: it would fade out at once. With an
    /// owner, the sound stops when the owner ends.
    void PlayOneShot(std::string_view path, const glm::vec3& position = glm::vec3(0), Lifetime* owner = nullptr);
    /// As PlayOneShot, following the source.
    void PlayOneShotAttached(std::string_view path, PositionSource source, Lifetime* owner = nullptr);

    /// Moves every sound with the world when its origin shifts (OriginShift), so that a sound placed at a point stays
    /// there; those that follow a source are moved again by it anyway. The listener's own node moves with the world.
    void ShiftPositions(const glm::vec3& offset);

    /// Once a frame, with the real seconds since the last one (parameters, fades and virtual sounds advance by
    /// them) and the listener in the game's world space.
    void Update(float seconds, const glm::vec3& listenerPosition, const glm::vec3& listenerForward,
                const glm::vec3& listenerUp = glm::vec3(0, 1, 0));

    /// Frames per second of the mix.
    int Rate() const;
    /// Mixes `interleaved.size() / 2` stereo frames of a loopback output; zeros for any other.
    void Render(std::span<float> interleaved);
    std::vector<float> Render(int frames);

    /// Voices in use by instances, not counting those ramping down.
    int ActiveVoices() const;
    /// Instances with a slot: held by a handle, or released and still playing.
    int LiveInstances() const;

private:
    std::shared_ptr<SoundCore> _core;
};

}  // namespace engine
