/*
 * Opens an OpenAL device, either the default output or a loopback one that renders on request, and
 * drives a fixed pool of its sources as voices. Both ways of opening fill in the handles and pass
 * the half-built device to Finish, which makes the context and the sources and gives the device up
 * if either is missing. The calls on voices, buffers and the listener act on whichever context is
 * current, so Bind has to come first; only Finish, the destructor and Render bind for themselves.
 * Play records whether a voice is spatial, and SetVoice reads that record to decide whether a
 * position applies.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

// The OpenAL objects, released by the device's destructor.
struct AudioDevice::Handles {
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
    // Set only for a loopback device, as the function comes from an extension; Render tests
    // _loopback before it calls through this.
    LPALCRENDERSAMPLESSOFT RenderSamples = nullptr;
};

namespace {

// OpenAL is right-handed with -z ahead; the game is left-handed with +z ahead.
void ToOpenAl(const glm::vec3& v, float out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    // Mirroring z alone switches handedness: a point 5 ahead of the origin, (0, 0, 5), becomes (0,
    // 0, -5), which OpenAL also takes as ahead.
    out[2] = -v.z;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault(int voices) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    auto opened = std::unique_ptr<AudioDevice>(new AudioDevice());
    opened->_handles = std::make_unique<Handles>();
    opened->_handles->Device = device;
    const char* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    opened->_name = name ? name : "";
    // A zero-terminated list of key and value pairs. The source count is a request, so Finish
    // counts what it really gets.
    const int attributes[] = {ALC_MONO_SOURCES, voices, 0};
    return Finish(std::move(opened), attributes, voices);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int rate, int voices) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    const auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    // Both entry points are looked up before a device is opened, so this early return has nothing
    // to close.
    if (!open || !render) return nullptr;
    ALCdevice* device = open(nullptr);
    if (!device) return nullptr;
    auto opened = std::unique_ptr<AudioDevice>(new AudioDevice());
    opened->_handles = std::make_unique<Handles>();
    opened->_handles->Device = device;
    opened->_handles->RenderSamples = render;
    opened->_loopback = true;
    opened->_name = "loopback";
    const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                              ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,
                              ALC_FREQUENCY,
                              rate,
                              ALC_HRTF_SOFT,
                              ALC_FALSE,
                              ALC_MONO_SOURCES,
                              voices,
                              0};
    return Finish(std::move(opened), attributes, voices);
}

std::unique_ptr<AudioDevice> AudioDevice::Finish(std::unique_ptr<AudioDevice> device, const int* attributes,
                                                 int voices) {
    // Owns `device` from here on: a return of null destroys it, and the destructor then frees
    // whatever had been opened.
    Handles& handles = *device->_handles;
    handles.Context = alcCreateContext(handles.Device, attributes);
    if (!handles.Context) {
        Log::Error("sound: OpenAL refused a context on \"{}\"", device->_name);
        return nullptr;
    }
    device->Bind();
    // The rate is read back because the device may mix at another one than was asked for.
    ALCint rate = 0;
    alcGetIntegerv(handles.Device, ALC_FREQUENCY, 1, &rate);
    device->_rate = rate;
    // Turns off OpenAL's own attenuation and Doppler shift, so that gain and pitch come from the
    // caller alone.
    alDistanceModel(AL_NONE);
    alDopplerFactor(0);
    // Clears any earlier error; otherwise the first check in the loop would blame it on
    // alGenSources and leave the pool empty.
    alGetError();
    for (int i = 0; i < voices; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // Running out of sources is no failure in itself: with 64 asked for and 40 given, the pool
        // simply holds 40. Only an empty pool refuses the device.
        if (alGetError() != AL_NO_ERROR) break;
        // OpenAL caps a source's gain at 1 by default, which would flatten louder sounds.
        // SoundCore clamps its gains to the same 4.
        alSourcef(source, AL_MAX_GAIN, 4.0f);
        device->_sources.push_back(source);
    }
    device->_spatial.assign(device->_sources.size(), false);
    if (device->_sources.empty()) {
        Log::Error("sound: OpenAL gave no voices on \"{}\"", device->_name);
        return nullptr;
    }
    return device;
}

// Goes from the inside out: sources need their context, a context should not be current when
// destroyed, and a device does not close while it still has one. Buffers are not tracked here, so
// whoever created them deletes them first.
AudioDevice::~AudioDevice() {
    if (!_handles) return;
    if (_handles->Context) {
        Bind();
        for (const std::uint32_t source : _sources) alSourceStop(source);
        if (!_sources.empty()) alDeleteSources(static_cast<ALsizei>(_sources.size()), _sources.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_handles->Context);
    }
    if (_handles->Device) alcCloseDevice(_handles->Device);
}

void AudioDevice::Bind() {
    if (alcGetCurrentContext() != _handles->Context) alcMakeContextCurrent(_handles->Context);
}

// Converts to 16-bit before uploading. Values are clamped first, as a 1.5 would overflow the
// integer; 1 becomes 32767, -1 becomes -32767 and 0.5 is cut to 16383. Empty data or more than two
// channels give 0, the same answer as a refusal by OpenAL.
std::uint32_t AudioDevice::CreateBuffer(const PcmSamples& samples) {
    if (samples.Data.empty() || samples.Channels < 1 || samples.Channels > 2) return 0;
    std::vector<std::int16_t> pcm(samples.Data.size());
    std::transform(samples.Data.begin(), samples.Data.end(), pcm.begin(),
                   [](float value) { return static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * 32767.0f); });
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffer, samples.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), samples.Rate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

void AudioDevice::DeleteBuffer(std::uint32_t buffer) {
    if (buffer != 0) alDeleteBuffers(1, &buffer);
}

void AudioDevice::SetListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up) {
    float at[3];
    ToOpenAl(position, at);
    alListenerfv(AL_POSITION, at);
    // OpenAL wants both vectors in one array of six floats, forward first and then up.
    float orientation[6];
    ToOpenAl(forward, orientation);
    ToOpenAl(up, orientation + 3);
    alListenerfv(AL_ORIENTATION, orientation);
}

void AudioDevice::Play(int voice, std::uint32_t buffer, bool loop, bool spatial, float offsetSeconds, float gain,
                       float pitch, const glm::vec3& position) {
    const ALuint source = _sources[static_cast<std::size_t>(voice)];
    // OpenAL does not let the buffer of a playing source be changed, so the voice is stopped
    // before it is reused.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcei(source, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
    // Must be stored before SetVoice runs below, which would otherwise go by the voice's previous
    // sound.
    _spatial[static_cast<std::size_t>(voice)] = spatial;
    const float centre[3] = {0, 0, 0};
    // A source relative to the listener sits on it at the origin. The position is reset because
    // the voice may still hold that of an earlier spatial sound.
    if (!spatial) alSourcefv(source, AL_POSITION, centre);
    SetVoice(voice, gain, pitch, position);
    if (offsetSeconds > 0) alSourcef(source, AL_SEC_OFFSET, offsetSeconds);
    alSourcePlay(source);
}

void AudioDevice::SetVoice(int voice, float gain, float pitch, const glm::vec3& position) {
    const ALuint source = _sources[static_cast<std::size_t>(voice)];
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    if (_spatial[static_cast<std::size_t>(voice)]) {
        float at[3];
        ToOpenAl(position, at);
        alSourcefv(source, AL_POSITION, at);
    }
}

void AudioDevice::StopVoice(int voice) {
    const ALuint source = _sources[static_cast<std::size_t>(voice)];
    alSourceStop(source);
    // Detaches the buffer, since OpenAL refuses to delete one that a source still holds.
    alSourcei(source, AL_BUFFER, 0);
}

bool AudioDevice::VoiceFinished(int voice) const {
    // Preset to stopped, so that a query that fails reads as finished.
    ALint state = AL_STOPPED;
    alGetSourcei(_sources[static_cast<std::size_t>(voice)], AL_SOURCE_STATE, &state);
    return state == AL_STOPPED || state == AL_INITIAL;
}

float AudioDevice::VoiceOffsetSeconds(int voice) const {
    ALfloat offset = 0;
    alGetSourcef(_sources[static_cast<std::size_t>(voice)], AL_SEC_OFFSET, &offset);
    return offset;
}

void AudioDevice::Render(std::span<float> interleaved) {
    // One stereo frame takes two floats. A device that is not a loopback has no render function,
    // so the span is filled with silence instead.
    if (!_loopback || interleaved.size() < 2) {
        std::fill(interleaved.begin(), interleaved.end(), 0.0f);
        return;
    }
    Bind();
    _handles->RenderSamples(_handles->Device, interleaved.data(), static_cast<ALCsizei>(interleaved.size() / 2));
}

}  // namespace engine
