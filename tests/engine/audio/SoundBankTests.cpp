/*
 * Checks how sound banks, sample files and parameter curves are read, from good input and from
 * broken input. Most bank tests write samples and a bank JSON into the scratch folder, call Open,
 * then LoadBank, and read back bank state, events, group volumes and the collected error lines.
 * The files have to exist before LoadBank, which also reports on the samples. The decoder and
 * curve tests need no sound system and call their functions directly.
 */
#include <gtest/gtest.h>

#include "engine/audio/SampleDecoder.h"
#include "engine/audio/SoundBankData.h"
#include "engine/audio/SoundTestSupport.h"
#include "engine/core/ContentError.h"

namespace {

using namespace engine;
using namespace engine::testing;

constexpr std::string_view GoodBank = R"({
  "Groups": [{"Path": "vca:/Sounds", "Volume": 0.8}, {"Path": "vca:/Music"}],
  "Events": [
    {"Path": "event:/UI/menu_click", "Samples": ["ui/click.ogg"], "Group": "vca:/Sounds"},
    {"Path": "event:/Car/engine", "Samples": ["tone.wav"], "Loop": true, "Spatial": true, "Group": "vca:/Sounds",
     "Parameters": [{"Name": "Force", "Pitch": [[0, 1], [1, 2]]}]}
  ]})";

class SoundBankTest : public SoundFixture {};

TEST_F(SoundBankTest, LoadsEventsAndGroupsByName) {
    WriteOgg(Sounds() / "ui/click.ogg", Sine(1000, 0.05f));
    WriteSample("tone.wav", Sine(480, 0.5f));
    WriteBank(GoodBank, "Master");
    Open();
    EXPECT_FALSE(_sound->IsBankLoaded("Master"));
    EXPECT_EQ(_sound->BankStatus("Master"), BankState::NotLoaded);

    ASSERT_TRUE(_sound->LoadBank("Master"));
    EXPECT_TRUE(_sound->IsBankLoaded("Master"));
    EXPECT_TRUE(_sound->LoadBank("Master"));  // Again: nothing new.
    EXPECT_EQ(_sound->LoadedBankCount(), 1);
    EXPECT_TRUE(_sound->HasEvent("event:/UI/menu_click"));
    EXPECT_TRUE(_sound->HasEvent("event:/Car/engine"));
    EXPECT_EQ(_sound->GroupVolume("vca:/Sounds"), 0.8f);
    EXPECT_EQ(_sound->GroupVolume("vca:/Music"), 1.0f);
    // An unknown group reads as nullopt rather than 0, which keeps it apart from a group turned
    // down to silence.
    EXPECT_EQ(_sound->GroupVolume("vca:/Voices"), std::nullopt);
    EXPECT_FALSE(_sound->SetGroupVolume("vca:/Voices", 0.5f));
    // front() runs only when the check fails: the gtest macro evaluates the streamed message in
    // its failure branch, so an empty list is never asked for its first line.
    EXPECT_TRUE(_errors.Lines.empty()) << _errors.Lines.front();
}

