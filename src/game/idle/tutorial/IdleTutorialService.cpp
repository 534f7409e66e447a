/*
 * Drives a state machine whose state is the stage in the preferences store, read afresh through
 * GetStage rather than cached in a member. Touches, signals and HUD clicks reach handlers that
 * compare the stored stage with the one they serve and then call SetStage, which stores the new
 * stage and runs its entry actions in ProcessCurrentState. Those end in TryToMoveOn, which may
 * call SetStage again, so a single event can carry the player through several stages in nested
 * calls. The flags for the tuning panel and the loot box hold that last check back, and closing
 * either one repeats it.
 */
#include "game/idle/tutorial/IdleTutorialService.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/data/progress/GarageTutorialHelper.h"
#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/data/progress/TutorialStageProvider.h"
#include "common/framework/input/IInputService.h"
#include "common/framework/logging/TesselLogger.h"
#include "common/platform/ads/ADSService.h"
#include "common/platform/analytics/CustomAnalyticsService.h"
#include "common/platform/prefs/PreferencesService.h"
#include "engine/async/Tween.h"
#include "engine/async/Waits.h"
#include "engine/core/EnumNames.h"
#include "engine/device/Preferences.h"
#include "engine/inject/SignalBus.h"
#include "game/idle/tutorial/IIdleTutorialCar.h"
#include "game/idle/tutorial/IIdleTutorialChests.h"
#include "game/idle/tutorial/IIdleTutorialHud.h"
#include "game/idle/tutorial/IdleTutorialUIService.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/racing/RacingDataService.h"
#include "game/shared/signals/BoxClosedSignal.h"
#include "game/shared/signals/BoxOpenedSignal.h"
#include "game/shared/signals/DetailUnlockedSignal.h"
#include "game/shared/signals/IdleTuningOpenedSignal.h"
#include "game/shared/signals/ResourcesChangedSignal.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::idle {

using boost::multiprecision::cpp_int;
using common::TutorialStage;
using common::TutorialStageProvider;
using common::TutorialSubStage;

namespace {

void Report(TutorialSubStage step) {
    common::CustomAnalyticsService::SendTutorialSubStageAnalytics(static_cast<std::int32_t>(step));
}

}  // namespace

IdleTutorialService::IdleTutorialService(IdleTutorialUIService& idleTutorialUI,
                                         shared::PlayerStatsHandler& statsHandler, common::IInputService& inputService,
                                         common::ADSService& adsService, IIdleTutorialCar& playerController,
                                         common::IPlayerProgressProvider& progress,
                                         shared::RacingDataService& raceService,
                                         IIdleTutorialChests& distanceChestService, IIdleTutorialHud& uiController,
                                         engine::SignalBus& signalBus, common::PreferencesService& preferences,
                                         shared::ResourceService& resources)
    : _distanceChestService(&distanceChestService),
      _playerController(&playerController),
      _idleTutorialUI(&idleTutorialUI),
      _uiController(&uiController),
      _statsHandler(&statsHandler),
      _progress(&progress),
      _raceService(&raceService),
      _inputService(&inputService),
      _adsService(&adsService),
      _signalBus(&signalBus),
      _preferences(&preferences),
      _resources(&resources) {}

// The subscriptions and the delayed action capture a raw `this`, so they have to be gone before
// the members are destroyed, even if the container has not called Dispose.
IdleTutorialService::~IdleTutorialService() {
    Dispose();
}

