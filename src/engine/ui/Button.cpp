/*
 * Passes pointer and scripted clicks through one check before notifying subscribers.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    if (ActiveAndEnabled() && IsInteractable()) _clicked.OnNext();
}

void Button::OnPointerClick(PointerEvent&) {
    Click();
}

}  // namespace engine
