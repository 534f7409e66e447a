/*
 * Fits a canvas to a screen rect: Fit narrows the rect through Pillarbox, then derives pixels per
 * unit from what is left and the reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

UiRect CanvasScaler::Pillarbox(const UiRect& screen, float maxAspect) {
    if (maxAspect <= 0 || screen.Size.y <= 0 || screen.Size.x <= screen.Size.y * maxAspect) return screen;
    // A 1200 × 1200 screen at 0.75 gives a 900 wide column that starts 150 pixels in; rounding
    // keeps it on whole pixels.
    const float width = std::round(screen.Size.y * maxAspect);
    return {{screen.Min.x + std::floor((screen.Size.x - width) * 0.5f), screen.Min.y}, {width, screen.Size.y}};
}

CanvasFit CanvasScaler::Fit(const UiRect& screen) const {
    const UiRect area = Pillarbox(screen, MaxAspect);
    if (area.Empty() || ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0) return {area, 1.0f};
    const glm::vec2 ratio = area.Size / ReferenceResolution;
    float scale = 1;
    switch (Match) {
        case ScreenMatch::Expand:
            scale = std::min(ratio.x, ratio.y);
            break;
        case ScreenMatch::Shrink:
            scale = std::max(ratio.x, ratio.y);
            break;
        case ScreenMatch::MatchWidthOrHeight: {
            // Blended in log space, so that 0.5 treats doubling the width and halving the height alike.
            const float t = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
            // Ratios 1 and 4 at 0.5 give 2, where a plain average would give 2.5.
            scale = std::exp2(std::log2(ratio.x) * (1 - t) + std::log2(ratio.y) * t);
            break;
        }
    }
    return {area, scale > 0 ? scale : 1.0f};
}

}  // namespace engine