// Touches no HUD stream, since those are followed later from ProcessCurrentState. The signal
// subscriptions are kept in members of their own, while the stream subscriptions go into
// _disposable; Dispose drops both kinds.
void IdleTutorialService::Initialize() {
    _resourcesSubscription = _signalBus->Subscribe<shared::ResourcesChangedSignal>(
        [this](const shared::ResourcesChangedSignal& signal) { ResourceCountChanged(signal); });
    _boxClosedSubscription =
        _signalBus->Subscribe<shared::BoxClosedSignal>([this](const shared::BoxClosedSignal&) { BoxClosed(); });
    _detailSubscription = _signalBus->Subscribe<shared::DetailUnlockedSignal>(
        [this](const shared::DetailUnlockedSignal&) { HandleDetailUnlocked(); });
    // Where the finger may point: not under the tuning panel, nor under a loot box.
    _boxOpenedSubscription =
        _signalBus->Subscribe<shared::BoxOpenedSignal>([this](const shared::BoxOpenedSignal&) { _isBoxShown = true; });
    _tuningOpenedSubscription = _signalBus->Subscribe<shared::IdleTuningOpenedSignal>(
        [this](const shared::IdleTuningOpenedSignal& signal) { _isTuningOpen = signal.Show; });

    _disposable.Add(_distanceChestService->ChestOpened().Subscribe([this] { ChestOpened(); }));
    _disposable.Add(_raceService->OnRatingChanged.Subscribe([this] { HandleRatingChanged(); }));
    _disposable.Add(_inputService->OnTouchStart().Subscribe([this] { HandleInputStart(); }));
    _disposable.Add(_inputService->OnTouchEnd().Subscribe([this] { HandleInputEnd(); }));

    // Chests and interstitials start out blocked on each visit to the scene, whatever the stage.
    // ProcessCurrentState lifts the block for WaitForRaceRating, RaceOffer, RaceInputShowcase and
    // the stages of its default branch.
    EnableCommonServices(false);

    // These two steps are reported on arrival in the scene with the stage already stored, not on a
    // change of stage, so arriving again at the same stage reports the step again.
    const TutorialStage stage = GetStage();
    if (stage == TutorialStage::SaveUpForPowerUpgrade) Report(TutorialSubStage::Step_11_1);
    if (stage == TutorialStage::RaceNitroShowcase) Report(TutorialSubStage::Step_13_1);
}

