// Test sounds made in code (sine tones as WAV or Ogg Vorbis files), a loopback sound system over a scratch folder,
// and measures of what it renders.
#pragma once

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/ScratchFolder.h"
#include "engine/audio/PcmSamples.h"
#include "engine/audio/SoundSystem.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace engine::testing {

constexpr int MixRate = 48000;
constexpr int FramesPerUpdate = 800;  // 1/60 s at 48 kHz.
constexpr float UpdateSeconds = 1.0f / 60;

/// `seconds` of a sine at `hz`; pick them so that whole cycles fit, and the tone loops seamlessly.
inline PcmSamples Sine(float hz, float seconds, float amplitude = 0.5f, int channels = 1, int rate = MixRate) {
    PcmSamples samples;
    samples.Channels = channels;
    samples.Rate = rate;
    const auto frames = static_cast<std::size_t>(std::lround(seconds * rate));
    samples.Data.resize(frames * channels);
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples.Data[i * channels + c] =
                amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    return samples;
}

/// Encodes with libvorbisenc at a middling quality.
inline void WriteOgg(const std::filesystem::path& file, const PcmSamples& samples) {
    vorbis_info info;
    vorbis_info_init(&info);
    ASSERT_EQ(vorbis_encode_init_vbr(&info, samples.Channels, samples.Rate, 0.5f), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    ogg_page page;
    const auto writePage = [&] {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    while (ogg_stream_flush(&stream, &page)) writePage();
    const auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) writePage();
            }
        }
    };
    const std::size_t frames = samples.Frames();
    for (std::size_t at = 0; at < frames; at += 1024) {
        const std::size_t count = std::min<std::size_t>(1024, frames - at);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i)
            for (int c = 0; c < samples.Channels; ++c) buffer[c][i] = samples.Data[(at + i) * samples.Channels + c];
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page)) writePage();
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
}

/// One channel of an interleaved stereo mix, frames [from, to).
inline std::vector<float> Channel(std::span<const float> mix, int channel, std::size_t from, std::size_t to) {
    std::vector<float> out;
    for (std::size_t frame = from; frame < to && frame * 2 + 1 < mix.size(); ++frame)
        out.push_back(mix[frame * 2 + channel]);
    return out;
}

inline float Rms(std::span<const float> signal) {
    double sum = 0;
    for (const float value : signal) sum += static_cast<double>(value) * value;
    return signal.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / signal.size()));
}

/// From the rising zero crossings, placed between samples: good for one clean tone.
inline float Frequency(std::span<const float> signal, int rate = MixRate) {
    double first = -1, last = -1;
    int rising = 0;
    for (std::size_t i = 1; i < signal.size(); ++i) {
        if (!(signal[i - 1] < 0 && signal[i] >= 0)) continue;
        const double at = static_cast<double>(i - 1) + signal[i - 1] / (signal[i - 1] - signal[i]);
        if (first < 0) first = at;
        last = at;
        ++rising;
    }
    return rising < 2 ? 0.0f : static_cast<float>((rising - 1) * rate / (last - first));
}

/// The amplitude of the component at `hz` (Goertzel), to tell tones apart in a mix.
inline float ToneAmplitude(std::span<const float> signal, float hz, int rate = MixRate) {
    const double w = 2 * std::numbers::pi * hz / rate;
    const double coefficient = 2 * std::cos(w);
    double previous = 0, older = 0;
    for (const float value : signal) {
        const double current = value + coefficient * previous - older;
        older = previous;
        previous = current;
    }
    const double power = previous * previous + older * older - coefficient * previous * older;
    return signal.empty() ? 0.0f : static_cast<float>(2 * std::sqrt(std::max(0.0, power)) / signal.size());
}

/// The largest step between neighbouring samples: a click shows as a jump far above the tone's own slope.
inline float LargestStep(std::span<const float> signal) {
    float largest = 0;
    for (std::size_t i = 1; i < signal.size(); ++i) largest = std::max(largest, std::abs(signal[i] - signal[i - 1]));
    return largest;
}

/// Collects the log's errors and keeps them off standard error.
class ErrorLog final {
public:
    ErrorLog() {
        Log::SetEchoToStandardError(false);
        _id = Log::AddListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) Lines.emplace_back(line);
        });
    }
    ~ErrorLog() {
        Log::RemoveListener(_id);
        Log::SetEchoToStandardError(true);
    }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    /// The lines that contain every one of `parts`.
    int Count(std::initializer_list<std::string_view> parts) const {
        int count = 0;
        for (const std::string& line : Lines) {
            bool all = true;
            for (const std::string_view part : parts) all = all && line.find(part) != std::string::npos;
            count += all;
        }
        return count;
    }

    std::vector<std::string> Lines;

private:
    int _id = 0;
};

/// A loopback sound system over the bank "Test" in a scratch folder, driven like a game: an update, then a frame
/// of mix, again and again.
class SoundFixture : public ::testing::Test {
protected:
    std::filesystem::path Sounds() const { return _scratch.Path() / "sounds"; }
    void WriteSample(const std::string& name, const PcmSamples& samples) const {
        std::filesystem::create_directories(Sounds());
        WavFile::Write(Sounds() / name, samples);
    }
    void WriteBank(std::string_view json, const std::string& name = "Test") const {
        _scratch.Write(std::filesystem::path("sounds") / (name + ".bank.json"), json);
    }
    void Open(SoundOutput output = SoundOutput::Loopback, int maxVoices = 32) {
        SoundSystemOptions options;
        options.Folder = Sounds();
        options.Output = output;
        options.MaxVoices = maxVoices;
        _sound = std::make_unique<SoundSystem>(options);
        ASSERT_EQ(_sound->Output(), output);
    }
    /// Updates and mixes for `updates` frames; returns the mix.
    std::vector<float> Run(int updates) {
        std::vector<float> mix;
        mix.reserve(static_cast<std::size_t>(updates) * FramesPerUpdate * 2);
        std::vector<float> frame(FramesPerUpdate * 2);
        for (int i = 0; i < updates; ++i) {
            _sound->Update(UpdateSeconds, Listener, glm::vec3(0, 0, 1));
            _sound->Render(frame);
            mix.insert(mix.end(), frame.begin(), frame.end());
        }
        return mix;
    }
    /// The left channel of the mix after the first few updates, once starts and ramps have settled.
    static std::vector<float> Settled(const std::vector<float>& mix, int skipUpdates = 4) {
        return Channel(mix, 0, static_cast<std::size_t>(skipUpdates) * FramesPerUpdate, mix.size() / 2);
    }

    ScratchFolder _scratch;
    ErrorLog _errors;
    Lifetime _owner;
    std::unique_ptr<SoundSystem> _sound;
    glm::vec3 Listener{0};
};

}  // namespace engine::testing
