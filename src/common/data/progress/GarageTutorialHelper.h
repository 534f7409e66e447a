// Where the garage tutorial's detail is kept: the detail the player is asked to fit first.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class Preferences;
}

namespace common {

/// Kept in the preferences store rather than the progress file, so that clearing the tutorial leaves progress alone.
/// The idle tutorial and the save migration write it; the garage tutorial reads it.
class GarageTutorialHelper final {
public:
    static constexpr std::string_view TutorialDetailKey = "tutorial_detail";

    /// Stores `detailId` without flushing the store; the next flush writes it.
    static void SaveTutorialDetailById(engine::Preferences& preferences, std::int32_t detailId);
    /// -1 when none is stored.
    static std::int32_t GetTutorialDetailId(const engine::Preferences& preferences);
};

}  // namespace common
