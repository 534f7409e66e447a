/*
 * Shows or hides two light nodes through their active state. Both are switched off on waking,
 * whatever state they were authored in, and each is handled alone, so one may be missing.
 */
#include "game/shared/cars/HeadlightsController.h"

#include "engine/scene/Node.h"

namespace game::shared {

void HeadlightsController::Awake() {
    EnableFrontHeadLights(false);
    EnableBackHeadLights(false);
}

void HeadlightsController::EnableFrontHeadLights(bool on) {
    if (engine::Node* lights = _frontHeadlights.Get()) lights->SetActive(on);
}

void HeadlightsController::EnableBackHeadLights(bool on) {
    if (engine::Node* lights = _backHeadlights.Get()) lights->SetActive(on);
}

void HeadlightsController::ClearAllLights() {
    EnableFrontHeadLights(false);
    EnableBackHeadLights(false);
}

}  // namespace game::shared