TEST_F(SoundBankTest, ABrokenBankIsAnErrorNamingTheFileAndField) {
    struct Case {
        const char* Json;
        const char* Field;
        const char* Problem;
    };
    // Field paths count from 0 and point at the offending entry. In the Gain case the points start
    // at 1 and then 0.5, so the second one, Gain[1], breaks the ascending order. With both
    // distances at 5, MaxDistance is refused because equal is not enough.
    const Case cases[] = {
        {R"({"Events": [{"Path": "event:/a", "Samples": ["a.wav"], "Group": "vca:/Nowhere"}]})", "Events[0].Group",
         "vca:/Nowhere"},
        {R"({"Events": [{"Path": "event:/a", "Samples": []}]})", "Events[0].Samples", "at least one"},
        {R"({"Events": [{"Path": "ui/a", "Samples": ["a.wav"]}]})", "Events[0].Path", "event:/"},
        {R"({"Events": [{"Path": "event:/a", "Samples": ["a.wav"]}, {"Path": "event:/a", "Samples": ["a.wav"]}]})",
         "Events[1].Path", "twice"},
        {R"({"Events": [{"Path": "event:/a", "Samples": ["a.wav"],
             "Parameters": [{"Name": "Force", "Gain": [[1, 1], [0.5, 2]]}]}]})",
         "Events[0].Parameters[0].Gain[1]", "ascending"},
        {R"({"Events": [{"Path": "event:/a", "Samples": ["a.wav"], "MinDistance": 5, "MaxDistance": 5}]})",
         "Events[0].MaxDistance", "more than MinDistance"},
        {R"({"Events": [{"Path": "event:/a", "Samples": ["a.wav"], "Loop": "yes"}]})", "Events[0].Loop", "expected"},
        {R"({"Events": [)", "", "Test.bank.json"},
    };
    WriteSample("a.wav", Sine(480, 0.1f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        WriteBank(c.Json);
        Open();
        // Cleared after Open, so the count below covers what LoadBank reports for this case alone.
        _errors.Lines.clear();
        EXPECT_FALSE(_sound->LoadBank("Test"));
        EXPECT_EQ(_sound->BankStatus("Test"), BankState::Failed);
        EXPECT_FALSE(_sound->IsBankLoaded("Test"));
        EXPECT_FALSE(_sound->HasEvent("event:/a"));
        EXPECT_EQ(_errors.Count({"Test.bank.json", c.Field, c.Problem}), 1) << ::testing::PrintToString(_errors.Lines);
    }
}

TEST_F(SoundBankTest, AMissingBankFileFails) {
    Open();
    EXPECT_FALSE(_sound->LoadBank("Nowhere"));
    EXPECT_EQ(_sound->BankStatus("Nowhere"), BankState::Failed);
    EXPECT_EQ(_errors.Count({"Nowhere.bank.json"}), 1);
}

TEST_F(SoundBankTest, AnEventMayNotBeDeclaredByTwoBanksButAGroupMay) {
    WriteSample("a.wav", Sine(480, 0.1f));
    WriteBank(R"({"Groups": [{"Path": "vca:/Sounds", "Volume": 0.5}],
                  "Events": [{"Path": "event:/a", "Samples": ["a.wav"], "Group": "vca:/Sounds"}]})",
              "First");
    WriteBank(R"({"Groups": [{"Path": "vca:/Sounds", "Volume": 1}],
                  "Events": [{"Path": "event:/b", "Samples": ["a.wav"], "Group": "vca:/Sounds"}]})",
              "Second");
    // event:/c comes first and is valid; the clash with First is at index 1. That order shows that
    // an entry ahead of the clash does not survive either.
    WriteBank(R"({"Events": [{"Path": "event:/c", "Samples": ["a.wav"]}, {"Path": "event:/a", "Samples": ["a.wav"]}]})",
              "Third");
    Open();
    ASSERT_TRUE(_sound->LoadBank("First"));
    ASSERT_TRUE(_sound->LoadBank("Second"));
    EXPECT_EQ(_sound->GroupVolume("vca:/Sounds"), 0.5f);  // The first declaration holds.
    EXPECT_FALSE(_sound->LoadBank("Third"));
    EXPECT_EQ(_errors.Count({"Third.bank.json", "Events[1].Path", "already declared"}), 1);
    EXPECT_FALSE(_sound->HasEvent("event:/c"));  // A refused bank keeps nothing.
    EXPECT_EQ(_sound->LoadedBankCount(), 2);
}

TEST_F(SoundBankTest, MissingOrDamagedSamplesAreErrorsNamingTheFileAndPlaySilence) {
    std::filesystem::create_directories(Sounds());
    _scratch.Write("sounds/noise.ogg", "this is not an ogg stream at all");
    // The length is given because the header holds zero bytes: as a plain C string it would end
    // after five characters. No format or data chunk follows the twelve bytes.
    _scratch.Write("sounds/short.wav", std::string_view("RIFF\x04\0\0\0WAVE", 12));
    WriteBank(R"({"Events": [
        {"Path": "event:/gone", "Samples": ["gone.ogg"]},
        {"Path": "event:/noise", "Samples": ["noise.ogg"], "Loop": true},
        {"Path": "event:/short", "Samples": ["short.wav"]}]})");
    Open();
    ASSERT_TRUE(_sound->LoadBank("Test"));  // The bank itself is fine.
    // The errors are counted before any instance exists, so bad samples are reported at load time
    // and not at first play.
    EXPECT_EQ(_errors.Count({"gone.ogg", "no such sound file"}), 1);
    EXPECT_EQ(_errors.Count({"noise.ogg", "not an Ogg Vorbis file"}), 1);
    EXPECT_EQ(_errors.Count({"short.wav"}), 1);

    SoundInstance gone = _sound->CreateInstance("event:/gone", _owner);
    SoundInstance noise = _sound->CreateInstance("event:/noise", _owner);
    gone.Start();
    noise.Start();
    const std::vector<float> mix = Run(3);
    EXPECT_EQ(Rms(mix), 0.0f);
    EXPECT_EQ(gone.State(), PlaybackState::Stopped);  // A silent one-shot is over at once.
    EXPECT_EQ(noise.State(), PlaybackState::Playing);
    EXPECT_EQ(_sound->ActiveVoices(), 0);
}

