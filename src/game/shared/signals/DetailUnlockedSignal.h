// Fired for each detail that a loot box grants, after the detail is recorded as owned.
#pragma once

#include <cstdint>

namespace game::shared {

class DetailUnlockedSignal final {
public:
    std::int32_t Id = 0;  ///< The detail's `DetailConfig::Id`.
    /// True when the loot named the detail, false when it was drawn at random.
    bool IdWasSpecified = false;

    DetailUnlockedSignal& Refresh(std::int32_t id, bool idWasSpecified) {
        Id = id;
        IdWasSpecified = idWasSpecified;
        return *this;
    }
};

}  // namespace game::shared