// A case that ends in `break` goes on to the log and the TryToMoveOn check at the bottom. A case
// that hands over with SetStage returns instead, because the nested call has already done both for
// the new stage. Entry actions can run again for the same stage after a restart, so they set the
// overlay to a state rather than toggle it.
void IdleTutorialService::ProcessCurrentState() {
    FollowHud();
    const TutorialStage stage = GetStage();
    switch (stage) {
        case TutorialStage::CheckForTapNHold:
            _playerController->EnableIncomeAdd(false);
            _idleTutorialUI->ShowHintTapNHold(true);
            _idleTutorialUI->BlockAllButtonsAndInteractionExceptBonuses();
            break;
        case TutorialStage::SaveUpForTheFirstTuning:
            _playerController->EnableIncomeAdd(true);
            _idleTutorialUI->BlockLeftButtons();
            break;
        case TutorialStage::OfferToBuyFirstTuning:
            _playerController->StopAcceleration();
            _idleTutorialUI->EnableTuningButtonFade(true);
            _idleTutorialUI->BlockAllLeftButtonsExceptTuning();
            break;
        case TutorialStage::SaveUpForFirstStatUpgrade:
            _idleTutorialUI->EnableTuningSelectFade(false);
            _idleTutorialUI->BlockAllButtonsAndInteractionExceptBonusesNTuning();
            break;
        case TutorialStage::OfferToBuyFirstStat:
            // With stamina at its cap there is nothing to buy, and waiting for a click on the
            // upgrade would hold the tutorial here, so the stage is passed at once.
            if (_statsHandler->IsStaminaCurrentlyMaxed()) {
                SetStage(TutorialStage::WaitForFirstDetail);
                return;
            }
            _playerController->StopAcceleration();
            _idleTutorialUI->EnableStaminaFade(true);
            break;
        case TutorialStage::WaitForFirstDetail:
            _idleTutorialUI->EnableStaminaFade(false);
            // Decided by ownership, the same test that GarageOpenOffer makes the other way round.
            // The two stages therefore cannot send the player back and forth: with the detail
            // owned this one moves on, without it that one returns here.
            if (OwnsTutorialDetail()) {
                // The first chest was opened before the game stopped: its detail is there to fit.
                KeepTutorialDetail();
                SetStage(TutorialStage::GarageOpenOffer);
                return;
            }
            // HUD touches stay off until the delayed call below turns them on again, so the player
            // cannot open a panel or leave through a button while the chest is on its way.
            _uiController->EnableUIRaycast(false);
            // _tween holds a single action. Entering this stage again while a chest is pending
            // must cancel the earlier call, or two chests would be forced open.
            KillPendingAction();
            _tween = engine::Tween::DelayedCall(FirstChestDelaySeconds,
                                                [this] {
                                                    _idleTutorialUI->BlockGarageAndRace(true);
                                                    // Set before the chest is forced, so that
                                                    // ChestOpened can tell this chest from others even
                                                    // if the event arrives during the call. The pause
                                                    // reason from Initialize is still set at this point,
                                                    // and the forced opening ignores it.
                                                    _isOpeningFirstChest = true;
                                                    _distanceChestService->OpenNextChestForcibly();
                                                    _uiController->EnableUIRaycast(true);
                                                })
                         .SetUpdate(engine::TweenClock::Unscaled)
                         .SetOwner(_life);
            break;
        // Both garage stages share one entry: a player who comes back to the idle scene with the
        // second one stored is shown the way to the garage again.
        case TutorialStage::GarageOpenOffer:
        case TutorialStage::GarageSwitchDetailOffer:
            // Closing a box leads here without a look at what it granted. If the detail is still
            // not owned, the stage goes back to WaitForFirstDetail, which schedules another forced
            // chest.
            if (!OwnsTutorialDetail()) {
                SetStage(TutorialStage::WaitForFirstDetail);
                return;
            }
            KeepTutorialDetail();
            _idleTutorialUI->BlockGarageAndRace(false);
            _idleTutorialUI->EnableGarageSelectFade(true);
            break;
        case TutorialStage::SaveUpForPowerUpgrade:
            _idleTutorialUI->EnableTuningSelectFade(false);
            _idleTutorialUI->BlockButtonsForPowerSaving();
            break;
        case TutorialStage::OfferToBuyPower:
            // As with stamina: a capped power level skips the purchase and goes on to the rating
            // check.
            if (_statsHandler->IsPowerCurrentlyMaxed()) {
                SetStage(TutorialStage::WaitForRaceRating);
                return;
            }
            _playerController->StopAcceleration();
            _idleTutorialUI->EnablePowerFade(true);
            break;
        // The first stage in order that lets chests count and interstitials show; the check at the
        // bottom then compares the rating at once.
        case TutorialStage::WaitForRaceRating:
            _idleTutorialUI->EnablePowerFade(false);
            EnableCommonServices(true);
            break;
        case TutorialStage::RaceOffer:
        case TutorialStage::RaceInputShowcase:
            EnableCommonServices(true);
            _idleTutorialUI->EnableRaceSelectFade(true);
            break;
        default:
            EnableCommonServices(true);
            return;
    }
    LogStage(stage);
    // The stage is read again because a call made by the entry actions could have moved it on; the
    // check then belongs to that newer stage's own entry. For example, entering
    // SaveUpForTheFirstTuning with 150 dollars and a cheapest tuning of 100 passes straight to
    // OfferToBuyFirstTuning, where TryToMoveOn finds nothing to do and the nesting ends.
    if (GetStage() == stage) TryToMoveOn(_resources->GetDollars());
}

// The store is written first because ProcessCurrentState takes the stage from there and not from a
// parameter. By the time this returns, the stored stage may already be a later one than `stage`.
void IdleTutorialService::SetStage(TutorialStage stage) {
    TutorialStageProvider::SetStage(_preferences->Store(), stage);
    ProcessCurrentState();
}

void IdleTutorialService::SetStageWithoutProcess(TutorialStage stage) {
    TutorialStageProvider::SetStage(_preferences->Store(), stage);
}

TutorialStage IdleTutorialService::GetStage() const {
    return TutorialStageProvider::GetCurrentStage(_preferences->Store());
}

// Repeating a call with the same value does no harm to the chests, since a reason added twice or
// removed when absent changes nothing. The entry actions rely on this: WaitForRaceRating and
// RaceOffer both pass true, one right after the other.
void IdleTutorialService::EnableCommonServices(bool enable) {
    if (enable)
        _distanceChestService->RemoveBlockReason(ChestBlocker);
    else
        _distanceChestService->AddBlockReason(ChestBlocker);
    _adsService->EnableInterstitial(enable);
}

