// Where the tutorial's stage is kept: one integer in the preferences store, read and written by every mode.
#pragma once

#include <glm/vec4.hpp>

#include <string_view>

#include "common/data/progress/TutorialStage.h"

namespace engine {
class Preferences;
}

namespace common {

/// Kept in the preferences store rather than the progress file, so that it survives restarts and scene changes and
/// clearing it leaves the progress alone. Every write is flushed at once: a stage is never lost to a crash after the
/// step that reached it. Main thread only.
class TutorialStageProvider final {
public:
    static constexpr std::string_view TutorialKey = "tutorial";
    /// The colour of the tutorial's log lines.
    static constexpr glm::vec4 TutorialLogColor{0.768f, 0.964f, 0.384f, 1.0f};

    /// `CheckForTapNHold` while nothing is stored.
    static TutorialStage GetCurrentStage(const engine::Preferences& preferences);
    static void SetStage(engine::Preferences& preferences, TutorialStage stage);
    static bool IsFinished(const engine::Preferences& preferences);
    /// Deletes the stage, so that the tutorial starts again from `CheckForTapNHold`.
    static void ClearStage(engine::Preferences& preferences);
};

}  // namespace common
