// The idle scene's share of the first-run tutorial: hold to drive, buy a first tuning and a first stamina level, open
// the first chest, go to the garage, later buy a power level and start the first race. It reacts to touches, money,
// clicks, chests and rating, moves the stored stage on and shows each step through the tutorial overlay.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <cstdint>
#include <string_view>

#include "common/data/progress/TutorialStage.h"
#include "engine/async/CompositeSubscription.h"
#include "engine/async/Task.h"
#include "engine/async/TweenHandle.h"
#include "engine/core/Lifetime.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"
#include "engine/inject/SignalSubscription.h"
#include "game/idle/tutorial/IIdleTutorial.h"

namespace common {
class ADSService;
class IInputService;
class IPlayerProgressProvider;
class PreferencesService;
}  // namespace common

namespace engine {
class SignalBus;
}

namespace game::shared {
class PlayerStatsHandler;
class RacingDataService;
class ResourceService;
class ResourcesChangedSignal;
}  // namespace game::shared

namespace game::idle {

class IIdleTutorialCar;
class IIdleTutorialChests;
class IIdleTutorialHud;
class IdleTutorialUIService;

/// One per Idle scene, bound as itself, as the loop's tutorial and as its initialise and dispose hooks. `Initialize`
/// subscribes and blocks the chests and interstitials; the loop calls `ProcessCurrentState` once the HUD is set up
/// and the car moves, which applies the stored stage's entry actions. Each visit to the scene resumes at the stored
/// stage.
///
/// The HUD's clicks are followed from that first `ProcessCurrentState` on, not from `Initialize`: the container
/// initialises the tutorial while the HUD is still loading, when the tuning items' stream is not built yet, and a
/// subscriber ahead of the HUD's own would hear every click before the HUD has acted on it. No click is missed in
/// between: the loading curtain takes every touch until the loop hides it, after that call.
///
/// Every stage can be finished after a quit or a kill at any moment:
/// - a stage that waits for money or rating also checks on entry, so that one reached before a restart moves on;
/// - no offer starts while the tuning panel or a loot box is up (the finger would point under them); it waits for
///   them to close;
/// - the first chest grants the tutorial detail; with the detail already owned its stage is passed, and the garage
///   is offered only once the detail is owned (the chests offer the first chest again until it is claimed);
/// - arriving in the garage's or the race's first stage, the way there is pointed at again;
/// - a stat at its cap is not offered.
/// Main thread only; the pending delayed action and the wait for the tuning panel's layout end with the service.
class IdleTutorialService final : public IIdleTutorial, public engine::IInitializable, public engine::IDisposable {
public:
    using Interfaces = engine::Implements<IIdleTutorial>;
    using Inject = engine::Deps<IdleTutorialUIService&, shared::PlayerStatsHandler&, common::IInputService&,
                                common::ADSService&, IIdleTutorialCar&, common::IPlayerProgressProvider&,
                                shared::RacingDataService&, IIdleTutorialChests&, IIdleTutorialHud&, engine::SignalBus&,
                                common::PreferencesService&, shared::ResourceService&>;

    /// The distance chests' pause reason while the tutorial keeps them shut.
    static constexpr std::string_view ChestBlocker = "Tutorial";
    /// The detail that the first chest grants and the garage step asks to fit.
    static constexpr std::int32_t TutorialDetailId = 90;
    /// Real seconds the finger must stay down in the first stage.
    static constexpr float HoldSeconds = 1.0f;
    /// Real seconds between the stamina purchase and the first chest.
    static constexpr float FirstChestDelaySeconds = 2.0f;

    IdleTutorialService(IdleTutorialUIService& idleTutorialUI, shared::PlayerStatsHandler& statsHandler,
                        common::IInputService& inputService, common::ADSService& adsService,
                        IIdleTutorialCar& playerController, common::IPlayerProgressProvider& progress,
                        shared::RacingDataService& raceService, IIdleTutorialChests& distanceChestService,
                        IIdleTutorialHud& uiController, engine::SignalBus& signalBus,
                        common::PreferencesService& preferences, shared::ResourceService& resources);
    ~IdleTutorialService() override;

    /// Subscribes to the signals, the HUD's clicks, the chests, the rating and the touches; blocks the chests and
    /// interstitials until the stage says otherwise.
    void Initialize() override;
    /// Applies the entry actions of the stored stage.
    void ProcessCurrentState() override;
    /// Stores `stage`, then applies its entry actions.
    void SetStage(common::TutorialStage stage);
    /// Stores `stage` only: the scene is about to be left.
    void SetStageWithoutProcess(common::TutorialStage stage);
    common::TutorialStage GetStage() const;
    /// On: chests count and interstitials show. Off: neither.
    void EnableCommonServices(bool enable);
    /// Drops every subscription and ends the pending delayed action. Twice is harmless.
    void Dispose() override;

private:
    void HandleInputStart();
    void HandleInputEnd();
    void ResourceCountChanged(const shared::ResourcesChangedSignal& signal);
    void HandleTuningButtonClick();
    void HandleTuningPurchased();
    void HandleTuningBackButtonClick();
    void HandleStatUpdateClick();
    void ChestOpened();
    void BoxClosed();
    void HandleDetailUnlocked();
    void HandleGarageButtonClick();
    void HandleRaceButtonClick();
    void HandleRatingChanged();

    engine::Task<> HighlightFirstTuningAfterStep();
    /// Moves on from a stage that waits for money or rating when `dollars` (or the rating) is enough, unless the
    /// tuning panel or a loot box is up.
    void TryToMoveOn(const boost::multiprecision::cpp_int& dollars);
    boost::multiprecision::cpp_int CheapestTuningPrice();
    bool OwnsTutorialDetail();
    /// Stores the tutorial detail for the garage unless it is stored already.
    void KeepTutorialDetail();
    /// Subscribes to the HUD's clicks, once.
    void FollowHud();
    void KillPendingAction();
    void LogStage(common::TutorialStage stage) const;

    engine::CompositeSubscription _disposable;
    IIdleTutorialChests* _distanceChestService;
    IIdleTutorialCar* _playerController;
    IdleTutorialUIService* _idleTutorialUI;
    IIdleTutorialHud* _uiController;
    shared::PlayerStatsHandler* _statsHandler;
    common::IPlayerProgressProvider* _progress;
    shared::RacingDataService* _raceService;
    common::IInputService* _inputService;
    common::ADSService* _adsService;
    engine::SignalBus* _signalBus;
    common::PreferencesService* _preferences;
    shared::ResourceService* _resources;
    bool _isFirstDetailUnlocked = false;
    bool _isPressedOnceBackTuning = false;
    bool _isOpeningFirstChest = false;
    bool _isTuningOpen = false;
    bool _isBoxShown = false;
    bool _isFollowingHud = false;
    engine::TweenHandle _tween;
    engine::SignalSubscription _resourcesSubscription;
    engine::SignalSubscription _boxOpenedSubscription;
    engine::SignalSubscription _boxClosedSubscription;
    engine::SignalSubscription _detailSubscription;
    engine::SignalSubscription _tuningOpenedSubscription;
    engine::Lifetime _life;  // Owns the pending delayed action and the one-step wait.
};

}  // namespace game::idle