void IdleTutorialService::Dispose() {
    _disposable.Dispose();
    _resourcesSubscription.Unsubscribe();
    _boxOpenedSubscription.Unsubscribe();
    _boxClosedSubscription.Unsubscribe();
    _detailSubscription.Unsubscribe();
    _tuningOpenedSubscription.Unsubscribe();
    // Ends the delayed call and the layout wait, both of which would otherwise go on to use this
    // object.
    _life.End();
}

// Each new touch starts the full hold time again. A finger lifted after 0.6 s has its timer killed
// by HandleInputEnd, and the next touch must last 1 s by itself; the two do not add up.
void IdleTutorialService::HandleInputStart() {
    if (GetStage() != TutorialStage::CheckForTapNHold) return;
    KillPendingAction();
    _idleTutorialUI->ShowHintTapNHold(false);
    // Runs on unscaled time, so a changed game speed does not alter how long the finger must stay
    // down.
    _tween = engine::Tween::DelayedCall(HoldSeconds,
                                        [this] {
                                            Report(TutorialSubStage::Step_1);
                                            SetStage(TutorialStage::SaveUpForTheFirstTuning);
                                        })
                 .SetUpdate(engine::TweenClock::Unscaled)
                 .SetOwner(_life);
}

void IdleTutorialService::HandleInputEnd() {
    // Once the hold has completed, the stage has moved on and lifting the finger ends here, so the
    // hint does not come back.
    if (GetStage() != TutorialStage::CheckForTapNHold) return;
    _idleTutorialUI->ShowHintTapNHold(true);
    KillPendingAction();
}

// Uses the count carried by the signal, where the other callers of TryToMoveOn ask the resource
// service for the balance.
void IdleTutorialService::ResourceCountChanged(const shared::ResourcesChangedSignal& signal) {
    if (signal.Resource != common::ResourceType::Dollars) return;
    TryToMoveOn(signal.Count);
}

void IdleTutorialService::HandleTuningButtonClick() {
    if (GetStage() != TutorialStage::OfferToBuyFirstTuning) return;
    // The wait is tied to _life, so it ends with the service instead of resuming on a destroyed
    // object.
    HighlightFirstTuningAfterStep().Forget(_life);
}

engine::Task<> IdleTutorialService::HighlightFirstTuningAfterStep() {
    // The panel lays its items out at the end of the frame it opens in: lifted before that, the item would leave
    // from where it stood while the panel was shut. Two frames are after that layout from any phase.
    co_await engine::NextStep();
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    Report(TutorialSubStage::Step_2);
    _idleTutorialUI->EnableTuningButtonFade(false);
    _idleTutorialUI->EnableTuningSelectFade(true);
}

// The category of the clicked item plays no part: in this stage a click on whichever item counts.
// The panel is still open at this moment, so SetStage cannot run on into the stamina offer even
// with enough dollars; that waits for HandleTuningBackButtonClick or a later event with the panel
// closed.
void IdleTutorialService::HandleTuningPurchased() {
    if (GetStage() != TutorialStage::OfferToBuyFirstTuning) return;
    _idleTutorialUI->EnableTuningSelectFade(false);
    Report(TutorialSubStage::Step_3);
    SetStage(TutorialStage::SaveUpForFirstStatUpgrade);
}

void IdleTutorialService::HandleTuningBackButtonClick() {
    // The click closed the panel, whatever order the signal and the click arrive in.
    _isTuningOpen = false;
    // The flag keeps the step to one report per service, however often the panel is opened and
    // closed while saving. It is not stored, so it starts out false again on the next visit to the
    // scene.
    if (GetStage() == TutorialStage::SaveUpForFirstStatUpgrade && !_isPressedOnceBackTuning) {
        _isPressedOnceBackTuning = true;
        Report(TutorialSubStage::Step_4);
    }
    // Money earned while the panel was open was ignored by TryToMoveOn, so the balance is checked
    // here instead of waiting for the next change.
    TryToMoveOn(_resources->GetDollars());
}

