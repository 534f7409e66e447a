// The current car project's stat config and upgrade progress, as the stats handler refills it for every call.
#pragma once

#include "common/data/configs/PlayerStatsConfig.h"
#include "common/data/progress/UpgradeProgress.h"

namespace game::shared {

/// Points into the static data and the live progress tree; valid for the call that filled it.
struct StatData {
    const common::PlayerStatsConfig* Config = nullptr;
    common::UpgradeProgress* Progress = nullptr;
};

}  // namespace game::shared
