/*
 * Turns presses on two buttons into one boolean and shows it by colouring two images. Each button
 * asks for its own fixed state, so pressing the side already chosen changes nothing. ChangeState
 * tells listeners, while ApplyStateImmediately lets a caller show a value without hearing it back.
 */
#include "common/platform/settings/SettingsToggleButtons.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace common {

void SettingsToggleButtons::ChangeState(bool state) {
    if (state == _state) return;
    // Stored before the event is raised, so a listener that reads State() sees the new value, and
    // one that asks for the same state again returns at once instead of recursing.
    _state = state;
    OnToggled.OnNext(state);
    ToggleButton();
}

void SettingsToggleButtons::ApplyStateImmediately(bool state) {
    // No test for equality here: the first call must colour the images even when it passes the
    // initial false.
    _state = state;
    ToggleButton();
}

void SettingsToggleButtons::ToggleButton() {
    if (_onImage) _onImage->Color = _state ? ActiveColor : InactiveColor;
    if (_offImage) _offImage->Color = _state ? InactiveColor : ActiveColor;
}

void SettingsToggleButtons::Wire(engine::Handle<engine::Button> onButton, engine::Handle<engine::Button> offButton,
                                 engine::Handle<engine::Graphic> onImage, engine::Handle<engine::Graphic> offImage) {
    _onButton = std::move(onButton);
    _offButton = std::move(offButton);
    _onImage = std::move(onImage);
    _offImage = std::move(offImage);
    Listen();
}

void SettingsToggleButtons::Awake() {
    Listen();
}

void SettingsToggleButtons::OnDestroy() {
    _onClicks.Dispose();
    _offClicks.Dispose();
    if (_onButton) _onButton->RemoveAllClickListeners();
    if (_offButton) _offButton->RemoveAllClickListeners();
}

void SettingsToggleButtons::Listen() {
    _onClicks = _onButton ? _onButton->Clicked().Subscribe([this] { ChangeState(true); }) : engine::Subscription();
    _offClicks = _offButton ? _offButton->Clicked().Subscribe([this] { ChangeState(false); }) : engine::Subscription();
}

}  // namespace common
