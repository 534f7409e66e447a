// Tells the idle traffic to hide its cars while something is previewed over the road, and to show them again.
#pragma once

namespace game::shared {

/// Each producer keeps its own, refilled for every fire; listeners may keep it and read `IsPreview` later.
class TrafficPreviewSignal final {
public:
    bool IsPreview = false;

    TrafficPreviewSignal& Refresh(bool isPreview) {
        IsPreview = isPreview;
        return *this;
    }
};

}  // namespace game::shared