// The stream does not say which stat was clicked, so the stage decides how the click is read: as
// the stamina step or as the power step. In other stages the click changes nothing here.
void IdleTutorialService::HandleStatUpdateClick() {
    const TutorialStage stage = GetStage();
    if (stage == TutorialStage::OfferToBuyFirstStat) {
        Report(TutorialSubStage::Step_5);
        SetStage(TutorialStage::WaitForFirstDetail);
    } else if (stage == TutorialStage::OfferToBuyPower) {
        Report(TutorialSubStage::Step_11_3);
        // Entering it checks the rating at once: a level that was enough offers the race straight away.
        SetStage(TutorialStage::WaitForRaceRating);
    }
}

void IdleTutorialService::ChestOpened() {
    // Chests opened later in play arrive on the same stream; the flag lets through the one that
    // the tutorial forced, and clearing it keeps the step from being reported twice.
    if (!_isOpeningFirstChest) return;
    _isOpeningFirstChest = false;
    Report(TutorialSubStage::Step_6);
}

void IdleTutorialService::BoxClosed() {
    // Cleared before anything else, because TryToMoveOn returns at once while it is set.
    _isBoxShown = false;
    if (GetStage() == TutorialStage::WaitForFirstDetail) {
        Report(TutorialSubStage::Step_7);
        SetStage(TutorialStage::GarageOpenOffer);
        return;
    }
    TryToMoveOn(_resources->GetDollars());
}

void IdleTutorialService::HandleDetailUnlocked() {
    // Acts on the first unlock before the tutorial is finished and ignores later ones.
    // KeepTutorialDetail sets the same flag, so a detail found already owned on entry counts as
    // that first unlock.
    if (TutorialStageProvider::IsFinished(_preferences->Store()) || _isFirstDetailUnlocked) return;
    common::GarageTutorialHelper::SaveTutorialDetailById(_preferences->Store(), TutorialDetailId);
    _isFirstDetailUnlocked = true;
}

void IdleTutorialService::HandleGarageButtonClick() {
    const TutorialStage stage = GetStage();
    if (stage != TutorialStage::GarageOpenOffer && stage != TutorialStage::GarageSwitchDetailOffer) return;
    // The highlight is removed in both stages, but the report and the change of stage belong to
    // the first click alone.
    _idleTutorialUI->EnableGarageSelectFade(false);
    if (stage == TutorialStage::GarageSwitchDetailOffer) return;
    Report(TutorialSubStage::Step_8);
    // Stored without its entry actions: those would switch the garage highlight, just removed,
    // back on while the player is leaving the scene.
    SetStageWithoutProcess(TutorialStage::GarageSwitchDetailOffer);
}

void IdleTutorialService::HandleRaceButtonClick() {
    const TutorialStage stage = GetStage();
    if (stage != TutorialStage::RaceOffer && stage != TutorialStage::RaceInputShowcase) return;
    // Same pattern as the garage button: the highlight goes in both stages, and the step is
    // reported once, on the way from RaceOffer to RaceInputShowcase.
    _idleTutorialUI->EnableRaceSelectFade(false);
    if (stage == TutorialStage::RaceInputShowcase) return;
    // Running the entry actions here would bring the race highlight back, since RaceInputShowcase
    // shares them with RaceOffer.
    SetStageWithoutProcess(TutorialStage::RaceInputShowcase);
    Report(TutorialSubStage::Step_11_4);
}

void IdleTutorialService::HandleRatingChanged() {
    if (GetStage() != TutorialStage::WaitForRaceRating) return;
    // The balance merely fills the parameter; in WaitForRaceRating the decision rests on the
    // rating.
    TryToMoveOn(_resources->GetDollars());
}

