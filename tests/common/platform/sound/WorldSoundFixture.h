// A world with a loopback sound system over a scratch bank "Test", for the sound facade and its components.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/audio/SoundTestSupport.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace common::testing {

using engine::testing::FramesPerUpdate;
using engine::testing::UpdateSeconds;

/// Tones: the click 960 Hz, the loop and the long one-shot 480 Hz, each at amplitude 0.5.
constexpr std::string_view TestBank = R"({
  "Groups": [{"Path": "vca:/Sounds"}, {"Path": "vca:/Music"}],
  "Events": [
    {"Path": "event:/UI/menu_click", "Samples": ["click.wav"], "Group": "vca:/Sounds"},
    {"Path": "event:/Test/loop", "Samples": ["tone.wav"], "Loop": true, "Group": "vca:/Sounds"},
    {"Path": "event:/Test/long", "Samples": ["long.wav"], "Group": "vca:/Sounds"},
    {"Path": "event:/Test/near", "Samples": ["long.wav"], "Spatial": true, "MinDistance": 1, "MaxDistance": 10}
  ]})";

class WorldSoundFixture : public ::testing::Test {
protected:
    void WriteTestBank(std::string_view name = "Test") const {
        const auto folder = Sounds();
        std::filesystem::create_directories(folder);
        engine::WavFile::Write(folder / "click.wav", engine::testing::Sine(960, 0.1f));
        engine::WavFile::Write(folder / "tone.wav", engine::testing::Sine(480, 0.5f));
        engine::WavFile::Write(folder / "long.wav", engine::testing::Sine(480, 2.0f));
        _scratch.Write(std::filesystem::path("sounds") / (std::string(name) + ".bank.json"), TestBank);
    }
    /// Adds the sound system to the world; `bank` is loaded unless empty.
    void Open(std::string_view bank = "Test") {
        WriteTestBank();
        engine::SoundSystemOptions options;
        options.Folder = Sounds();
        options.Output = engine::SoundOutput::Loopback;
        _sound = &_world.AddSystem<engine::SoundSystem>(options);
        ASSERT_EQ(_sound->Output(), engine::SoundOutput::Loopback);
        if (!bank.empty()) ASSERT_TRUE(_sound->LoadBank(bank));
    }
    std::filesystem::path Sounds() const { return _scratch.Path() / "sounds"; }

    /// Updates and mixes `updates` frames of 1/60 s; returns the left channel.
    std::vector<float> Mix(int updates) {
        std::vector<float> left;
        std::vector<float> frame(FramesPerUpdate * 2);
        for (int i = 0; i < updates; ++i) {
            _sound->Update(UpdateSeconds, glm::vec3(0), glm::vec3(0, 0, 1));
            _sound->Render(frame);
            for (int f = 0; f < FramesPerUpdate; ++f) left.push_back(frame[static_cast<std::size_t>(f) * 2]);
        }
        return left;
    }
    /// The level of the last update of a mix of `updates`.
    float LevelAfter(int updates) {
        const std::vector<float> left = Mix(updates);
        return engine::testing::Rms(std::span(left).last(FramesPerUpdate));
    }

    engine::testing::ScratchFolder _scratch;
    engine::testing::ErrorLog _errors;
    engine::World _world;
    engine::SoundSystem* _sound = nullptr;
    engine::Lifetime _owner;
};

}  // namespace common::testing
