/*
 * Steers the player through the idle lesson by moving one HUD control at a time under the tutorial
 * root, above a fade, and moving it back afterwards. Initialize has to run before the first lift,
 * because it records the sibling indices that the way back relies on. The single-button fades all
 * pass through Highlight, which looks up the control's rect, home parent and index; the first
 * tuning item has its own path without the finger. The blocking methods pass flags straight to the
 * HUD and keep no record of them, so the order of calls decides what stays blocked.
 */
#include "game/idle/tutorial/IdleTutorialUIService.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/idle/hud/IdleGameUI.h"
#include "game/shared/hud/IdleTuningButton.h"
#include "game/shared/hud/MainUIController.h"

namespace game::idle {
namespace {

/// Pointing in from the left at an upgrade button on the right of the screen.
constexpr glm::vec3 LeftEdgeRotation{200, 0, 170};
/// Pointing in from the right at a button on the left of the screen.
constexpr glm::vec3 RightEdgeRotation{20, 0, -10};

// A missing button counts as index 0, so the indices can be recorded even when the HUD lacks some
// of its controls.
std::int32_t SiblingIndexOf(const engine::RectTransform* rect) {
    return rect ? rect->GetNode().SiblingIndex() : 0;
}

/// Moves `node` under `parent`, keeping where it is on the screen; at `index`, or last when there is none.
void MoveUnder(engine::Node& node, engine::Node* parent, std::int32_t index = -1) {
    // Without a parent the node stays where it is.
    if (!parent) return;
    node.SetParent(parent, true);
    // The node is already a child here, so the last place is the count less one: a parent that had
    // 3 children now has 4, and the node goes to index 3.
    node.SetSiblingIndex(index >= 0 ? index : static_cast<int>(parent->ChildCount()) - 1);
}

}  // namespace

IdleTutorialUIService::IdleTutorialUIService(IdleGameUI& ui, shared::MainUIController& mainUIController)
    : _ui(&ui), _mainUIController(&mainUIController) {}

void IdleTutorialUIService::Initialize() {
    if (!_ui) return;
    // These are read while the controls still hang under their home parents. Read during a lift,
    // an index would be the place under the tutorial root, and the control would return to the
    // wrong spot.
    _staminaButtonChildIndex = SiblingIndexOf(_ui->StaminaButton());
    _powerButtonChildIndex = SiblingIndexOf(_ui->PowerButton());
    _tuningButtonChildIndex = SiblingIndexOf(_ui->TuningButton());
    _raceButtonChildIndex = SiblingIndexOf(_ui->RaceButton());
    _garageButtonChildIndex = SiblingIndexOf(_ui->GarageButton());
    // With no tuning item the index keeps its default of 0.
    if (const engine::Node* item = FirstTuningItem()) _firstTuningSelectButtonChildIndex = item->SiblingIndex();
    _ui->BlockStatsButtons(false);
    _ui->BlockLeftButtons(false);
    _ui->ShowTapNHold(false, 0);
}

void IdleTutorialUIService::ShowHintTapNHold(bool show) {
    if (_ui) _ui->ShowTapNHold(show, show ? HintShowSeconds : HintHideSeconds);
}

void IdleTutorialUIService::BlockAllButtonsAndInteractionExceptBonuses() {
    if (!_ui) return;
    _ui->BlockStatsButtons(true);
    _ui->BlockLeftButtons(true);
}

void IdleTutorialUIService::BlockLeftButtons() {
    if (_ui) _ui->BlockLeftButtons(true);
}

void IdleTutorialUIService::BlockAllLeftButtonsExceptTuning() {
    if (_ui) _ui->BlockLeftButtonsExceptTuning(true);
}

void IdleTutorialUIService::BlockAllButtonsAndInteractionExceptBonusesNTuning() {
    if (!_ui) return;
    BlockAllLeftButtonsExceptTuning();
    _ui->BlockStatsButtons(true);
}

void IdleTutorialUIService::BlockGarageAndRace(bool block) {
    if (!_ui) return;
    // The whole left group is freed first so that the two calls after it have the last word on
    // garage and race.
    _ui->BlockLeftButtons(false);
    _ui->BlockGarageButton(block);
    _ui->BlockRaceButton(block);
}

void IdleTutorialUIService::BlockButtonsForPowerSaving() {
    if (!_ui) return;
    _ui->BlockGarageButton(false);
    _ui->BlockTuningButton(false);
    _ui->BlockStatsButtons(false);
    _ui->BlockRaceButton(true);
    _ui->BlockIncomeUpgradeButton(true);
}

void IdleTutorialUIService::EnableTuningButtonFade(bool enable) {
    Highlight(Control::Tuning, enable);
}

void IdleTutorialUIService::EnableStaminaFade(bool enable) {
    Highlight(Control::Stamina, enable);
}

void IdleTutorialUIService::EnablePowerFade(bool enable) {
    Highlight(Control::Power, enable);
}

void IdleTutorialUIService::EnableGarageSelectFade(bool enable) {
    Highlight(Control::Garage, enable);
}

void IdleTutorialUIService::EnableRaceSelectFade(bool enable) {
    Highlight(Control::Race, enable);
}

// Lifts or returns one control. The fade follows `enable` even when the control is missing; only
// the move is skipped then.
void IdleTutorialUIService::Highlight(Control control, bool enable) {
    if (!_ui) return;
    _mainUIController->ShowTutorialFade(enable);
    const bool upgrade = control == Control::Stamina || control == Control::Power;
    // Runs on the way back too, so the stat buttons are left free after a stamina or power lesson.
    if (upgrade) _ui->BlockStatsButtons(false);
    engine::RectTransform* rect = RectOf(control);
    if (enable) {
        if (rect) MoveUnder(rect->GetNode(), _mainUIController->TutorialRoot());
        // Only the lift touches this block; returning the race button does not block it again.
        if (control == Control::Race) _ui->BlockRaceButton(false);
        const FingerPlacement finger = PlacementOf(control);
        _mainUIController->PointFingerOn(rect, finger.Position, finger.Rotation);
    } else {
        // Both the parent and the recorded index are needed: the parent alone would not restore
        // the button's order among its siblings.
        if (rect) MoveUnder(rect->GetNode(), HomeOf(control), IndexOf(control));
        _mainUIController->ShowTutorialFinger(false);
    }
}

void IdleTutorialUIService::EnableTuningSelectFade(bool enable) {
    if (!_ui) return;
    _mainUIController->ShowTutorialFade(enable);
    // The panel's filling is switched off before the item leaves it, and on again before the item
    // comes back.
    _ui->SetTuningPanelContentFilling(!enable);
    engine::Node* item = FirstTuningItem();
    // With no item to lift, the fade and the filling have still been switched, so a matching call
    // with the opposite flag is needed to undo them.
    if (!item) return;
    if (enable)
        MoveUnder(*item, _mainUIController->TutorialRoot());
    else
        MoveUnder(*item, _ui->TuningButtonRoot.Get(), _firstTuningSelectButtonChildIndex);
}

// Reads `_ui` without a check, as HomeOf does, so callers test the handle first.
engine::RectTransform* IdleTutorialUIService::RectOf(Control control) const {
    switch (control) {
        case Control::Stamina:
            return _ui->StaminaButton();
        case Control::Power:
            return _ui->PowerButton();
        case Control::Tuning:
            return _ui->TuningButton();
        case Control::Garage:
            return _ui->GarageButton();
        case Control::Race:
            return _ui->RaceButton();
    }
    return nullptr;
}

// Stamina and power live under the upgrade root, the other three under the left root. A new
// control must be sorted here, in RectOf, in IndexOf and in PlacementOf.
engine::Node* IdleTutorialUIService::HomeOf(Control control) const {
    const bool upgrade = control == Control::Stamina || control == Control::Power;
    return upgrade ? _ui->UpgradeButtonsRoot.Get() : _ui->LeftButtonsRoot.Get();
}

std::int32_t IdleTutorialUIService::IndexOf(Control control) const {
    switch (control) {
        case Control::Stamina:
            return _staminaButtonChildIndex;
        case Control::Power:
            return _powerButtonChildIndex;
        case Control::Tuning:
            return _tuningButtonChildIndex;
        case Control::Garage:
            return _garageButtonChildIndex;
        case Control::Race:
            return _raceButtonChildIndex;
    }
    return 0;
}

// Puts the finger halfway up the edge that faces the middle of the screen. For a rect with Min
// (-100, -40) and Size (200, 80), the middle is -40 + 80 × 0.5 = 0, so stamina gives (-100, 0) and
// tuning gives (100, 0).
FingerPlacement IdleTutorialUIService::PlacementOf(Control control) const {
    const engine::RectTransform* rect = _ui ? RectOf(control) : nullptr;
    // A missing HUD or control gives zero position and rotation.
    if (!rect) return {};
    const engine::UiRect& area = rect->Rect();
    const float middle = area.Min.y + area.Size.y * 0.5f;
    if (control == Control::Stamina || control == Control::Power) return {{area.Min.x, middle}, LeftEdgeRotation};
    return {{area.Min.x + area.Size.x, middle}, RightEdgeRotation};
}

FingerPlacement IdleTutorialUIService::CalculateStaminaFingerPositionAndRotation() const {
    return PlacementOf(Control::Stamina);
}

FingerPlacement IdleTutorialUIService::CalculatePowerFingerPositionAndRotation() const {
    return PlacementOf(Control::Power);
}

FingerPlacement IdleTutorialUIService::CalculateTuningFingerPositionAndRotation() const {
    return PlacementOf(Control::Tuning);
}

FingerPlacement IdleTutorialUIService::CalculateGarageFingerPositionAndRotation() const {
    return PlacementOf(Control::Garage);
}

FingerPlacement IdleTutorialUIService::CalculateRaceFingerPositionAndRotation() const {
    return PlacementOf(Control::Race);
}

// Looked up afresh at each call, so a rebuilt list yields its present first item; an empty list or
// an empty first entry gives null.
engine::Node* IdleTutorialUIService::FirstTuningItem() const {
    if (!_ui || _ui->TuningButtons().empty() || !_ui->TuningButtons().front()) return nullptr;
    return &_ui->TuningButtons().front()->GetNode();
}

}  // namespace game::idle
