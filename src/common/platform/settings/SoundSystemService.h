// The settings' view of the engine's sound system.
#pragma once

#include "common/platform/settings/ISoundService.h"
#include "engine/inject/Deps.h"

namespace engine {
class SoundSystem;
}

namespace common {

/// The system must outlive it.
class SoundSystemService final : public ISoundService {
public:
    using Inject = engine::Deps<engine::SoundSystem&>;
    using Interfaces = engine::Implements<ISoundService>;

    explicit SoundSystemService(engine::SoundSystem& sound) : _sound(&sound) {}

    std::optional<int> LoadedBankCount() const override;
    VCA GetVCA(std::string_view path) const override;
    void SetVolume(const VCA& group, float volume) override;

private:
    engine::SoundSystem* _sound;
};

}  // namespace common
