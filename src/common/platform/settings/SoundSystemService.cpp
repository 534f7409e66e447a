/*
 * Adapts the engine's sound system to the settings' interface, where a volume group is a VCA that
 * carries its path.
 */
#include "common/platform/settings/SoundSystemService.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/audio/SoundSystem.h"

namespace common {

std::optional<int> SoundSystemService::LoadedBankCount() const {
    return _sound->LoadedBankCount();
}

VCA SoundSystemService::GetVCA(std::string_view path) const {
    // Checked here so that a wrong path fails at lookup, before any volume is set.
    if (!_sound->HasGroup(path))
        throw std::runtime_error(fmt::format("no volume group \"{}\" in the loaded banks", path));
    return VCA{std::string(path)};
}

void SoundSystemService::SetVolume(const VCA& group, float volume) {
    _sound->SetGroupVolume(group.Path, volume);
}

}  // namespace common
