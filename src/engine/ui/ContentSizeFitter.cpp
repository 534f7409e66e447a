/*
 * Sets a rect's size, axis by axis, from the sizes UiLayout reports for its content.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {

void ContentSizeFitter::Fit(RectTransform& rect) const {
    const FitMode modes[2] = {HorizontalFit, VerticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        // Worked out anew for each axis, so the height pass measures with the width that the first
        // pass has just set.
        const float width = rect.SizeDelta.x + rect.ParentRect().Size.x * (rect.AnchorMax.x - rect.AnchorMin.x);
        const LayoutSizes sizes = UiLayout::Sizes(rect.GetNode(), axis, width);
        rect.SetSizeWithCurrentAnchors(axis, modes[axis] == FitMode::MinSize ? sizes.Min : sizes.Preferred);
    }
}

}  // namespace engine
