// The saved progress of one car project, and the small records of what it owns: tunings, details, placements and
// road sectors.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/data/configs/DetailCategory.h"
#include "common/data/progress/IdleProgress.h"
#include "common/data/progress/RaceProgress.h"
#include "common/data/progress/UpgradeProgress.h"

namespace common {

/// A bought tuning category. The file keeps a category as its number, so that one added later survives a round trip.
struct TuningProgress {
    DetailCategory Type{};
    /// False when bought; true once the player has seen the category.
    bool CheckedByPlayer = false;

    bool operator==(const TuningProgress&) const = default;
};
BOOST_DESCRIBE_STRUCT(TuningProgress, (), (Type, CheckedByPlayer))

/// An owned detail.
struct DetailProgress {
    std::int32_t Id = 0;  ///< `DetailConfig::Id`.
    /// As the code that grants the detail says; true once the player has fitted it in the garage.
    bool CheckedByPlayer = false;

    bool operator==(const DetailProgress&) const = default;
};
BOOST_DESCRIBE_STRUCT(DetailProgress, (), (Id, CheckedByPlayer))

/// The detail fitted in one category.
struct SavedDetailCategory {
    DetailCategory Type{};
    std::int32_t DetailId = 0;

    bool operator==(const SavedDetailCategory&) const = default;
};
BOOST_DESCRIBE_STRUCT(SavedDetailCategory, (), (Type, DetailId))

/// An owned road sector.
struct SectorProgress {
    std::int32_t Id = 0;  ///< `PurchasableSector::Id`.

    bool operator==(const SectorProgress&) const = default;
};
BOOST_DESCRIBE_STRUCT(SectorProgress, (), (Id))

/// The three records are empty only in a tree just read from an old or damaged file; the progress provider and the
/// save migration fill them in before anything else sees the tree, so gameplay code may take them as present.
/// Lists are in order of gain; the provider keeps one tuning, placement and detail entry per category or id.
struct ProjectProgress {
    std::int32_t Id = 0;  ///< `PlayerProjectConfig::Id`.
    std::optional<common::UpgradeProgress> UpgradeProgress;
    std::optional<common::RaceProgress> RaceProgress;
    std::optional<common::IdleProgress> IdleProgress;
    std::vector<TuningProgress> TuningProgresses;
    std::vector<DetailProgress> DetailProgresses;
    std::vector<SavedDetailCategory> SavedDetailCategories;
    std::vector<SectorProgress> SectorProgresses;

    bool operator==(const ProjectProgress&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProjectProgress, (),
                      (Id, UpgradeProgress, RaceProgress, IdleProgress, TuningProgresses, DetailProgresses,
                       SavedDetailCategories, SectorProgresses))

}  // namespace common
