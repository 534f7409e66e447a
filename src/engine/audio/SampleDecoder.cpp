/*
 * Picks a decoder by file extension and returns the whole sound as interleaved floats. WAV files
 * go to WavFile, while Ogg Vorbis is read here block by block until the stream ends. Each refusal
 * made here is a ContentError carrying the source name, and the open Vorbis stream is cleared on
 * those paths too, because a local object owns it.
 */
#include "engine/audio/SampleDecoder.h"

#include <vorbis/vorbisfile.h>

#include <fmt/format.h>

#include <cctype>

#include "engine/audio/WavFile.h"
#include "engine/core/ContentError.h"

namespace engine {

namespace {

// Longer sounds belong in a stream, which the game does not need.
constexpr double MaxSeconds = 600;

// Lets "Hit.OGG" match ".ogg". The cast to unsigned char is needed as tolower is undefined for
// negative values, which a plain char may hold.
std::string LowerExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

// vorbisfile's state, cleared when it was opened.
struct VorbisStream {
    // Owns a file and decoder memory, so copying is deleted: two copies would both clear the same
    // state.
    OggVorbis_File File{};
    bool Opened = false;
    VorbisStream() = default;
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream() {
        if (Opened) ov_clear(&File);
    }
};

}  // namespace

PcmSamples SampleDecoder::Decode(const std::filesystem::path& file, const std::string& source) {
    const std::string name = source.empty() ? file.string() : source;
    std::error_code error;
    // The overload with an error code does not throw, so a missing file, a folder and an
    // unreadable path all end in the same ContentError.
    if (!std::filesystem::is_regular_file(file, error)) throw ContentError(name, "", "no such sound file");
    const std::string extension = LowerExtension(file);
    if (extension == ".ogg") return DecodeVorbis(file, name);
    if (extension == ".wav") return WavFile::Read(file, name);
    throw ContentError(name, "", "expected an .ogg or .wav sound file");
}

PcmSamples SampleDecoder::DecodeVorbis(const std::filesystem::path& file, const std::string& source) {
    VorbisStream stream;
    OggVorbis_File* vorbis = &stream.File;
    const int opened = ov_fopen(file.string().c_str(), vorbis);
    stream.Opened = opened == 0;  // A failed open leaves nothing to clear.
    if (opened != 0)
        throw ContentError(
            source, "",
            opened == OV_ENOTVORBIS ? "not an Ogg Vorbis file" : fmt::format("cannot open as Ogg Vorbis ({})", opened));
    const vorbis_info* info = ov_info(vorbis, -1);
    if (!info || info->channels < 1 || info->channels > 2)
        throw ContentError(source, "", fmt::format("expected 1 or 2 channels, got {}", info ? info->channels : 0));

    PcmSamples samples;
    samples.Channels = info->channels;
    samples.Rate = static_cast<int>(info->rate);
    const ogg_int64_t total = ov_pcm_total(vorbis, -1);
    // Only saves reallocations. The total is negative when vorbisfile cannot tell it, and the loop
    // below does not rely on it.
    if (total > 0) samples.Data.reserve(static_cast<std::size_t>(total) * samples.Channels);
    int section = 0;
    for (;;) {
        float** channels = nullptr;
        // Returns up to 4096 frames as one array per channel, owned by vorbisfile and replaced by
        // the next call, so they are copied out at once. 0 means the end.
        const long frames = ov_read_float(vorbis, &channels, 4096, &section);
        if (frames == 0) break;
        // OV_HOLE is negative as well, so it has to be tested before the general error check.
        if (frames == OV_HOLE) continue;  // A gap in the stream; vorbisfile goes on after it.
        if (frames < 0) throw ContentError(source, "", fmt::format("damaged Ogg Vorbis data ({})", frames));
        // An Ogg file may chain several streams with different layouts; a change from stereo to
        // mono would garble the interleaving.
        const vorbis_info* current = ov_info(vorbis, section);
        if (!current || current->channels != samples.Channels)
            throw ContentError(source, "", "the channel count changes inside the file");
        for (long frame = 0; frame < frames; ++frame)
            for (int channel = 0; channel < samples.Channels; ++channel)
                samples.Data.push_back(channels[channel][frame]);
        // Checked after every block, so decoding of an overlong file stops at most one block past
        // the limit.
        if (samples.Seconds() > MaxSeconds)
            throw ContentError(source, "", fmt::format("longer than {} seconds", MaxSeconds));
    }
    if (samples.Data.empty()) throw ContentError(source, "", "holds no sound");
    return samples;
}

}  // namespace engine
