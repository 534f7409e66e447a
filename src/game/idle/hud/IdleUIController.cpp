/*
 * Connects the idle HUD to the game's services in both directions. Clicks arrive as streams and
 * turn into purchases, scene loads, bonus use or camera moves; changes of stats, resources,
 * bonuses and ads come back as events that rewrite the matching part of the HUD. The controller
 * holds pointers to its collaborators and reads levels, prices and ratings from them anew at each
 * refresh. Setup makes the subscriptions and must run before clicks have any effect; Dispose ends
 * them. The tuning panel adds a mode of its own, in which player input is off and a tuning can
 * bring the camera to it.
 */
#include "game/idle/hud/IdleUIController.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/framework/input/IInputService.h"
#include "common/framework/scenes/ISceneLoader.h"
#include "common/platform/ads/ADSService.h"
#include "common/platform/analytics/CustomAnalyticsService.h"
#include "common/platform/settings/ChangedSpeedUnitSignal.h"
#include "engine/core/NumberText.h"
#include "engine/core/Rounding.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/idle/bonuses/IdleStatsBonusHandler.h"
#include "game/idle/camera/IdleCameraService.h"
#include "game/idle/hud/IdleBonusButton.h"
#include "game/idle/hud/IdleGameUI.h"
#include "game/idle/hud/IdleUIConstants.h"
#include "game/idle/player/IdlePlayerModel.h"
#include "game/idle/tuning/IdleTuningService.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/formatting/PriceValidator.h"
#include "game/shared/formatting/SpeedUnitViewProvider.h"
#include "game/shared/hud/IdleTuningButton.h"
#include "game/shared/hud/MainUIController.h"
#include "game/shared/lootboxes/LootBoxService.h"
#include "game/shared/purchases/PurchaseService.h"
#include "game/shared/racing/RacingDataService.h"
#include "game/shared/signals/BoxClosedSignal.h"
#include "game/shared/signals/BoxOpenedSignal.h"
#include "game/shared/signals/ResourcesChangedSignal.h"
#include "game/shared/stats/PlayerStatsHandler.h"
#include "game/shared/windows/RatingNeededWindow.h"
#include "game/shared/windows/RatingSuggestWindow.h"
#include "game/shared/windows/WindowService.h"

