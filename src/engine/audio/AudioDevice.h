// The OpenAL side of the sound system: a device and its context, a fixed pool of voices, and buffers of samples.
#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/PcmSamples.h"

namespace engine {

/// Voices are OpenAL sources addressed by their place in the pool, 0 to VoiceCount() - 1. Positions are in the
/// game's left-handed space and turned into OpenAL's right-handed one here. No distance model: the sound system
/// computes attenuation itself, so OpenAL only pans. Main thread only; OpenAL mixes on its own thread (a loopback
/// device mixes only inside Render).
class AudioDevice final {
public:
    /// The system's default output, or null when there is none.
    static std::unique_ptr<AudioDevice> OpenDefault(int voices);
    /// A device that plays nowhere and renders stereo float frames at `rate` on request; null when OpenAL lacks it.
    static std::unique_ptr<AudioDevice> OpenLoopback(int rate, int voices);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool IsLoopback() const { return _loopback; }
    int Rate() const { return _rate; }
    int VoiceCount() const { return static_cast<int>(_sources.size()); }
    const std::string& Name() const { return _name; }

    /// Makes this device's context the current one; every call below expects it.
    void Bind();

    /// 0 when OpenAL refuses the data.
    std::uint32_t CreateBuffer(const PcmSamples& samples);
    void DeleteBuffer(std::uint32_t buffer);

    void SetListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up);

    /// Starts `voice` from `offsetSeconds` into the buffer. A spatial voice is placed by SetVoice; another is heard
    /// centred on the listener.
    void Play(int voice, std::uint32_t buffer, bool loop, bool spatial, float offsetSeconds, float gain, float pitch,
              const glm::vec3& position);
    /// Gain changes are ramped by OpenAL over its next mix, so a step does not click.
    void SetVoice(int voice, float gain, float pitch, const glm::vec3& position);
    void StopVoice(int voice);
    /// True once a voice that does not loop has played to its end (or was never started).
    bool VoiceFinished(int voice) const;
    float VoiceOffsetSeconds(int voice) const;

    /// Mixes `interleaved.size() / 2` stereo frames into `interleaved`. A loopback device only.
    void Render(std::span<float> interleaved);

private:
    AudioDevice() = default;
    static std::unique_ptr<AudioDevice> Finish(std::unique_ptr<AudioDevice> device, const int* attributes, int voices);

    struct Handles;
    std::unique_ptr<Handles> _handles;
    std::vector<std::uint32_t> _sources;
    std::vector<bool> _spatial;  // Per voice, as last played.
    std::string _name;
    int _rate = 0;
    bool _loopback = false;
};

}  // namespace engine
