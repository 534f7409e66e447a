/*
 * Compares each reported speed with the recorded one and starts a timer at the first large enough
 * change; a new record cancels the timer and re-arms the trigger.
 */
#include "game/shared/cars/TireMarksController.h"

#include <cmath>

#include "engine/async/Tween.h"

namespace game::shared {

void TireMarksController::StartSpeedRecord(float speed) {
    _enableMarksTween.Kill();
    _startSpeed = speed;
    _hasEnabledMaskAlready = false;
}

void TireMarksController::ProcessSpeed(float speed) {
    if (_hasEnabledMaskAlready || std::abs(speed - _startSpeed) <= SpeedDeltaToEnableMarks) return;
    _hasEnabledMaskAlready = true;
    EnableMarksTemporary();
}

void TireMarksController::EnableMarksTemporary() {
    _enableMarksTween.Kill();
    // The callback is empty because only the running handle matters: IsMarkPending reads it.
    _enableMarksTween = engine::Tween::DelayedCall(MarkEnableTime, [] {}).SetOwner(Life());
}

void TireMarksController::EnableMarks(bool) {}

void TireMarksController::ClearAll() {}

void TireMarksController::Setup() {}

}  // namespace game::shared
