// Fired by the idle tuning purchase once the bought tuning's details are mounted; nothing listens to it yet.
#pragma once

#include "common/data/configs/DetailCategory.h"

namespace game::shared {

class TuningUnlockedSignal final {
public:
    common::DetailCategory Category = common::DetailCategory::Unknown;  ///< The bought tuning's category.

    TuningUnlockedSignal& Refresh(common::DetailCategory category) {
        Category = category;
        return *this;
    }
};

}  // namespace game::shared
