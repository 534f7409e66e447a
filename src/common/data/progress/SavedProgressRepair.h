// Mends a progress tree read from a damaged or hand-edited file, so that one bad file cannot stop every later start.
#pragma once

#include "common/data/progress/PlayerProgress.h"

namespace common {

class IStaticDataService;

/// Each mend is logged once. What it does:
/// - a project without its upgrade, race or idle record gets a new one (silently for a version-0 tree, which the
///   migration expects to lack the race and idle records);
/// - a configured car project missing from `Projects` gets a new entry, in config order, after the others;
/// - a `CurrentProjectId` naming no saved project, or one that no config knows, falls back to the default first
///   project;
/// - a race id naming none of the project's levels falls back to the first level not yet passed (-1 when every level
///   is passed), from version 1 on;
/// - saved projects that no config knows are kept as they are.
/// The config side is skipped while the static data has no projects.
class SavedProgressRepair final {
public:
    /// True when anything changed.
    static bool Repair(PlayerProgress& progress, const IStaticDataService& staticData);
};

}  // namespace common