namespace game::idle {

using common::BonusType;
using common::StatType;

// Only stores the addresses of its collaborators, so they must all outlive the controller. Nothing
// is subscribed or drawn until Setup.
IdleUIController::IdleUIController(shared::WindowService& windowService, IdleGameUI& ui, IdlePlayerModel& model,
                                   common::IPlayerProgressProvider& progress, shared::PurchaseService& purchaseService,
                                   shared::PlayerStatsHandler& statsHandler, common::ISceneLoader& sceneLoader,
                                   shared::MainUIController& mainUIController, IdleTuningService& tuningService,
                                   shared::RacingDataService& raceService, IdleStatsBonusHandler& bonusHandler,
                                   common::IInputService& inputService, shared::ResourceService& resources,
                                   IdleCameraService& cameraService, engine::SignalBus& signalBus,
                                   common::ADSService& adsService, shared::LootBoxService& lootBoxService)
    : _ui(&ui),
      _model(&model),
      _progress(&progress),
      _windowService(&windowService),
      _purchaseService(&purchaseService),
      _mainUIController(&mainUIController),
      _statsHandler(&statsHandler),
      _sceneLoader(&sceneLoader),
      _resources(&resources),
      _cameraService(&cameraService),
      _signalBus(&signalBus),
      _adsService(&adsService),
      _lootBoxService(&lootBoxService),
      _tuningService(&tuningService),
      _raceService(&raceService),
      _bonusHandler(&bonusHandler),
      _inputService(&inputService) {}

// The handlers made in Setup capture this, so they must be gone before the members are.
IdleUIController::~IdleUIController() {
    Dispose();
}

// Fires on a click, whether or not the purchase then succeeds. The merged stream carries no value,
// so a subscriber cannot tell which of the three buttons was pressed.
engine::Stream<engine::Unit> IdleUIController::StatUpdateClicked() const {
    return engine::Stream<engine::Unit>::Merge(
        {_ui->PowerUpgradeClick(), _ui->StaminaUpgradeClick(), _ui->IncomeUpgradeClick()});
}

engine::Stream<engine::Unit> IdleUIController::TuningButtonClicked() const {
    return _ui->TuningOpenButtonClick();
}

engine::Stream<engine::Unit> IdleUIController::TuningBackButtonClicked() const {
    return _ui->TuningBackButtonClick();
}

engine::Stream<engine::Unit> IdleUIController::GarageButtonClick() const {
    return _ui->GarageOpenButtonClick();
}

engine::Stream<engine::Unit> IdleUIController::RaceButtonClick() const {
    return _ui->RaceOpenButtonClick();
}

// Hands out the stream that the HUD builds in its own Setup, so take it after this controller's
// Setup has run.
engine::Stream<common::DetailCategory> IdleUIController::TuningSelected() const {
    return _ui->TuningOfCategorySelected();
}

// Run it once: subscriptions add up, so after a second call one click on the power button would
// request two purchases.
void IdleUIController::Setup(std::vector<engine::Handle<shared::IdleTuningButton>> tuningButtons,
                             std::vector<engine::Handle<IdleBonusButton>> bonusButtons,
                             const std::string& projectName) {
    _tuningService->Setup();
    if (_ui->Canvas) _mainUIController->CanvasUIBind(*_ui->Canvas);
    _mainUIController->UpdateRaceView(projectName, _statsHandler->GetCurrentRating());
    // Must come before the subscriptions below, because this call builds the category and bonus
    // streams they listen to.
    _ui->Setup(std::move(tuningButtons), std::move(bonusButtons));

    _disposable.Add(_ui->PowerUpgradeClick().Subscribe([this] { HandlePowerUpgradeButtonClick(); }));
    _disposable.Add(_ui->IncomeUpgradeClick().Subscribe([this] { _purchaseService->RequestPurchaseIncome(); }));
    _disposable.Add(_ui->StaminaUpgradeClick().Subscribe([this] { _purchaseService->RequestPurchaseStamina(); }));
    _disposable.Add(_ui->GarageOpenButtonClick().Subscribe([this] { GoToGarageScene(); }));
    _disposable.Add(_ui->TuningOpenButtonClick().Subscribe([this] { ShowTuningView(true, false); }));
    _disposable.Add(_ui->RaceOpenButtonClick().Subscribe([this] { HandleRaceButtonClicked(); }));
    _disposable.Add(_ui->TuningBackButtonClick().Subscribe([this] { ShowTuningView(false, false); }));
    // The click starts a task that waits for the camera, so it is tied to _life and does not hold
    // up the stream.
    _disposable.Add(_ui->TuningOfCategorySelected().Subscribe(
        [this](common::DetailCategory category) { HandleTuningButtonClick(category).Forget(_life); }));
    _disposable.Add(_ui->BonusSelected().Subscribe([this](BonusType type) { HandleBonusButtonClick(type); }));
    _disposable.Add(_model->StaminaPercent.Subscribe([this](float percent) { UpdateStaminaBar(percent); }));
    _disposable.Add(_model->Speed.Subscribe([this](float speed) { UpdateSpeedBar(speed); }));

    _disposable.Add(
        _bonusHandler->OnBonusApplied.Subscribe([this](BonusType type) { ChangeViewWithBonusApplied(type); }));
    _disposable.Add(_bonusHandler->OnBonusEnded.Subscribe([this](BonusType type) { ChangeViewWithBonusEnded(type); }));
    _disposable.Add(
        _bonusHandler->OnBonusReadyToUse.Subscribe([this](BonusType type) { SetBonusReadyToUseView(type); }));
    _disposable.Add(
        _bonusHandler->OnBonusCooldown.Subscribe([this](const BonusTimeLeft& left) { UpdateBonusCooldownView(left); }));
    _disposable.Add(
        _bonusHandler->OnBonusProcessing.Subscribe([this](const BonusTimeLeft& left) { UpdateBonusActiveView(left); }));
    _disposable.Add(_statsHandler->OnStatUpgraded.Subscribe([this](StatType stat) { UpdateViewWithStat(stat); }));
    _disposable.Add(_adsService->OnRewardedShow.Subscribe([this] { RewardShowHandle(); }));
    _disposable.Add(_adsService->OnRewardedHide.Subscribe([this] { RewardHideHandle(); }));
    _disposable.Add(_adsService->OnRewardedFailed.Subscribe([this] { RewardFailedHandle(); }));

    // The power button's info line shows a speed with its unit, so a change of unit has to redraw
    // it.
    _signals.push_back(_signalBus->Subscribe<common::ChangedSpeedUnitSignal>([this] { UpdatePowerUpgradeView(); }));
    _signals.push_back(_signalBus->Subscribe<shared::ResourcesChangedSignal>(
        [this](const shared::ResourcesChangedSignal& signal) { UpdateViewWithResource(signal); }));
    _signals.push_back(_signalBus->Subscribe<shared::BoxOpenedSignal>([this] { BlockUIInteractions(); }));
    _signals.push_back(_signalBus->Subscribe<shared::BoxClosedSignal>([this] { UnblockUIInteractions(); }));

    // Starts with the panel closed. The second argument keeps this first closing out of the
    // analytics, as the player has not gone back from anywhere.
    ShowTuningView(false, true);
}

// Redraws the buttons, badges and tuning items from current data. The heat bar, speedometer and
// bonus buttons are left out, since their own streams drive them.
void IdleUIController::UpdateFullView() {
    UpdatePowerUpgradeView();
    UpdateStaminaUpgradeView();
    UpdateIncomeUpgradeView();
    UpdateRaceView();
    UpdateGarageView();
    UpdateTuningCountView();
    UpdateTuningPurchasableView();
}

// The destructor calls this too, so after an explicit call it runs a second time. Subscriptions go
// first, so no click can start a new tuning task once _life has ended.
void IdleUIController::Dispose() {
    _disposable.Dispose();
    _signals.clear();
    _life.End();
}

// The garage badge shows while at least one tuning record of the current project is still
// unchecked by the player; with no records it stays off.
void IdleUIController::UpdateGarageView() {
    const std::vector<common::TuningProgress>& tunings = _progress->GetCurrentTuningProgress();
    _ui->UpdateGarageView(
        std::ranges::any_of(tunings, [](const common::TuningProgress& tuning) { return !tuning.CheckedByPlayer; }));
}

void IdleUIController::UpdateDistancePassed(float distance) {
    if (_ui->DistanceText) _ui->DistanceText->Text = engine::NumberText::Format(distance, "0.##") + " mi";
}

// Also dims the tuning panel when off, unlike the loot box handlers, which switch the raycasts
// alone.
void IdleUIController::EnableUIRaycast(bool enable) {
    _ui->EnableRaycastsNTuningAlpha(enable);
}

// Switches between driving and the tuning panel. The speedometer and player input are on exactly
// when the panel is closed. Opening stops after the view is logged; closing also has to undo what
// selecting a tuning set up: the traffic and tuning previews, the camera and the selection. The
// undo runs even if no tuning was selected, as in the call from Setup.
void IdleUIController::ShowTuningView(bool show, bool init) {
    _mainUIController->ShowSpeedometer(!show);
    _ui->ShowTuningView(show);
    _inputService->Enable(!show);
    _signalBus->Fire(_idleTuningOpenedSignal.Refresh(show));
    if (show) {
        common::CustomAnalyticsService::LogView(common::Views::Tuning);
        return;
    }
    _inputService->ForciblyEndInput();
    FireTrafficPreview(false);
    _signalBus->Fire(_idleTuningPreviewSignal.Refresh(false));
    _cameraService->SetBackToMainCamera();
    _tuningService->DeselectLastSelectedTuning();
    if (!init) common::CustomAnalyticsService::LogView(common::Views::Idle);
}

// White below 0.75 heat, then a straight blend to red at 1. For example, heat 0.875 gives t =
// (0.875 - 0.75) / 0.25 = 0.5 and the colour (1, 0.5, 0.5, 1).
glm::vec4 IdleUIController::CalculateStaminaBarColor(float heat) {
    if (heat < IdleUIConstants::StartChangingBarColorPercent) return IdleUIConstants::DefaultStaminaBarColor;
    // The clamp keeps the colour at full red if heat goes above 1, which happens when the stamina
    // share drops below zero.
    const float t =
        std::clamp((heat - IdleUIConstants::StartChangingBarColorPercent) / IdleUIConstants::InterpolatedStaminaPercent,
                   0.0f, 1.0f);
    const glm::vec4 from = IdleUIConstants::DefaultStaminaBarColor;
    const glm::vec4 to = IdleUIConstants::EmptyStaminaBarColor;
    return from + (to - from) * t;
}

// The rating is recomputed only after a successful purchase. Income and stamina have no such step,
// in line with UpdateViewWithStat, where they do not touch the race view.
void IdleUIController::HandlePowerUpgradeButtonClick() {
    if (_purchaseService->RequestPurchasePower()) _raceService->UpdateRating();
}

// An owned tuning is selected and shown; one not yet owned is bought first and then shown with its
// opening animation. The config pointer is held across the camera move, so the provider's data
// must stay in place until the task ends.
engine::Task<> IdleUIController::HandleTuningButtonClick(common::DetailCategory category) {
    const common::TuningConfig* config = nullptr;
    try {
        config = &_progress->GetTuningOfCategoryForCurrentProject(category);
    } catch (const std::invalid_argument&) {
        // The project has no tuning for this category, so the click is dropped. Other exception
        // types are not caught here.
        co_return;
    }
    if (_tuningService->IsTuningPurchased(category)) {
        // When the selection is refused, the camera stays where it is.
        if (_tuningService->TryToSelectTuning(category)) co_await FocusCameraOnTuning(*config);
        co_return;
    }
    // Payment comes before the camera move, so a refused purchase changes nothing on screen.
    if (!_tuningService->TryToPurchaseTuning(category)) co_return;
    co_await FocusCameraOnTuning(*config);
    // Waits for the camera, so that the opening and the rating number play with the tuning in
    // view.
    _tuningService->AnimateOpenLastSelectedTuning();
    // A tuning that adds no rating shows no "+0". The number flies to the rating label owned by
    // the main UI.
    if (config->RatingAddValue > 0) _ui->EmitRatingAddNumber(config->RatingAddValue, _mainUIController->RatingNumber());
    _raceService->UpdateRating();
    // The purchase can change counts, affordability, the garage badge and the race button
    // together, so everything is redrawn, after the rating has been updated.
    UpdateFullView();
}

// Touches are off and the panel is dimmed while the camera travels, so a second item cannot be
// tapped midway. Both previews stay on after arrival; closing the panel in ShowTuningView ends
// them.
engine::Task<> IdleUIController::FocusCameraOnTuning(const common::TuningConfig& config) {
    FireTrafficPreview(true);
    _signalBus->Fire(_idleTuningPreviewSignal.Refresh(true));
    _ui->EnableRaycastsNTuningAlpha(false);
    co_await _cameraService->FocusOnTuning(config);
    _ui->EnableRaycastsNTuningAlpha(true);
}

void IdleUIController::HandleBonusButtonClick(BonusType type) {
    _bonusHandler->ApplyBonus(type);
}

// There are three outcomes: enough rating starts the race at once; too little rating for a race
// that requires it opens a window that can only be closed; otherwise the window warns the player
// but still offers the race.
void IdleUIController::HandleRaceButtonClicked() {
    if (_raceService->IsEnoughRating()) {
        GoToRace();
        return;
    }
    const float needed = _raceService->NeededRating();
    const float current = _statsHandler->GetCurrentRating();
    if (_raceService->IsRatingRequired()) {
        auto& window = _windowService->Open<shared::RatingNeededWindow>(common::WindowType::IdleRatingNeeded);
        window.Setup(needed, current, [this] { _windowService->Close(common::WindowType::IdleRatingNeeded); });
        return;
    }
    auto& window = _windowService->Open<shared::RatingSuggestWindow>(common::WindowType::IdleRatingSuggest);
    window.Setup(
        needed, current, [this] { _windowService->Close(common::WindowType::IdleRatingSuggest); },
        [this] { GoToRace(); });
}

// Reached both straight from the button and from the suggestion window, so it closes both rating
// windows without checking which, if either, is open.
void IdleUIController::GoToRace() {
    _windowService->Close(common::WindowType::IdleRatingSuggest);
    _windowService->Close(common::WindowType::IdleRatingNeeded);
    // The load outlives this scene, and this controller with it.
    _sceneLoader->LoadWithCurtain(SceneName::Race).Forget(engine::World::Current().Life());
}

// Uses the world's life for the same reason as GoToRace: Dispose ends _life while the load is
// still needed.
void IdleUIController::GoToGarageScene() {
    _sceneLoader->LoadWithCurtain(SceneName::Garage).Forget(engine::World::Current().Life());
}

// Stored levels count from zero and the HUD counts from one, so level 0 is shown as 1; the stamina
// and income views do the same. Dollars equal to the price are enough.
void IdleUIController::UpdatePowerUpgradeView() {
    const boost::multiprecision::cpp_int price = _statsHandler->GetCurrentPowerPrice();
    const std::string info =
        fmt::format("{} {}", shared::SpeedUnitViewProvider::GetSpeedViewValue(_statsHandler->GetCurrentSpeed()),
                    shared::SpeedUnitViewProvider::GetSpeedUnitMeasurement());
    _ui->UpdatePowerUpgradeView(_progress->GetCurrentUpgradeProgress().PowerLevel + 1, price, info,
                                _statsHandler->IsPowerCurrentlyMaxed(), _resources->GetDollars() >= price);
}

void IdleUIController::UpdateStaminaUpgradeView() {
    const boost::multiprecision::cpp_int price = _statsHandler->GetCurrentStaminaPrice();
    const std::string info = engine::NumberText::Format(_statsHandler->GetCurrentStamina(), "F1") + " s";
    _ui->UpdateStaminaUpgradeView(_progress->GetCurrentUpgradeProgress().StaminaLevel + 1, price, info,
                                  _statsHandler->IsStaminaCurrentlyMaxed(), _resources->GetDollars() >= price);
}

void IdleUIController::UpdateIncomeUpgradeView() {
    const boost::multiprecision::cpp_int price = _statsHandler->GetCurrentIncomePrice();
    // The price formatter takes a whole number, so the income is rounded for display only; the
    // stat itself is untouched.
    const std::int32_t income = engine::RoundHalfToEvenInt(_statsHandler->GetCurrentIncome());
    const std::string info = shared::PriceValidator::AsInGamePrice(boost::multiprecision::cpp_int(income)) + " $";
    _ui->UpdateIncomeUpgradeView(_progress->GetCurrentUpgradeProgress().IncomeLevel + 1, price, info,
                                 _statsHandler->IsIncomeCurrentlyMaxed(), _resources->GetDollars() >= price);
}

// With races left, the button names the next one: 2 passed of 5 shows race 3 of 5. Once all are
// passed it switches to the completed look and the rating is not refreshed here.
void IdleUIController::UpdateRaceView() {
    const std::int32_t passed = _raceService->PassedCount();
    const std::int32_t total = _raceService->TotalCount();
    if (total == passed) {
        _ui->SetRaceButtonCompletedView(passed);
        return;
    }
    // Comes before the two reads below, so that the number shown and the check for enough rating
    // both follow the update.
    _raceService->UpdateRating();
    _mainUIController->UpdateCurrentRating(_statsHandler->GetCurrentRating());
    _ui->UpdateRaceView(passed + 1, total, _raceService->IsEnoughRating());
}

void IdleUIController::UpdateTuningCountView() {
    const int purchased = _tuningService->PurchasedCount();
    const int total = _tuningService->TotalCount();
    _ui->UpdateTuningView(purchased, total, _tuningService->HasTuningsToBuyNow());
    // A project without tunings is not expected; its bar stays empty.
    _ui->UpdateTuningPurchaseView(_progress->GetCurrentTuningProgress(),
                                  total > 0 ? float(purchased) / float(total) : 0.0f);
}

void IdleUIController::UpdateTuningPurchasableView() {
    _ui->UpdateTuningCurrencyPurchasableView(_resources->GetDollars());
}

// Handling and armor have no upgrade button on this HUD, but they do lead to a refresh of the race
// view, as power does. Stats not listed change nothing here.
void IdleUIController::UpdateViewWithStat(StatType stat) {
    switch (stat) {
        case StatType::Power:
            UpdatePowerUpgradeView();
            UpdateRaceView();
            return;
        case StatType::Handling:
        case StatType::Armor:
            UpdateRaceView();
            return;
        case StatType::Stamina:
            UpdateStaminaUpgradeView();
            return;
        case StatType::Income:
            UpdateIncomeUpgradeView();
            return;
        default:
            return;
    }
}

// Prices and the tuning count are redrawn for a change in whichever resource; the affordability of
// the tuning items depends on dollars alone, so it waits for that one.
void IdleUIController::UpdateViewWithResource(const shared::ResourcesChangedSignal& signal) {
    UpdateTuningCountView();
    UpdatePowerUpgradeView();
    UpdateIncomeUpgradeView();
    UpdateStaminaUpgradeView();
    if (signal.Resource == common::ResourceType::Dollars) UpdateTuningPurchasableView();
}

// The model reports stamina left while both displays show heat, its complement: 0.25 stamina left
// is 0.75 heat. The HUD bar and the main UI's temperature get the same value and colour, so they
// cannot disagree.
void IdleUIController::UpdateStaminaBar(float staminaPercent) {
    const float heat = 1.0f - staminaPercent;
    const glm::vec4 color = CalculateStaminaBarColor(heat);
    _ui->UpdateStaminaBar(heat, color);
    _mainUIController->UpdateTemperature(heat, color);
}

void IdleUIController::UpdateSpeedBar(float speed) {
    _mainUIController->UpdateSpeedometer(speed);
}

void IdleUIController::SetBonusReadyToUseView(BonusType type) {
    if (IdleBonusButton* button = _ui->GetBonusView(type)) button->ShowReadyToUseView(true);
}

// The bonus type may have no button, in which case GetBonusView returns null. The heat bar is
// hidden regardless of that, since heat means nothing while stamina is infinite.
void IdleUIController::ChangeViewWithBonusApplied(BonusType type) {
    if (IdleBonusButton* button = _ui->GetBonusView(type)) button->ShowActiveView(true);
    if (type == BonusType::Infinite_Stamina) _ui->ShowStaminaView(false);
}

// Brings back the heat bar that ChangeViewWithBonusApplied hid, so the two type checks must stay
// matched.
void IdleUIController::ChangeViewWithBonusEnded(BonusType type) {
    if (IdleBonusButton* button = _ui->GetBonusView(type)) button->ShowCooldownView(true);
    if (type == BonusType::Infinite_Stamina) _ui->ShowStaminaView(true);
}

void IdleUIController::UpdateBonusActiveView(const BonusTimeLeft& left) {
    if (IdleBonusButton* button = _ui->GetBonusView(left.Type)) button->UpdateActiveTimeLeft(left.Seconds);
}

void IdleUIController::UpdateBonusCooldownView(const BonusTimeLeft& left) {
    if (IdleBonusButton* button = _ui->GetBonusView(left.Type)) button->UpdateCooldownTimeLeft(left.Seconds);
}

// The traffic preview is on for as long as a rewarded ad is up; the hide and failure handlers turn
// it off again.
void IdleUIController::RewardShowHandle() {
    FireTrafficPreview(true);
}

void IdleUIController::RewardHideHandle() {
    // A loot box on show keeps the traffic hidden itself.
    if (!_lootBoxService->IsPreview()) FireTrafficPreview(false);
}

// A failure ends the preview just as hiding does, and likewise leaves it on while a loot box is on
// show.
void IdleUIController::RewardFailedHandle() {
    if (!_lootBoxService->IsPreview()) FireTrafficPreview(false);
}

// Called when a loot box opens; the matching close signal restores touch, and the tuning panel's
// fade is left alone both times.
void IdleUIController::BlockUIInteractions() {
    _ui->EnableRaycasts(false);
}

void IdleUIController::UnblockUIInteractions() {
    _ui->EnableRaycasts(true);
}

// True asks for the traffic to be hidden, false for its return. Ads, tuning focus and closing the
// panel all send this one signal without counting requests, so the last one sent wins.
void IdleUIController::FireTrafficPreview(bool isPreview) {
    _signalBus->Fire(_trafficPreviewSignal.Refresh(isPreview));
}

}  // namespace game::idle
