// Turns a sound file into PCM frames: Ogg Vorbis through vorbisfile, or RIFF WAVE.
#pragma once

#include <filesystem>
#include <string>

#include "engine/audio/PcmSamples.h"

namespace engine {

class SampleDecoder final {
public:
    /// By extension, .ogg or .wav, with one or two channels. Throws ContentError naming `source` (or the file, when
    /// empty) for a file that is missing, of another kind, or damaged.
    static PcmSamples Decode(const std::filesystem::path& file, const std::string& source = {});

private:
    static PcmSamples DecodeVorbis(const std::filesystem::path& file, const std::string& source);
};

}  // namespace engine
