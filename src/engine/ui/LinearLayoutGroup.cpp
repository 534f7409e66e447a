/*
 * Lays children out along _axis and across it, for rows and columns alike. Widths are settled
 * before heights in both Arrange and SizesFor, because a child's height may depend on its width.
 * ChildSizes supplies each child's wishes, Distribute shares the room along the axis, and Across
 * fits one child to the room on the other axis. SizesFor reports the sum of those wishes along the
 * axis and the largest across it.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {

LayoutSizes LinearLayoutGroup::ChildSizes(const RectTransform& child, int axis, float width) const {
    const bool controlled = axis == 0 ? ControlChildWidth : ControlChildHeight;
    LayoutSizes sizes;
    if (controlled) {
        sizes = UiLayout::Sizes(child.GetNode(), axis, width);
    } else {
        // Its own size: the size delta once anchored at a point, which is how the group leaves it.
        const float size = child.AnchorMin[axis] == child.AnchorMax[axis] ? child.SizeDelta[axis] : child.Size()[axis];
        // Equal minimum and preferred sizes mean Distribute has nothing to squeeze from this
        // child.
        sizes = {size, size, 0};
    }
    const bool expand = axis == 0 ? ForceExpandWidth : ForceExpandHeight;
    // Only along the axis, where weights share out room; across it, Across handles expansion
    // itself.
    if (expand && axis == _axis) sizes.Flexible = std::max(sizes.Flexible, 1.0f);
    return sizes;
}

float LinearLayoutGroup::Across(const LayoutSizes& sizes, float available, int axis) const {
    const bool expand = axis == 0 ? ForceExpandWidth : ForceExpandHeight;
    if (expand || sizes.Flexible > 0) return std::max(available, sizes.Min);
    // The minimum wins over the room: with minimum 20 and preferred 80, a room of 50 gives 50 and
    // a room of 10 gives 20.
    return std::max(sizes.Min, std::min(sizes.Preferred, available));
}

std::vector<float> LinearLayoutGroup::Distribute(const std::vector<LayoutSizes>& sizes, float available,
                                                 float& start) const {
    float totalMin = 0, totalPreferred = 0, totalFlexible = 0;
    for (const LayoutSizes& s : sizes) {
        totalMin += s.Min;
        totalPreferred += s.Preferred;
        totalFlexible += s.Flexible;
    }
    // The empty check keeps the unsigned size() - 1 from wrapping around.
    const float gaps = Spacing * float(sizes.empty() ? 0 : sizes.size() - 1);
    available -= gaps;
    std::vector<float> lengths;
    lengths.reserve(sizes.size());
    float used = 0;
    for (const LayoutSizes& s : sizes) {
        float length = s.Preferred;
        if (available < totalPreferred) {
            // All children give up the same share of their slack. Sizes of 20 to 100 and 40 to 60
            // in 110 units give t = (110 - 60) / (160 - 60) = 0.5, hence 60 and 50. Below the
            // total minimum t stays 0 and the children overflow; when no child has slack the
            // division is avoided.
            const float t = totalPreferred > totalMin
                                ? std::clamp((available - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f)
                                : 0.0f;
            length = s.Min + (s.Preferred - s.Min) * t;
        } else if (totalFlexible > 0) {
            // 60 units to spare with weights 1 and 2 add 20 and 40.
            length = s.Preferred + (available - totalPreferred) * s.Flexible / totalFlexible;
        }
        lengths.push_back(length);
        used += length;
    }
    // Room is left only when no child has a flexible weight. An overflowing block starts at 0
    // whatever the alignment.
    const float spare = std::max(available - used, 0.0f);
    start = spare * AlignmentFraction()[_axis];
    return lengths;
}

std::vector<float> LinearLayoutGroup::Widths(const RectTransform&, const std::vector<RectTransform*>& children,
                                             float innerWidth) const {
    std::vector<float> widths;
    if (_axis == 0) {
        std::vector<LayoutSizes> sizes;
        for (const RectTransform* child : children) sizes.push_back(ChildSizes(*child, 0, 0));
        float start = 0;
        // The start is dropped here; Arrange works it out again for rows from the finished widths.
        widths = Distribute(sizes, innerWidth, start);
    } else {
        // In a column each child is fitted to the inner width on its own.
        for (const RectTransform* child : children)
            widths.push_back(ControlChildWidth ? Across(ChildSizes(*child, 0, 0), innerWidth, 0)
                                               : ChildSizes(*child, 0, 0).Preferred);
    }
    return widths;
}

void LinearLayoutGroup::Arrange(RectTransform& self) const {
    const std::vector<RectTransform*> children = Children(self);
    if (children.empty()) return;
    const glm::vec2 inner = self.Size() - glm::vec2(PaddingAlong(0), PaddingAlong(1));
    const glm::vec2 corner(Padding.x, Padding.z);  // From the left and from the top.
    const glm::vec2 align = AlignmentFraction();
    const std::vector<float> widths = Widths(self, children, inner.x);

    std::vector<LayoutSizes> heights;
    for (std::size_t i = 0; i < children.size(); ++i) heights.push_back(ChildSizes(*children[i], 1, widths[i]));

    float start = 0;
    const std::vector<float> along = _axis == 0 ? widths : Distribute(heights, inner.y, start);
    if (_axis == 0) {
        float used = Spacing * float(children.size() - 1);
        for (float w : widths) used += w;
        // Two widths of 80 with spacing 20 use 180 of 300, so a centred row starts at 60 and its
        // second child at 160, both plus the left padding.
        start = std::max(inner.x - used, 0.0f) * align.x;
    }
    float position = corner[_axis] + start;
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const float length = along[i];
        const int cross = 1 - _axis;
        // For a column the widths are already fitted, so only a row's heights still pass through
        // Across.
        const float across = cross == 0 ? widths[i] : Across(heights[i], inner.y, 1);
        const bool controlAcross = cross == 0 ? ControlChildWidth : ControlChildHeight;
        const float acrossSize = controlAcross ? across : ChildSizes(child, cross, widths[i]).Preferred;
        Place(child, _axis, position, length);
        // Each child is aligned across the axis by itself. The spare room isn't clamped here, so a
        // centred child larger than the room sticks out equally on both sides.
        Place(child, cross, corner[cross] + (inner[cross] - acrossSize) * align[cross], acrossSize);
        position += length + Spacing;
    }
}

LayoutSizes LinearLayoutGroup::SizesFor(int axis, float width) const {
    const RectTransform* self = GetComponent<RectTransform>();
    if (!self) return {};
    const std::vector<RectTransform*> children = Children(*self);
    const float padding = PaddingAlong(axis);
    LayoutSizes total{padding, padding, 0};
    // Padding alone is the size of an empty group; returning here also protects the size() - 1
    // below.
    if (children.empty()) return total;
    // The given width includes padding, while Widths expects the inner room.
    const std::vector<float> widths = Widths(*self, children, width - PaddingAlong(0));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes s = ChildSizes(*children[i], axis, widths[i]);
        if (axis == _axis) {
            total.Min += s.Min;
            total.Preferred += s.Preferred;
            total.Flexible += s.Flexible;
        } else {
            // Padding is added to each candidate as total already starts with it: in a column with
            // 10 units of horizontal padding, children 80 and 120 wide give 130.
            total.Min = std::max(total.Min, s.Min + padding);
            total.Preferred = std::max(total.Preferred, s.Preferred + padding);
            total.Flexible = std::max(total.Flexible, s.Flexible);
        }
    }
    if (axis == _axis) {
        // Gaps can't be squeezed, so they count toward the minimum as well as the preferred size.
        const float gaps = Spacing * float(children.size() - 1);
        total.Min += gaps;
        total.Preferred += gaps;
    }
    return total;
}

}  // namespace engine
