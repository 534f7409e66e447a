// The sound system's working state — banks, groups, instance slots and voices — shared with the instance handles,
// so that a handle outliving the system finds nothing and does nothing.
#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundBankData.h"
#include "engine/audio/SoundTypes.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"

namespace engine {

/// Used through SoundSystem and SoundInstance, which say what each call does. Every call with a stale or unknown
/// id does nothing and returns a neutral value. Main thread only.
class SoundCore final {
public:
    explicit SoundCore(SoundSystemOptions options);
    SoundCore(const SoundCore&) = delete;
    SoundCore& operator=(const SoundCore&) = delete;
    ~SoundCore();

    SoundOutput Output() const;

    bool LoadBank(std::string_view name);
    BankState BankStatus(std::string_view name) const;
    int LoadedBankCount() const;
    bool HasEvent(std::string_view path) const { return _events.find(path) != _events.end(); }

    bool HasGroup(std::string_view path) const { return FindGroup(path) >= 0; }
    std::optional<float> GroupVolume(std::string_view path) const;
    bool SetGroupVolume(std::string_view path, float volume);

    SoundInstanceId Create(std::string_view path, Lifetime* owner);
    bool Valid(SoundInstanceId id) const { return Find(id) != nullptr; }
    void Start(SoundInstanceId id);
    void Stop(SoundInstanceId id, StopMode mode);
    void Release(SoundInstanceId id);
    PlaybackState State(SoundInstanceId id) const;
    bool IsVirtual(SoundInstanceId id) const;
    void SetPaused(SoundInstanceId id, bool paused);
    bool Paused(SoundInstanceId id) const;
    void SetVolume(SoundInstanceId id, float volume);
    float Volume(SoundInstanceId id) const;
    void SetPriority(SoundInstanceId id, int priority);
    int Priority(SoundInstanceId id) const;
    bool SetParameter(SoundInstanceId id, std::string_view name, float value, bool immediate);
    std::optional<float> Parameter(SoundInstanceId id, std::string_view name) const;
    void SetPosition(SoundInstanceId id, const glm::vec3& position);
    glm::vec3 Position(SoundInstanceId id) const;
    void SetPositionSource(SoundInstanceId id, PositionSource source);
    /// Adds `offset` to the position of every instance (see SoundSystem::ShiftPositions).
    void ShiftPositions(const glm::vec3& offset);
    std::string_view EventPath(SoundInstanceId id) const;

    void Update(float seconds, const glm::vec3& listenerPosition, const glm::vec3& listenerForward,
                const glm::vec3& listenerUp);
    void Render(std::span<float> interleaved);
    int Rate() const { return _device ? _device->Rate() : _options.LoopbackRate; }
    int ActiveVoices() const;
    int LiveInstances() const { return _live; }

private:
    struct SampleRef {
        std::uint32_t Buffer = 0;  // 0 for a file that failed: it plays silence.
        float Seconds = 0;
    };
    struct LoadedEvent {
        SoundEventData Data;
        int Group = -1;
        std::vector<SampleRef> Samples;
    };
    struct Bank {
        BankState State = BankState::NotLoaded;
        std::vector<LoadedEvent> Events;  // Never resized once loaded: instances point into it.
    };
    struct Group {
        std::string Path;
        float Volume = 1;
    };
    struct ParameterState {
        float Current = 0;
        float Target = 0;
    };
    struct OwnerHook final : LifetimeHook {
        SoundCore* Core = nullptr;
        std::uint32_t Index = 0;
        void OwnerEnded() override;
    };
    struct Slot {
        std::uint32_t Generation = 1;
        bool Used = false;
        bool Released = false;  // The handle is gone; the sound plays out, then the slot frees.
        bool Paused = false;
        bool FreshStart = false;  // Started this update: plays from the top with no ramp in.
        const LoadedEvent* Event = nullptr;
        PlaybackState State = PlaybackState::Stopped;
        float Volume = 1;
        int Priority = 128;
        glm::vec3 Position{0};
        PositionSource Follow;
        std::vector<ParameterState> Parameters;  // In the event's order.
        int Sample = 0;                          // The sample chosen for this start, when not layered.
        double PlaySeconds = 0;                  // Into the sample, in its own time; not wrapped for loops.
        float Fade = 1;                          // Falls from 1 to 0 while Stopping.
        std::uint64_t Serial = 0;                // Start order: newer starts are larger.
        float Gain = 0;                          // As heard this update, attenuation included.
        float Pitch = 1;
        std::array<int, SoundEventData::MaxLayers> Voices{};
        int VoiceCount = 0;
        OwnerHook Hook;
    };
    struct Voice {
        int Slot = -1;  // Owner, or -1.
        int Layer = 0;
        bool Releasing = false;  // Ramping to silence before it is stopped and free again.
        float ReleaseSeconds = 0;
        int ReleaseUpdates = 0;
    };

    Slot* Find(SoundInstanceId id);
    const Slot* Find(SoundInstanceId id) const;
    int FindGroup(std::string_view path) const;
    void LoadEvents(Bank& bank, const std::filesystem::path& file, const std::string& source);
    SampleRef LoadSample(const std::filesystem::path& file, bool mono, bool fadeEdges);
    bool LimitInstances(std::uint32_t index);
    void EndNow(std::uint32_t index);
    void Free(std::uint32_t index);
    void ReleaseVoices(Slot& slot);
    void AdvanceSlot(std::uint32_t index, float seconds);
    void Mix(Slot& slot) const;
    int LayersToVoice(const Slot& slot) const;
    void AssignVoices(std::uint32_t index);
    void RunVoices(float seconds);
    float SampleSeconds(const Slot& slot) const;
    int VoiceBudget() const;

    SoundSystemOptions _options;
    std::unique_ptr<AudioDevice> _device;  // Null when silent.
    Random _random;
    std::map<std::string, Bank, std::less<>> _banks;
    std::map<std::string, const LoadedEvent*, std::less<>> _events;
    std::vector<Group> _groups;
    std::map<std::string, SampleRef, std::less<>> _samples;  // By file and treatment, each decoded once.
    std::deque<Slot> _slots;                                 // A deque, so that the hooks inside never move.
    std::vector<std::uint32_t> _freeSlots;
    std::vector<Voice> _voices;
    std::vector<std::uint32_t> _candidates;  // Scratch of Update, kept to spare allocations.
    std::vector<bool> _keep;
    glm::vec3 _listener{0};
    std::uint64_t _serial = 0;
    int _live = 0;
};

}  // namespace engine
