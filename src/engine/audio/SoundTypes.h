// The small types shared by the sound system and its instance handles: states, stop modes, options.
#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>

namespace engine {

/// Where an instance is. Starting lasts from Start until the next SoundSystem::Update; Stopping is a fade-out.
enum class PlaybackState { Stopped, Starting, Playing, Stopping };

enum class StopMode {
    FadeOut,   ///< Over the event's FadeOutSeconds.
    Immediate  ///< Silent at once, with only a ramp of a few milliseconds so that it does not click.
};

enum class BankState { NotLoaded, Loaded, Failed };

enum class SoundOutput {
    Device,    ///< The system's default output; silent when there is none.
    Loopback,  ///< Mixed only on request, by SoundSystem::Render: for tests and recordings.
    Silent     ///< No OpenAL at all; instances keep their state and play nothing.
};

/// Called once a frame by SoundSystem::Update to move an instance with what it follows. It writes the position in
/// world units and returns true, or returns false once what it follows is gone, after which the instance stays at
/// its last position and the source is dropped.
using PositionSource = std::function<bool(glm::vec3& position)>;

struct SoundSystemOptions {
    /// Holds `<name>.bank.json` files; their sample paths are from the bank file's folder.
    std::filesystem::path Folder;
    SoundOutput Output = SoundOutput::Device;
    /// Voices mixed at once; instances beyond them play on virtually, silent, and take a voice back when one frees.
    int MaxVoices = 32;
    int LoopbackRate = 48000;  ///< Frames per second of a loopback device.
    std::uint64_t Seed = 1;    ///< Of the random choice among an event's samples.
};

/// An instance's slot and the generation it was made in; generation 0 is no instance.
struct SoundInstanceId {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;
};

}  // namespace engine
