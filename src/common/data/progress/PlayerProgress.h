// The root of the player's saved progress: one tree, stored as Progress.json (see docs/save-format.md).
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "common/data/progress/ProjectProgress.h"
#include "common/data/progress/PurchaseProgress.h"

namespace common {

/// Owned by the progress provider for the whole run; services change its parts in place. Currency balances, the
/// tutorial and the analytics marks are kept in the preferences store instead.
struct PlayerProgress {
    /// 1 is the current format (`MigrationService::CurrentVersion`); a file from before versioning reads as 0.
    std::int32_t Version = 0;
    /// Names an entry of `Projects`.
    std::int32_t CurrentProjectId = 0;
    /// One entry per configured car project; lookups by id take the first match.
    std::vector<ProjectProgress> Projects;
    /// One entry per product id.
    std::vector<PurchaseProgress> Purchases;

    bool operator==(const PlayerProgress&) const = default;
};
BOOST_DESCRIBE_STRUCT(PlayerProgress, (), (Version, CurrentProjectId, Projects, Purchases))

}  // namespace common
