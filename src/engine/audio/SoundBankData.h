// The authored records of a sound bank file: volume groups and the events the game starts by path.
#pragma once

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// A volume fader, e.g. "vca:/Sounds", that scales every event routed to it.
struct VolumeGroupData {
    std::string Path;
    float Volume = 1;  ///< 0 to 1, until the game sets it.
};
BOOST_DESCRIBE_STRUCT(VolumeGroupData, (), (Path, Volume))

/// A value the game drives on a running instance (an engine's force, a fire's strength), read through two
/// piecewise-linear maps. Points are [value, multiplier] in ascending value; before the first point the first
/// multiplier holds, after the last the last one; no points multiply by 1.
struct SoundParameterData {
    std::string Name;
    float Min = 0;
    float Max = 1;
    float Default = 0;
    /// Parameter units per second at which a value set without `immediate` is approached; 0 jumps at once.
    float SeekSpeed = 0;
    std::vector<glm::vec2> Pitch;
    std::vector<glm::vec2> Gain;

    float PitchAt(float value) const { return Evaluate(Pitch, value); }
    float GainAt(float value) const { return Evaluate(Gain, value); }
    static float Evaluate(const std::vector<glm::vec2>& points, float value);
};
BOOST_DESCRIBE_STRUCT(SoundParameterData, (), (Name, Min, Max, Default, SeekSpeed, Pitch, Gain))

/// One event, e.g. "event:/UI/menu_click".
struct SoundEventData {
    static constexpr int MaxLayers = 8;

    std::string Path;
    /// Ogg Vorbis (.ogg) or PCM WAV (.wav) files, from the bank file's folder. Each start picks one at random,
    /// unless `Layered`, when all of them play together (at most MaxLayers).
    std::vector<std::string> Samples;
    bool Layered = false;
    bool Loop = false;
    float Volume = 1;  ///< A gain factor, 0 to 4.
    float Pitch = 1;   ///< A playback rate factor, 1/64 to 16.
    /// 0 is the most important, 256 the least. Decides which instances keep a voice when there are too many.
    int Priority = 128;
    /// Instances of this event that may play at once; 0 for no limit. A start beyond it stops the least important,
    /// oldest first (the new one itself when it is the least important).
    int MaxInstances = 0;
    /// The volume group path; empty for none. The group must be declared by this bank or one loaded before it.
    std::string Group;
    /// Placed in the world and heard from the listener, or (false) heard centred whatever the positions.
    bool Spatial = false;
    float MinDistance = 1;         ///< World units; full volume up to here.
    float MaxDistance = 40;        ///< World units; falls linearly to silence here.
    float FadeOutSeconds = 0.25f;  ///< Of a stop that allows a fade-out.
    std::vector<SoundParameterData> Parameters;
};
BOOST_DESCRIBE_STRUCT(SoundEventData, (),
                      (Path, Samples, Layered, Loop, Volume, Pitch, Priority, MaxInstances, Group, Spatial, MinDistance,
                       MaxDistance, FadeOutSeconds, Parameters))

/// A whole `<name>.bank.json` file.
struct SoundBankData {
    std::vector<VolumeGroupData> Groups;
    std::vector<SoundEventData> Events;

    /// Reads and checks the file; throws ContentError naming `source` (how errors name the file), the field and
    /// what was expected. Group references and sample files are checked by the sound system when it loads the bank.
    static SoundBankData Load(const std::filesystem::path& file, const std::string& source);
};
BOOST_DESCRIBE_STRUCT(SoundBankData, (), (Groups, Events))

}  // namespace engine
