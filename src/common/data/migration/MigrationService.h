// Brings the loaded progress tree up to the current format version and saves it when anything changed.
#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>

#include "engine/inject/Deps.h"

namespace engine {
class Preferences;
}

namespace common {

class IPlayerProgressProvider;
class ISaver;
struct PlayerProgress;

/// Runs once a run, at start-up, after the progress and the settings have loaded. A new game is already current.
///
/// A tree from a newer format (Version above CurrentVersion) keeps only what this format knows, so before anything
/// can overwrite the file a copy is kept beside it as "Progress.json.newer-<n>", with an error in the engine log;
/// the tree is then used as read, marked CurrentVersion, and saved.
class MigrationService final {
public:
    using Inject = engine::Deps<IPlayerProgressProvider&, ISaver&, engine::Preferences&>;

    static constexpr std::int32_t CurrentVersion = 1;
    /// The colour of the migration's log line, 8 bits a channel.
    static constexpr glm::u8vec4 LogColor{193, 47, 121, 255};
    /// The detail that the version-0 step grants and makes the garage tutorial's; a content id of the shipped car.
    static constexpr std::int32_t TutorialDetailId = 90;

    /// All must outlive the service.
    MigrationService(IPlayerProgressProvider& progress, ISaver& saver, engine::Preferences& preferences)
        : _progress(&progress), _saver(&saver), _preferences(&preferences) {}

    /// Needs a loaded tree ("Player progress not found" before).
    void Migrate();

private:
    void MigrateFromV0(PlayerProgress& progress);

    IPlayerProgressProvider* _progress;
    ISaver* _saver;
    engine::Preferences* _preferences;
};

}  // namespace common
