/*
 * Drives the main HUD: callers report game state here, and it is passed on to the views that
 * MainUI holds. Initialize puts the HUD in its starting state and subscribes to the unit change
 * and the shop's close button; Dispose ends both subscriptions. The last speed is kept so that the
 * speedometer can be redrawn without a new reading. Missing views are skipped, so most calls
 * quietly do nothing without them. Fades run as tweens held in members, and a new fade first kills
 * the one before it.
 */
#include "game/shared/hud/MainUIController.h"

#include <fmt/format.h>

#include <cmath>

#include "common/platform/purchasing/ShopView.h"
#include "common/platform/settings/ChangedSpeedUnitSignal.h"
#include "common/platform/settings/SettingsView.h"
#include "engine/async/Tween.h"
#include "engine/inject/SignalBus.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/shared/currencies/ResourceView.h"
#include "game/shared/formatting/SpeedUnitViewProvider.h"
#include "game/shared/hud/InteractableCanvas.h"
#include "game/shared/hud/MainUI.h"
#include "game/shared/hud/ProjectPanelView.h"
#include "game/shared/hud/SpeedometerView.h"
#include "game/shared/hud/TemperatureView.h"

namespace game::shared {

MainUIController::MainUIController(MainUI& view, engine::SignalBus& signalBus) : _view(&view), _signalBus(&signalBus) {}

void MainUIController::Initialize() {
    ForcibleUpdateShopsView();
    DisableAdditionalUI();
    // The handler reads the shared unit flag, so the flag must be updated before this signal is
    // fired.
    _speedUnitChanged = _signalBus->Subscribe<common::ChangedSpeedUnitSignal>([this] { UpdateSpeedometerValue(); });
    if (_view && _view->Shop && _view->Shop->CloseButton)
        _shopClosed = _view->Shop->CloseButton->Clicked().Subscribe([this] { CloseShop(); });
    // Hides the gameplay, shop and settings canvases, and through EnableSettingsUI(false) also
    // turns on the raycasters of the other canvases.
    EnableAllUI(false);
}

void MainUIController::Dispose() {
    // The advert tween's completion callback captures this controller and starts an endless loop,
    // so it is stopped here.
    _adsAnimation.Kill();
    _speedUnitChanged.Unsubscribe();
    _shopClosed.Dispose();
}

common::SettingsView* MainUIController::GetSettingsView() {
    return _view ? _view->Settings.Get() : nullptr;
}

engine::Node* MainUIController::WindowsParent() const {
    return _view ? _view->WindowsParent.Get() : nullptr;
}

engine::Node* MainUIController::TutorialRoot() const {
    return _view ? _view->TutorialRoot.Get() : nullptr;
}

engine::RectTransform* MainUIController::RatingNumber() const {
    return _view && _view->ProjectPanel ? _view->ProjectPanel->RatingNumber() : nullptr;
}

void MainUIController::EnableAllUI(bool enable) {
    EnableGameplayUI(enable);
    EnableShopUI(enable);
    EnableSettingsUI(enable);
}

void MainUIController::EnableGameplayUI(bool enable) {
    if (!_view) return;
    if (InteractableCanvas* canvas = _view->CanvasOf(MainCanvasType::Gameplay)) canvas->Enable(enable);
}

void MainUIController::EnableShopUI(bool enable) {
    if (!_view) return;
    if (InteractableCanvas* canvas = _view->CanvasOf(MainCanvasType::Shop)) canvas->Enable(enable);
}

// Makes the settings modal: while they are open, the other canvases stay visible but take no
// touches. Closing turns those raycasters on whatever their state was before, as no earlier state
// is kept.
void MainUIController::EnableSettingsUI(bool enable) {
    if (!_view) return;
    for (const auto& [type, canvas] : _view->Canvases)
        if (type != MainCanvasType::Settings && canvas) canvas->EnableRaycaster(!enable);
    if (InteractableCanvas* settings = _view->CanvasOf(MainCanvasType::Settings)) {
        settings->Enable(enable);
        settings->EnableRaycaster(enable);
    }
}

// The mode is chosen at the moment of the call; a render camera assigned later does not affect a
// canvas already bound.
void MainUIController::CanvasUIBind(engine::Canvas& canvas) {
    if (_view && _view->UIRenderCamera) {
        canvas.Mode = engine::CanvasMode::ScreenCamera;
        canvas.WorldCamera = _view->UIRenderCamera;
    } else {
        canvas.Mode = engine::CanvasMode::ScreenOverlay;
    }
}

void MainUIController::SetAsTopCanvas() {
    if (!_view) return;
    if (InteractableCanvas* windows = _view->CanvasOf(MainCanvasType::Windows); windows && windows->Canvas)
        windows->Canvas->SortOrder = TopCanvasOrder;
}

// Unlike EnableSettingsUI, this switches the raycaster of every canvas in the table, Settings
// included, and hides the Windows canvas as well.
void MainUIController::SetLootBoxOpenedUIState(bool lootBoxOpened) {
    if (!_view) return;
    for (const auto& [type, canvas] : _view->Canvases)
        if (canvas) canvas->EnableRaycaster(!lootBoxOpened);
    if (InteractableCanvas* windows = _view->CanvasOf(MainCanvasType::Windows)) windows->Enable(!lootBoxOpened);
}

void MainUIController::ShowSpeedometer(bool show) {
    if (_view && _view->Speedometer) _view->Speedometer->GetNode().SetActive(show);
}

void MainUIController::UpdateSpeedometer(float currentSpeed) {
    // Stored before the view check, so the value is current even when there is no speedometer to
    // draw it.
    _lastSpeedValue = currentSpeed;
    if (!_view || !_view->Speedometer) return;
    _view->Speedometer->UpdateSpeed(SpeedUnitViewProvider::GetSpeedViewValue(currentSpeed),
                                    SpeedUnitViewProvider::GetSpeedUnitMeasurement());
}

void MainUIController::UpdateSpeedometerValue() {
    UpdateSpeedometer(_lastSpeedValue);
}

void MainUIController::UpdateTemperature(float percent, const glm::vec4& color) {
    if (!_view || !_view->Temperature) return;
    // Stretches the span from the threshold to 1 over the whole dial: with a threshold of 0.5, for
    // example, 0.75 gives 0.5. A percent below the threshold gives a negative value, which is
    // passed on unclamped.
    _view->Temperature->UpdateArrow((percent - TemperatureThreshold) / (1.0f - TemperatureThreshold));
    _view->Temperature->UpdateColor(color);
}

void MainUIController::UpdateRaceView(const std::string& projectName, float currentRating) {
    if (_view && _view->ProjectPanel) _view->ProjectPanel->SetName(projectName);
    UpdateCurrentRating(currentRating);
}

void MainUIController::UpdateCurrentRating(float rating) {
    // Rounds down, so 4.9 shows 4 and a rating is not shown before it is fully reached.
    if (_view && _view->ProjectPanel) _view->ProjectPanel->SetRating(static_cast<std::int32_t>(std::floor(rating)));
}

void MainUIController::ShowTutorialFade(bool enable, std::optional<float> time) {
    if (!_view || !_view->TutorialFade) return;
    engine::CanvasGroup* fade = _view->TutorialFade.Get();
    const float duration = time.value_or(enable ? FadeInSeconds : FadeOutSeconds);
    // Touch blocking switches at once, not when the fade ends: controls beneath are blocked from
    // the first frame of a fade in and freed from the first frame of a fade out.
    fade->BlocksRaycasts = enable;
    fade->Interactable = enable;
    // Two running tweens would both write the same alpha.
    _tutorialFadeAnimation.Kill();
    _tutorialFadeAnimation = engine::Tween::Fade(
        [fade] { return fade->Alpha; }, [fade](float alpha) { fade->Alpha = alpha; }, enable ? 1.0f : 0.0f, duration);
    // The lambdas hold a raw pointer to the group, so the tween is tied to that group's life.
    _tutorialFadeAnimation.SetEase(engine::Ease::OutCubic).SetOwner(fade->Life());
}

void MainUIController::ShowTutorialFinger(bool show) {
    if (!_view || !_view->TutorialFinger) return;
    engine::Node& finger = _view->TutorialFinger->GetNode();
    // PointFingerOn may have left the finger under some other control; taking it back keeps it
    // from depending on that control's lifetime.
    if (!show && _view->TutorialRoot) finger.SetParent(_view->TutorialRoot.Get(), false);
    finger.SetActive(show);
}

// Moves the finger under the control it points at. The position is set after the change of parent,
// because an anchored position is relative to the parent.
void MainUIController::PointFingerOn(engine::RectTransform* parent, glm::vec2 anchoredPosition, glm::vec3 rotation) {
    if (!_view || !_view->TutorialFinger || !parent) return;
    engine::RectTransform& finger = *_view->TutorialFinger;
    finger.GetNode().SetParent(&parent->GetNode(), false);
    // The finger already counts as a child here, so the count less one is the last place among its
    // siblings.
    finger.GetNode().SetSiblingIndex(static_cast<int>(parent->GetNode().ChildCount()) - 1);
    finger.AnchoredPosition = anchoredPosition;
    finger.GetNode().SetEulerAngles(rotation);
    ShowTutorialFinger(true);
}

// Showing fades in from the current alpha over half a second, then pulses between 1 and 0, one
// second each way. Hiding is immediate.
void MainUIController::ShowADSView(bool show) {
    _adsAnimation.Kill();
    if (!_view || !_view->ADSGroup) return;
    engine::CanvasGroup* group = _view->ADSGroup.Get();
    if (!show) {
        group->Alpha = 0;
        return;
    }
    const auto get = [group] { return group->Alpha; };
    const auto set = [group](float alpha) { group->Alpha = alpha; };
    _adsAnimation = engine::Tween::Fade(get, set, 1.0f, 0.5f);
    _adsAnimation.SetEase(engine::Ease::OutCubic).SetOwner(group->Life()).OnComplete([this, get, set, group] {
        // Then it breathes until it is hidden.
        _adsAnimation = engine::Tween::Fade(get, set, 0.0f, 1.0f);
        _adsAnimation.SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo).SetOwner(group->Life());
    });
}

void MainUIController::UpdateADSTimer(float timeLeft, float timeCounting) {
    if (!_view) return;
    // Counts a started second as whole: 4.2 seconds left reads 5, and the last second reads 1, not
    // 0.
    if (_view->ADSText)
        _view->ADSText->Text = fmt::format("ADS in {} seconds", static_cast<int>(std::floor(timeLeft)) + 1);
    // The ring shows the share of time left, so 3 of 10 seconds fills 0.3; a zero total gives an
    // empty ring instead of a division by zero.
    if (_view->ADSFill) _view->ADSFill->FillAmount = timeCounting > 0 ? timeLeft / timeCounting : 0.0f;
}

void MainUIController::ForcibleUpdateShopsView() {
    if (!_view) return;
    for (const auto& counter : _view->Resources)
        if (counter) counter->ForceUpdateTextCount();
}

// The tutorial fade goes out over its normal fade-out time, while the other three are hidden at
// once.
void MainUIController::DisableAdditionalUI() {
    ShowTutorialFade(false);
    ShowSpeedometer(false);
    ShowTutorialFinger(false);
    ShowADSView(false);
}

}  // namespace game::shared
