/*
 * Connects from the initialise hook and again on each later resume, which arrives through a
 * platform listener held from Awake to OnDestroy. Without a service from Construct, connecting
 * does nothing.
 */
#include "common/platform/attribution/AttributionService.h"

#include "common/platform/attribution/IAttributionSdk.h"
#include "engine/device/Platform.h"

namespace common {

void AttributionService::Initialize() {
    AttributionConnect();
    _initialized = true;
}

void AttributionService::AttributionConnect() {
    if (_sdk) _sdk->Connect(_sdkKey);
}

void AttributionService::OnApplicationPause(bool paused) {
    if (_initialized && !paused) AttributionConnect();
}

void AttributionService::Awake() {
    _pauseListener =
        engine::Platform::Of(GetWorld()).AddPauseListener([this](bool paused) { OnApplicationPause(paused); });
}

// The listener captures this component, so it must not outlive it.
void AttributionService::OnDestroy() {
    engine::Platform::Of(GetWorld()).RemoveListener(_pauseListener);
}

}  // namespace common