TEST(SampleDecoderTest, DecodesOggVorbisAndWavAlike) {
    ScratchFolder scratch;
    const PcmSamples tone = Sine(600, 0.5f, 0.5f, 2, 44100);
    WriteOgg(scratch.Path() / "tone.ogg", tone);
    WavFile::Write(scratch.Path() / "tone.wav", tone);
    for (const char* name : {"tone.ogg", "tone.wav"}) {
        SCOPED_TRACE(name);
        const PcmSamples decoded = SampleDecoder::Decode(scratch.Path() / name);
        EXPECT_EQ(decoded.Channels, 2);
        EXPECT_EQ(decoded.Rate, 44100);
        EXPECT_EQ(decoded.Frames(), tone.Frames());
        std::vector<float> right;
        // Stereo data is interleaved, so the odd indices are the right channel. Pitch and level
        // are compared with a margin because Vorbis is lossy.
        for (std::size_t i = 1; i < decoded.Data.size(); i += 2) right.push_back(decoded.Data[i]);
        EXPECT_NEAR(Frequency(right, 44100), 600, 6);
        EXPECT_NEAR(Rms(right), 0.5f / std::sqrt(2.0f), 0.02f);
    }
}

TEST(SampleDecoderTest, ReadsIntegerWav) {
    ScratchFolder scratch;
    // 16-bit mono, 8 kHz: 0, half scale up, half scale down.
    std::string bytes = "RIFF";
    const auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(char(v >> (8 * i)));
    };
    const auto put16 = [&](std::uint16_t v) {
        for (int i = 0; i < 2; ++i) bytes.push_back(char(v >> (8 * i)));
    };
    // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of format chunk, 8 of data header
    // and 6 of samples, 42 in all.
    put32(36 + 6);
    bytes += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(16000);
    put16(2);
    put16(16);
    bytes += "data";
    put32(6);
    put16(0);
    // 0x4000 is 16384, and 16384 / 32768 is exactly 0.5; 0xC000 is -16384 as a signed 16-bit
    // value. The exact comparison below holds for a divisor of 32768, not 32767.
    put16(0x4000);
    put16(0xC000);
    const PcmSamples decoded = SampleDecoder::Decode(scratch.Write("three.wav", bytes));
    EXPECT_EQ(decoded.Rate, 8000);
    EXPECT_EQ(decoded.Data, (std::vector<float>{0.0f, 0.5f, -0.5f}));
}

TEST(SoundParameterDataTest, MapsPiecewiseLinearlyAndHoldsTheEnds) {
    const std::vector<glm::vec2> points{{0, 1}, {0.5f, 2}, {1, 1.5f}};
    struct Case {
        float At;
        float Expected;
    };
    // 0.25 lies halfway between (0, 1) and (0.5, 2) and gives 1.5; 0.75 lies halfway from 2 down
    // to 1.5 and gives 1.75. Inputs of -1 and 9 fall outside the points and take the end values.
    for (const Case c : {Case{-1, 1}, {0, 1}, {0.25f, 1.5f}, {0.5f, 2}, {0.75f, 1.75f}, {1, 1.5f}, {9, 1.5f}})
        EXPECT_FLOAT_EQ(SoundParameterData::Evaluate(points, c.At), c.Expected) << c.At;
    // A curve with no points gives 1, which changes nothing when the result is used as a factor.
    EXPECT_EQ(SoundParameterData::Evaluate({}, 0.3f), 1.0f);
}

}  // namespace
