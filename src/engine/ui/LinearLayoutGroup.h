// Children in a row or a column: what horizontal and vertical layout groups share.
#pragma once

#include <boost/describe.hpp>
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Along the group's axis children follow each other `Spacing` apart. Where the group controls a size it gives the
/// child its preferred size, squeezed toward its minimum when room is short and grown by flexible weights when there
/// is room to spare; `ForceExpand` gives every child a weight of at least 1 (along the axis) or the whole room
/// (across it). Where it does not control a size the child keeps its own. A block that leaves room is aligned by
/// `Alignment`.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    bool ControlChildWidth = false;
    bool ControlChildHeight = false;
    bool ForceExpandWidth = false;
    bool ForceExpandHeight = false;

    void Arrange(RectTransform& self) const override;
    LayoutSizes SizesFor(int axis, float width) const override;

protected:
    /// 0 for a row, 1 for a column.
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}

private:
    struct ChildSize {
        RectTransform* Rect;
        LayoutSizes Sizes;
    };
    std::vector<float> Widths(const RectTransform& self, const std::vector<RectTransform*>& children,
                              float innerWidth) const;
    LayoutSizes ChildSizes(const RectTransform& child, int axis, float width) const;
    /// Lengths along the group's axis for `available` units, and where the first starts.
    std::vector<float> Distribute(const std::vector<LayoutSizes>& sizes, float available, float& start) const;
    float Across(const LayoutSizes& sizes, float available, int axis) const;

    int _axis;

    BOOST_DESCRIBE_CLASS(LinearLayoutGroup, (LayoutGroup),
                         (Spacing, ControlChildWidth, ControlChildHeight, ForceExpandWidth, ForceExpandHeight), (), ())
};

}  // namespace engine
