/*
 * Runs the nitro boost from button press to burn-out, driving the speed multiplier, the screen's
 * bar and the display on the car. A press first uses up the seconds left in the preferences and
 * only then asks the purchase service for another nitro. While a boost burns, one tween writes the
 * remaining time to the preferences and the views, and its end leads to the same stop path that
 * Setup uses.
 */
#include "game/race/nitro/RaceNitroController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "common/platform/prefs/PreferencesService.h"
#include "engine/async/Tween.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/race/hud/IRaceScreen.h"
#include "game/race/nitro/RaceHUD.h"
#include "game/race/player/RacePlayerConstants.h"
#include "game/shared/purchases/PurchaseService.h"

namespace game::race {

RaceNitroController::RaceNitroController(IRaceScreen& screen, shared::PurchaseService& purchases,
                                         common::PreferencesService& preferences)
    : _screen(&screen), _purchaseService(&purchases), _preferences(&preferences) {}

RaceNitroController::~RaceNitroController() {
    Dispose();
    _life.End();
}

void RaceNitroController::Initialize() {
    _disposables.Add(_screen->NitroButtonPressed().Subscribe([this] { TryToStartNitroConsumption(); }));
}

void RaceNitroController::Setup(RaceHUD* hud) {
    if (!hud) return;
    _hud = hud;
    if (engine::CanvasGroup* group = hud->Canvas.Get()) group->Alpha = 0;
    _screen->UpdateNitroCount(_purchaseService->GetNitroCount());
    UpdateNitroView(GetSavedNitroLeft());
    // Brings the button, display and multiplier to rest, and also raises NitroStopped, so
    // subscribers hear a stop before any start.
    StopNitroConsumption();
}

void RaceNitroController::TryToStartNitroConsumption() {
    float seconds = GetSavedNitroLeft();
    if (seconds <= 0) {
        // A refusal leaves everything as it was.
        if (!_purchaseService->RequestConsumeNitro()) return;
        seconds = ConsumeNitro();
    }
    StartNitroConsumption(seconds);
}

void RaceNitroController::StartNitroConsumption(float seconds) {
    FadeDisplay(1);
    MoveSpeedMult(RacePlayerConstants::RaceNitroSpeedMult);
    _screen->SetActiveNitroButton(true);
    _nitroDurationTween.Kill();
    // The value runs from `seconds` to 0 over `seconds`, linearly, so it always equals the time
    // left: from 2.5, one second later it is 1.5. Another easing would break that. Saving it at
    // each update lets an interrupted boost resume later.
    _nitroDurationTween = engine::Tween::Value(seconds, 0.0f, seconds,
                                               [this](float left) {
                                                   SetSavedNitroLeft(left);
                                                   UpdateNitroView(left);
                                               })
                              .SetEase(engine::Ease::Linear)
                              .SetOwner(_life)
                              .OnComplete([this] { StopNitroConsumption(); });
    NitroStarted.OnNext();
}

// Leaves the saved seconds alone, so stopping early does not forfeit the rest.
void RaceNitroController::StopNitroConsumption() {
    _nitroDurationTween.Kill();
    _screen->SetActiveNitroButton(false);
    FadeDisplay(0);
    MoveSpeedMult(1);
    NitroStopped.OnNext();
}

void RaceNitroController::FadeDisplay(float alpha) {
    _hudTween.Kill();
    RaceHUD* hud = _hud.Get();
    engine::CanvasGroup* group = hud ? hud->Canvas.Get() : nullptr;
    if (!group) return;
    // The tween writes into the group, so it is tied to the life of the group's node and not to
    // this controller's.
    _hudTween = engine::Tween::To(group->Alpha, alpha, FadeSeconds).SetOwner(group->GetNode().Life());
}

// Starts from the present multiplier, so a stop during the climb eases down from there without a
// jump.
void RaceNitroController::MoveSpeedMult(float to) {
    _speedMultTween.Kill();
    _speedMultTween = engine::Tween::To(NitroSpeedMult, to, 1)
                          .SetSpeed(RacePlayerConstants::RaceNitroSpeedGain)
                          .SetEase(engine::Ease::Linear)
                          .SetOwner(_life);
}

float RaceNitroController::GetSavedNitroLeft() const {
    const float saved = _preferences->Store().GetFloat(NitroKey, 0);
    if (!(saved > 0)) return 0;  // Also what a damaged value that is not a number reads as.
    // The upper limit keeps the bar's fill from passing 1.
    return std::min(saved, RacePlayerConstants::RaceNitroDuration);
}

void RaceNitroController::SetSavedNitroLeft(float seconds) {
    _preferences->Store().SetFloat(NitroKey, seconds);
}

float RaceNitroController::ConsumeNitro() {
    // The full time is saved before the burn starts, so a nitro already spent is not lost if the
    // boost is cut short.
    SetSavedNitroLeft(RacePlayerConstants::RaceNitroDuration);
    _screen->UpdateNitroCount(_purchaseService->GetNitroCount());
    return RacePlayerConstants::RaceNitroDuration;
}

void RaceNitroController::UpdateNitroView(float seconds) {
    const float fill = seconds / RacePlayerConstants::RaceNitroDuration;
    _screen->UpdateNitroBar(fill);
    RaceHUD* hud = _hud.Get();
    if (!hud) return;
    if (engine::UiImage* image = hud->NitroFill.Get()) image->FillAmount = fill;
    // Rounds to whole seconds, halves upwards, with two digits: 7.4 shows as 07s and 2.5 as 03s.
    if (engine::Label* text = hud->NitroText.Get()) text->Text = fmt::format("{:02}s", std::lround(seconds));
}

// Runs again from the destructor, so it has to bear a second call.
void RaceNitroController::Dispose() {
    _disposables.Dispose();
    _nitroDurationTween.Kill();
    _speedMultTween.Kill();
    _hudTween.Kill();
}

}  // namespace game::race
