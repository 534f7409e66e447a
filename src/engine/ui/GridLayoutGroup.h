// Places its node's children in a grid of equal cells, row by row or column by column.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec2.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)
BOOST_DEFINE_ENUM_CLASS(GridAxis, Horizontal, Vertical)

/// Every child is sized to `CellSize`. `Flexible` fits as many columns as the width holds; the fixed constraints
/// keep `ConstraintCount` columns or rows. `StartAxis` Horizontal fills a row before the next. The block of cells
/// is aligned in the padded rect by `Alignment`.
class GridLayoutGroup final : public LayoutGroup {
public:
    glm::vec2 CellSize{100.0f, 100.0f};
    glm::vec2 Spacing{0.0f};
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;
    GridAxis StartAxis = GridAxis::Horizontal;

    void Arrange(RectTransform& self) const override;
    LayoutSizes SizesFor(int axis, float width) const override;

private:
    /// Columns and rows that `count` children take in a padded width of `width`.
    glm::ivec2 Cells(int count, float width) const;

    BOOST_DESCRIBE_CLASS(GridLayoutGroup, (LayoutGroup), (CellSize, Spacing, Constraint, ConstraintCount, StartAxis),
                         (), ())
};

}  // namespace engine
