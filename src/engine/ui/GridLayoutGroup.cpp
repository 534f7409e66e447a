/*
 * Both sizing and placing rest on Cells, which turns a child count and a padded width into columns
 * and rows. SizesFor reports the wished width, then the height that follows from the width
 * granted. Arrange asks Cells again with the real width and puts each child in its cell.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

glm::ivec2 GridLayoutGroup::Cells(int count, float width) const {
    if (count <= 0) return {0, 0};
    const int constraint = std::max(ConstraintCount, 1);
    int columns = 1, rows = 1;
    switch (Constraint) {
        case GridConstraint::Flexible:
            // n cells need n widths but n - 1 gaps, so one gap is added to the width before
            // dividing: 320 units with cells of 100 and gaps of 10 give 330 / 110 = 3. The 0.001
            // keeps a quotient of 2.9999 from losing a column.
            columns = std::max(1, int(std::floor((width + Spacing.x) / (CellSize.x + Spacing.x) + 0.001f)));
            rows = (count + columns - 1) / columns;
            break;
        case GridConstraint::FixedColumnCount:
            columns = constraint;
            rows = (count + columns - 1) / columns;
            break;
        case GridConstraint::FixedRowCount:
            rows = constraint;
            columns = (count + rows - 1) / rows;
            break;
    }
    // Only as many lines along the start axis as the children fill.
    if (StartAxis == GridAxis::Horizontal) {
        // Two children where three columns fit make a 2 by 1 block, so alignment works on the
        // cells in use.
        columns = std::min(columns, count);
        rows = (count + columns - 1) / columns;
    } else {
        rows = std::min(rows, count);
        columns = (count + rows - 1) / rows;
    }
    return {columns, rows};
}

void GridLayoutGroup::Arrange(RectTransform& self) const {
    const std::vector<RectTransform*> children = Children(self);
    const glm::vec2 inner = self.Size() - glm::vec2(PaddingAlong(0), PaddingAlong(1));
    const glm::ivec2 cells = Cells(int(children.size()), inner.x);
    if (cells.x == 0) return;
    const glm::vec2 block = glm::vec2(cells) * CellSize + glm::vec2(cells - 1) * Spacing;
    const glm::vec2 start = glm::vec2(Padding.x, Padding.z) + (inner - block) * AlignmentFraction();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int index = int(i);
        // In a 3 by 2 grid, index 4 lands in column 1, row 1 when filling rows, and in column 2,
        // row 0 when filling columns.
        const glm::ivec2 cell = StartAxis == GridAxis::Horizontal ? glm::ivec2(index % cells.x, index / cells.x)
                                                                  : glm::ivec2(index / cells.y, index % cells.y);
        const glm::vec2 offset = start + glm::vec2(cell) * (CellSize + Spacing);
        Place(*children[i], 0, offset.x, CellSize.x);
        Place(*children[i], 1, offset.y, CellSize.y);
    }
}

LayoutSizes GridLayoutGroup::SizesFor(int axis, float width) const {
    const RectTransform* self = GetComponent<RectTransform>();
    const int count = self ? int(Children(*self).size()) : 0;
    glm::ivec2 cells;
    if (axis == 0) {
        // Unconstrained, a grid would like to be square.
        const int square = std::max(1, int(std::ceil(std::sqrt(float(count)))));
        // Five children wish for ceil(sqrt(5)) = 3 columns. Fixed constraints ignore the width, so
        // any value serves there.
        cells = Constraint == GridConstraint::Flexible ? glm::ivec2(std::min(square, std::max(count, 1)), 1)
                                                       : Cells(count, 1e9f);
        const float one = PaddingAlong(0) + CellSize.x;
        const float preferred =
            PaddingAlong(0) + float(cells.x) * CellSize.x + float(std::max(cells.x - 1, 0)) * Spacing.x;
        return {Constraint == GridConstraint::Flexible ? one : preferred, preferred, 0};
    }
    cells = Cells(count, width - PaddingAlong(0));
    const float height = PaddingAlong(1) + float(cells.y) * CellSize.y + float(std::max(cells.y - 1, 0)) * Spacing.y;
    return {height, height, 0};
}

}  // namespace engine
