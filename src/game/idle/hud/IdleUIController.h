// The idle HUD's logic: it turns the HUD's clicks into purchases, scene changes, bonus requests and tuning previews,
// and keeps every widget current as money, stats, stamina, speed, bonuses and the rating change.
#pragma once

#include <glm/vec4.hpp>

#include <string>
#include <vector>

#include "common/data/configs/BonusType.h"
#include "common/data/configs/DetailCategory.h"
#include "common/data/configs/StatType.h"
#include "engine/async/CompositeSubscription.h"
#include "engine/async/Stream.h"
#include "engine/async/Task.h"
#include "engine/async/Unit.h"
#include "engine/core/Lifetime.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"
#include "engine/inject/SignalSubscription.h"
#include "engine/scene/Handle.h"
#include "game/shared/signals/IdleTuningOpenedSignal.h"
#include "game/shared/signals/IdleTuningPreviewSignal.h"
#include "game/shared/signals/TrafficPreviewSignal.h"

namespace common {
class ADSService;
class IInputService;
class IPlayerProgressProvider;
class ISceneLoader;
class TuningConfig;
}  // namespace common

namespace engine {
class SignalBus;
}

namespace game::shared {
class IdleTuningButton;
class LootBoxService;
class MainUIController;
class PlayerStatsHandler;
class PurchaseService;
class RacingDataService;
class ResourceService;
class ResourcesChangedSignal;
class WindowService;
}  // namespace game::shared

namespace game::idle {

class IdleBonusButton;
class IdleCameraService;
class IdleGameUI;
class IdlePlayerModel;
class IdleStatsBonusHandler;
class IdleTuningService;
struct BonusTimeLeft;

/// One per Idle scene, bound as itself and its dispose hook. The boot state calls `Setup` once the HUD's items
/// exist, the setup state `UpdateFullView`; from then on it only reacts. It checks no caps itself: a maxed button
/// cannot be pressed. The click streams are for the idle tutorial. Main thread only.
class IdleUIController final : public engine::IDisposable {
public:
    using Inject = engine::Deps<shared::WindowService&, IdleGameUI&, IdlePlayerModel&, common::IPlayerProgressProvider&,
                                shared::PurchaseService&, shared::PlayerStatsHandler&, common::ISceneLoader&,
                                shared::MainUIController&, IdleTuningService&, shared::RacingDataService&,
                                IdleStatsBonusHandler&, common::IInputService&, shared::ResourceService&,
                                IdleCameraService&, engine::SignalBus&, common::ADSService&, shared::LootBoxService&>;

    IdleUIController(shared::WindowService& windowService, IdleGameUI& ui, IdlePlayerModel& model,
                     common::IPlayerProgressProvider& progress, shared::PurchaseService& purchaseService,
                     shared::PlayerStatsHandler& statsHandler, common::ISceneLoader& sceneLoader,
                     shared::MainUIController& mainUIController, IdleTuningService& tuningService,
                     shared::RacingDataService& raceService, IdleStatsBonusHandler& bonusHandler,
                     common::IInputService& inputService, shared::ResourceService& resources,
                     IdleCameraService& cameraService, engine::SignalBus& signalBus, common::ADSService& adsService,
                     shared::LootBoxService& lootBoxService);
    ~IdleUIController() override;

    /// Wires the HUD: counts the tunings, binds the canvas, writes the car's name and rating, hands the items to the
    /// view, follows every click, stream, event and signal, and closes the tuning panel.
    void Setup(std::vector<engine::Handle<shared::IdleTuningButton>> tuningButtons,
               std::vector<engine::Handle<IdleBonusButton>> bonusButtons, const std::string& projectName);
    /// The three upgrade buttons, the race button, the garage mark, the tuning counts and their affordability.
    void UpdateFullView();
    /// Stops every handler `Setup` added. Harmless twice.
    void Dispose() override;

    /// The garage button's mark: some bought tuning is not looked at yet.
    void UpdateGarageView();
    /// The driven miles, "{0:0.##} mi".
    void UpdateDistancePassed(float distance);
    /// HUD input on or off, the tuning panel at full or 40 % opacity.
    void EnableUIRaycast(bool enable);
    /// Opens or closes the tuning panel; `init` sends no screen view for the closing.
    void ShowTuningView(bool show, bool init);

    /// A click on any of the three upgrade buttons, once per click.
    engine::Stream<engine::Unit> StatUpdateClicked() const;
    engine::Stream<engine::Unit> TuningButtonClicked() const;
    engine::Stream<engine::Unit> TuningBackButtonClicked() const;
    engine::Stream<engine::Unit> GarageButtonClick() const;
    engine::Stream<engine::Unit> RaceButtonClick() const;
    engine::Stream<common::DetailCategory> TuningSelected() const;

    /// The heat bar's colour at `heat` (0..1): the default below 0.75, then blending to the empty colour at 1.
    static glm::vec4 CalculateStaminaBarColor(float heat);

private:
    void HandlePowerUpgradeButtonClick();
    engine::Task<> HandleTuningButtonClick(common::DetailCategory category);
    engine::Task<> FocusCameraOnTuning(const common::TuningConfig& config);
    void HandleBonusButtonClick(common::BonusType type);
    void HandleRaceButtonClicked();
    void GoToRace();
    void GoToGarageScene();
    void UpdatePowerUpgradeView();
    void UpdateStaminaUpgradeView();
    void UpdateIncomeUpgradeView();
    void UpdateRaceView();
    void UpdateTuningCountView();
    void UpdateTuningPurchasableView();
    void UpdateViewWithStat(common::StatType stat);
    void UpdateViewWithResource(const shared::ResourcesChangedSignal& signal);
    void UpdateStaminaBar(float staminaPercent);
    void UpdateSpeedBar(float speed);
    void SetBonusReadyToUseView(common::BonusType type);
    void ChangeViewWithBonusApplied(common::BonusType type);
    void ChangeViewWithBonusEnded(common::BonusType type);
    void UpdateBonusActiveView(const BonusTimeLeft& left);
    void UpdateBonusCooldownView(const BonusTimeLeft& left);
    void RewardShowHandle();
    void RewardHideHandle();
    void RewardFailedHandle();
    void BlockUIInteractions();
    void UnblockUIInteractions();
    void FireTrafficPreview(bool isPreview);

    engine::CompositeSubscription _disposable;
    shared::IdleTuningPreviewSignal _idleTuningPreviewSignal;
    shared::TrafficPreviewSignal _trafficPreviewSignal;
    shared::IdleTuningOpenedSignal _idleTuningOpenedSignal;
    IdleGameUI* _ui;
    IdlePlayerModel* _model;
    common::IPlayerProgressProvider* _progress;
    shared::WindowService* _windowService;
    shared::PurchaseService* _purchaseService;
    shared::MainUIController* _mainUIController;
    shared::PlayerStatsHandler* _statsHandler;
    common::ISceneLoader* _sceneLoader;
    shared::ResourceService* _resources;
    IdleCameraService* _cameraService;
    engine::SignalBus* _signalBus;
    common::ADSService* _adsService;
    shared::LootBoxService* _lootBoxService;
    IdleTuningService* _tuningService;
    shared::RacingDataService* _raceService;
    IdleStatsBonusHandler* _bonusHandler;
    common::IInputService* _inputService;
    std::vector<engine::SignalSubscription> _signals;
    engine::Lifetime _life;  // Owns the tuning clicks' camera turns.
};

}  // namespace game::idle
