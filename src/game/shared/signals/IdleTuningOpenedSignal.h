// Tells the idle loop that the tuning view has been shown (the chest waits) or hidden again.
#pragma once

namespace game::shared {

/// Fired while the idle scene may not be loaded, so it is declared to go to nobody without a warning.
class IdleTuningOpenedSignal final {
public:
    bool Show = false;  ///< The tuning view is open.

    IdleTuningOpenedSignal& Refresh(bool isPreview) {
        Show = isPreview;
        return *this;
    }
};

}  // namespace game::shared
