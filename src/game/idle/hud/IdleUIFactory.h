// Makes the idle HUD's items whose number comes from data: a tuning item per tuning of the car, a button per bonus.
#pragma once

#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/inject/Deps.h"
#include "engine/scene/Handle.h"

namespace common {
class IAssetProvider;
class TuningConfig;
struct IdleBonusConfig;
struct IdleBonusData;
}  // namespace common

namespace game::shared {
class IdleTuningButton;
}

namespace game::idle {

class IdleBonusButton;
class IdleGameUI;

/// Bound once in the Idle scene. Each item is a copy of its template (warmed at start-up, so usually made within
/// the call) placed last under its root of the HUD and filled from its data. Items are made one after another, so
/// their order under the root and in the list is the data's. A template that does not load, or lacks its component,
/// fails the task with std::runtime_error naming it.
class IdleUIFactory final {
public:
    using Inject = engine::Deps<common::IAssetProvider&, IdleGameUI&>;

    IdleUIFactory(common::IAssetProvider& assetProvider, IdleGameUI& ui);

    /// The token is not read.
    engine::Task<std::vector<engine::Handle<shared::IdleTuningButton>>> CreateTuningButtons(
        std::vector<common::TuningConfig> tunings, engine::CancellationToken token = {});
    engine::Task<std::vector<engine::Handle<IdleBonusButton>>> CreateBonusButtons(common::IdleBonusConfig bonuses,
                                                                                  engine::CancellationToken token = {});
    /// Under `IdleGameUI::TuningButtonRoot`.
    engine::Task<shared::IdleTuningButton*> CreateTuningButton(common::TuningConfig data);
    /// Under `IdleGameUI::BonusButtonRoot`.
    engine::Task<IdleBonusButton*> CreateBonusButton(common::IdleBonusData data);

private:
    common::IAssetProvider* _assetProvider;
    engine::Handle<IdleGameUI> _ui;
};

}  // namespace game::idle
