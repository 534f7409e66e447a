// Tells the idle loop that the camera is focused on a tuning (touch input off) or has come back (on again).
#pragma once

namespace game::shared {

/// Fired while the idle scene may not be loaded, so it is declared to go to nobody without a warning.
class IdleTuningPreviewSignal final {
public:
    bool IsPreview = false;

    IdleTuningPreviewSignal& Refresh(bool isPreview) {
        IsPreview = isPreview;
        return *this;
    }
};

}  // namespace game::shared