void IdleTutorialService::TryToMoveOn(const cpp_int& dollars) {
    // Nothing is remembered for later: a check refused here is made again when the box closes,
    // when the panel's back button is clicked, or at the next change of dollars.
    if (_isTuningOpen || _isBoxShown) return;
    switch (GetStage()) {
        case TutorialStage::SaveUpForTheFirstTuning:
            if (dollars >= CheapestTuningPrice()) SetStage(TutorialStage::OfferToBuyFirstTuning);
            break;
        case TutorialStage::SaveUpForFirstStatUpgrade:
            // A capped stat moves on whatever the balance, since saving for it would have no end;
            // the offer stage then sees the cap and skips itself. Otherwise the exact price is
            // enough: 500 dollars for a price of 500 starts the offer.
            if (_statsHandler->IsStaminaCurrentlyMaxed() || dollars >= _statsHandler->GetCurrentStaminaPrice())
                SetStage(TutorialStage::OfferToBuyFirstStat);
            break;
        case TutorialStage::SaveUpForPowerUpgrade:
            if (_statsHandler->IsPowerCurrentlyMaxed() || dollars >= _statsHandler->GetCurrentPowerPrice()) {
                SetStage(TutorialStage::OfferToBuyPower);
                Report(TutorialSubStage::Step_11_2);
            }
            break;
        case TutorialStage::WaitForRaceRating:
            if (_raceService->IsEnoughRating()) SetStage(TutorialStage::RaceOffer);
            break;
        default:
            break;
    }
}

// Worked out from the current project's config at each call, so the figure is not tied to an
// earlier project. With prices of 300, 120 and 200 it gives 120, and saving ends at 120 dollars.
cpp_int IdleTutorialService::CheapestTuningPrice() {
    const auto& tunings = _progress->GetCurrentProjectConfig().Tunings;
    // The first of equal prices; without tunings nothing is ever enough.
    const auto cheapest = std::ranges::min_element(
        tunings, [](const common::TuningConfig& a, const common::TuningConfig& b) { return a.Price() < b.Price(); });
    if (cheapest == tunings.end()) return -1;
    return cheapest->Price();
}

// Looks at the player's detail progress, not at the id kept for the garage, so a stored id without
// the detail does not count as owning it.
bool IdleTutorialService::OwnsTutorialDetail() {
    return std::ranges::any_of(_progress->GetCurrentDetailProgress(),
                               [](const common::DetailProgress& detail) { return detail.Id == TutorialDetailId; });
}

void IdleTutorialService::KeepTutorialDetail() {
    _isFirstDetailUnlocked = true;
    // The default of -1 differs from the tutorial id of 90, so a key that was never written leads
    // to a save, while a matching one is left alone.
    if (_preferences->Store().GetInt(common::GarageTutorialHelper::TutorialDetailKey, -1) == TutorialDetailId) return;
    common::GarageTutorialHelper::SaveTutorialDetailById(_preferences->Store(), TutorialDetailId);
}

// Called on every ProcessCurrentState, and so on every SetStage. Without the flag each change of
// stage would add another set of subscriptions, and one click would run its handler several times.
void IdleTutorialService::FollowHud() {
    if (_isFollowingHud) return;
    _isFollowingHud = true;
    _disposable.Add(_uiController->StatUpdateClicked().Subscribe([this] { HandleStatUpdateClick(); }));
    _disposable.Add(_uiController->TuningBackButtonClicked().Subscribe([this] { HandleTuningBackButtonClick(); }));
    _disposable.Add(_uiController->TuningButtonClicked().Subscribe([this] { HandleTuningButtonClick(); }));
    _disposable.Add(_uiController->GarageButtonClick().Subscribe([this] { HandleGarageButtonClick(); }));
    _disposable.Add(_uiController->RaceButtonClick().Subscribe([this] { HandleRaceButtonClick(); }));
    _disposable.Add(
        _uiController->TuningSelected().Subscribe([this](common::DetailCategory) { HandleTuningPurchased(); }));
}

// Harmless with nothing pending, as when a finger is lifted with no timer running. Resetting the
// handle leaves no reference to the killed tween.
void IdleTutorialService::KillPendingAction() {
    _tween.Kill();
    _tween = {};
}

void IdleTutorialService::LogStage(TutorialStage stage) const {
    common::TesselLogger::Log(fmt::format("Tutorial Stage: [{}]", engine::EnumName(stage)),
                              TutorialStageProvider::TutorialLogColor, common::TesselLogTag::Gameplay);
}

}  // namespace game::idle
