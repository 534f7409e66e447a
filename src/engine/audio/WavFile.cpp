/*
 * Converts between RIFF WAVE bytes and interleaved float samples. Read loads the whole file, walks
 * its chunks to find the format and the data, checks them, and only then decodes, so the two
 * chunks may come in either order. Write builds the complete file in memory and stores it in one
 * go. Both go through byte helpers that fix little-endian order whatever the host's.
 */
#include "engine/audio/WavFile.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;
// 256 MiB, or 268435456 bytes.
constexpr std::uintmax_t MaxFileBytes = 256u << 20;

// Built from single bytes, so `at` needs no alignment; four bytes must be readable there.
std::uint32_t ReadU32(const unsigned char* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}
std::uint16_t ReadU16(const unsigned char* at) {
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

void PutU32(std::vector<unsigned char>& out, std::uint32_t value) {
    // Lowest byte first: 48000 (0xBB80) goes out as 80 BB 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}
void PutU16(std::vector<unsigned char>& out, std::uint16_t value) {
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}
void PutTag(std::vector<unsigned char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// Expects a format and bit depth that Read has accepted, with bits / 8 bytes readable at `at`.
// Integers are divided by the size of their negative extreme, so they land in -1 up to just below
// 1; floats pass through unclamped.
float DecodeSample(const unsigned char* at, std::uint16_t format, int bits) {
    if (format == FormatFloat) {
        float value;
        const std::uint32_t raw = ReadU32(at);
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
    switch (bits) {
        case 8:
            // 8-bit WAVE samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives
            // 0.9921875.
            return (static_cast<float>(at[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<std::int16_t>(ReadU16(at))) / 32768.0f;
        case 24: {
            // The three bytes go into the top of the word so that shifting back down by 8 copies
            // the sign: FF FF FF becomes 0xFFFFFF00, which is -256, and then -1.
            const std::int32_t value = static_cast<std::int32_t>(static_cast<std::uint32_t>(at[0]) << 8 |
                                                                 static_cast<std::uint32_t>(at[1]) << 16 |
                                                                 static_cast<std::uint32_t>(at[2]) << 24) >>
                                       8;
            return static_cast<float>(value) / 8388608.0f;
        }
        default:
            return static_cast<float>(static_cast<std::int32_t>(ReadU32(at))) / 2147483648.0f;
    }
}

}  // namespace

PcmSamples WavFile::Read(const std::filesystem::path& file, const std::string& source) {
    const std::string name = source.empty() ? file.string() : source;
    std::error_code error;
    // The error_code overload keeps a missing file from throwing a filesystem_error, so callers
    // see a ContentError. The size is checked before any bytes are loaded.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw ContentError(name, "", "cannot read the file: " + error.message());
    if (size > MaxFileBytes) throw ContentError(name, "", fmt::format("larger than {} bytes", MaxFileBytes));
    std::ifstream stream(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw ContentError(name, "", "not a RIFF WAVE file");

    std::uint16_t format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    const unsigned char* data = nullptr;
    std::size_t dataBytes = 0;
    // Each chunk is a four-byte tag, a four-byte size and a body. Unknown tags are stepped over,
    // and of repeated chunks the last one counts.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + at;
        const std::size_t chunkBytes = ReadU32(chunk + 4);
        // The declared size may run past the end of the file, so reads are bounded by what is
        // there. The subtraction cannot wrap, because the loop condition guarantees the 8 header
        // bytes.
        const std::size_t available = std::min(chunkBytes, bytes.size() - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
            format = ReadU16(chunk + 8);
            channels = ReadU16(chunk + 10);
            rate = static_cast<int>(ReadU32(chunk + 12));
            bits = ReadU16(chunk + 22);
            // The extensible format keeps the actual format code in the first two bytes of its
            // sub-format field, 24 bytes into the body, hence the 26 bytes required.
            if (format == FormatExtensible && available >= 26) format = ReadU16(chunk + 32);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataBytes = available;  // A truncated file keeps what it has.
        }
        // Bodies are padded to an even length and the size leaves the pad out: a 5-byte body
        // advances by 8 + 5 + 1 = 14.
        at += 8 + chunkBytes + (chunkBytes & 1);
    }
    // Zero channels stands for a missing format chunk, and also stops a declared zero from
    // reaching the division below.
    if (channels == 0) throw ContentError(name, "", "no format chunk");
    if (!data) throw ContentError(name, "", "no data chunk");
    const bool integer = format == FormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!integer && !(format == FormatFloat && bits == 32))
        throw ContentError(name, "", fmt::format("unsupported sample format {} of {} bits", format, bits));
    if (channels > 2) throw ContentError(name, "", fmt::format("expected 1 or 2 channels, got {}", channels));
    // A declared rate too large for int has turned negative by now and fails the lower bound.
    if (rate < 1000 || rate > 192000) throw ContentError(name, "", fmt::format("unsupported rate {}", rate));

    PcmSamples samples;
    samples.Channels = channels;
    samples.Rate = rate;
    const std::size_t stride = static_cast<std::size_t>(bits / 8);
    // Rounds down to whole frames: 10 bytes of 16-bit stereo are 5 samples, 2 frames, so 4 samples
    // are kept.
    const std::size_t count = dataBytes / stride / channels * channels;
    samples.Data.resize(count);
    for (std::size_t i = 0; i < count; ++i) samples.Data[i] = DecodeSample(data + i * stride, format, bits);
    return samples;
}

bool WavFile::Write(const std::filesystem::path& file, std::span<const float> interleaved, int channels, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * sizeof(float));
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The size that follows RIFF leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk
    // and 8 for the data header make 36.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, FormatFloat);
    PutU16(out, static_cast<std::uint16_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second: 48000 Hz in stereo gives 384000.
    PutU32(out, static_cast<std::uint32_t>(rate * channels * 4));
    PutU16(out, static_cast<std::uint16_t>(channels * 4));
    PutU16(out, 32);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (const float value : interleaved) {
        std::uint32_t raw;
        std::memcpy(&raw, &value, sizeof raw);
        PutU32(out, raw);
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!stream) {
        Log::Error("{}: cannot write the recording", file.string());
        return false;
    }
    return true;
}

}  // namespace engine
