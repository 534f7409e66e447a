// Reading and writing RIFF WAVE files: the mixer's recordings, and plain samples beside the Ogg Vorbis ones.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "engine/audio/PcmSamples.h"

namespace engine {

class WavFile final {
public:
    /// Reads 8-, 16-, 24- or 32-bit integer or 32-bit float PCM with one or two channels. Throws ContentError
    /// naming `source` (or the file, when empty) and what is wrong.
    static PcmSamples Read(const std::filesystem::path& file, const std::string& source = {});
    /// Writes 32-bit float PCM. False, with an error in the log naming the file, when it cannot be written.
    static bool Write(const std::filesystem::path& file, std::span<const float> interleaved, int channels, int rate);
    static bool Write(const std::filesystem::path& file, const PcmSamples& samples) {
        return Write(file, samples.Data, samples.Channels, samples.Rate);
    }
};

}  // namespace engine
