// Hands the settings' speed-unit choice to the speed texts.
#pragma once

#include "common/platform/settings/ISpeedUnitSwitch.h"
#include "engine/inject/Deps.h"
#include "game/shared/formatting/SpeedUnitViewProvider.h"

namespace game::shared {

/// Bound in the application container as `ISpeedUnitSwitch` for the settings service.
class SpeedUnitSwitch final : public common::ISpeedUnitSwitch {
public:
    using Interfaces = engine::Implements<common::ISpeedUnitSwitch>;

    void EnableIsKMPHEnabled(bool enabled) override { SpeedUnitViewProvider::EnableIsKMPHEnabled(enabled); }
};

}  // namespace game::shared
