// Layout groups place children by padding, spacing, alignment and sizes; fitters size to content and freeze when off.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

using LayoutGroupTest = testing::UiWorld;

/// x from the parent's left edge, y from its top edge, width, height.
glm::vec4 InParent(const RectTransform& child) {
    // Both rectangles share one space with y pointing up, so the top distance is the parent's
    // maximum minus the child's. Only differences are used, so the parent's pivot does not matter.
    const UiRect parent = child.ParentRect();
    const UiRect r = child.RectInParent();
    return {r.Min.x - parent.Min.x, parent.Max().y - r.Max().y, r.Size.x, r.Size.y};
}

// Makes a child with fixed preferred sizes. The default weight of -1 gives it no share of spare
// room, as Icon and Price show in the row test.
RectTransform& Item(Node& parent, const std::string& name, float preferredWidth, float preferredHeight,
                    float flexibleWidth = -1) {
    RectTransform& rect = parent.CreateChild(name).AddComponent<RectTransform>();
    LayoutElement& element = rect.GetNode().AddComponent<LayoutElement>();
    element.PreferredWidth = preferredWidth;
    element.PreferredHeight = preferredHeight;
    element.FlexibleWidth = flexibleWidth;
    return rect;
}

TEST_F(LayoutGroupTest, AColumnStacksItsChildrenInsideItsPadding) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect(canvas.GetNode(), "Panel", {0.5f, 0.5f}, {300, 400});
    VerticalLayoutGroup& column = panel.GetNode().AddComponent<VerticalLayoutGroup>();
    column.Padding = {10, 20, 30, 0};  // Left, right, top, bottom.
    column.Spacing = 5;
    column.ControlChildWidth = column.ControlChildHeight = true;
    // Widens the children from their preferred 100 to the full inner width, 300 - 10 - 20 = 270.
    column.ForceExpandWidth = true;
    RectTransform& first = Item(panel.GetNode(), "First", 100, 40);
    // An inactive child takes neither height nor spacing: Second starts at 30 + 40 + 5 = 75, as if
    // this one were not there.
    Item(panel.GetNode(), "Hidden", 100, 500).GetNode().SetActive(false);
    RectTransform& second = Item(panel.GetNode(), "Second", 100, 60);
    Frame();
    EXPECT_EQ(InParent(first), glm::vec4(10, 30, 270, 40));
    EXPECT_EQ(InParent(second), glm::vec4(10, 75, 270, 60));

    // Not controlling the width, the children keep theirs and line up by the alignment.
    column.ControlChildWidth = column.ForceExpandWidth = false;
    // The content is 40 + 5 + 60 = 105 high, so with no bottom padding it starts at 400 - 105 =
    // 295. The right edge is 300 - 20 = 280, which puts the children at 280 - 50 = 230 and 280 -
    // 80 = 200.
    column.Alignment = ChildAlignment::LowerRight;
    first.SizeDelta.x = 50;
    second.SizeDelta.x = 80;
    Frame();
    EXPECT_EQ(InParent(first), glm::vec4(230, 295, 50, 40));
    EXPECT_EQ(InParent(second), glm::vec4(200, 340, 80, 60));
}

TEST_F(LayoutGroupTest, ARowSharesSpareRoomByFlexibleWeights) {
    Canvas& canvas = MakeCanvas();
    RectTransform& bar = MakeRect(canvas.GetNode(), "Bar", {0.5f, 0.5f}, {400, 100});
    HorizontalLayoutGroup& row = bar.GetNode().AddComponent<HorizontalLayoutGroup>();
    row.Spacing = 10;
    row.ControlChildWidth = row.ControlChildHeight = true;
    row.ForceExpandHeight = true;
    RectTransform& icon = Item(bar.GetNode(), "Icon", 80, 80);
    RectTransform& title = Item(bar.GetNode(), "Title", 100, 40, 1);
    RectTransform& price = Item(bar.GetNode(), "Price", 60, 40);
    Frame();
    EXPECT_EQ(InParent(icon), glm::vec4(0, 0, 80, 100));
    // Two gaps leave 380, and the preferred widths take 240 of it. The spare 140 goes to Title,
    // the one item with a weight, which makes it 100 + 140 = 240 wide and puts Price at 90 + 240 +
    // 10 = 340.
    EXPECT_EQ(InParent(title), glm::vec4(90, 0, 240, 100));
    EXPECT_EQ(InParent(price), glm::vec4(340, 0, 60, 100));

    // Too little room: every child gives up its preferred size evenly toward its minimum (0 here).
    bar.SizeDelta.x = 180;
    Frame();
    // After the gaps, 180 leaves 160 for a preferred 240, so each item shrinks to two thirds:
    // about 53.3, 66.7 and 40. Their ratios stay as they were, which the next line checks.
    EXPECT_NEAR(InParent(icon).z + InParent(title).z + InParent(price).z, 160, 0.01f);
    EXPECT_NEAR(InParent(icon).z / InParent(price).z, 80.0f / 60.0f, 0.01f);
}

TEST_F(LayoutGroupTest, AGridFillsRowsOfCells) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect(canvas.GetNode(), "Cards", {0.5f, 0.5f}, {400, 300});
    GridLayoutGroup& grid = panel.GetNode().AddComponent<GridLayoutGroup>();
    grid.CellSize = {100, 120};
    grid.Spacing = {10, 20};
    grid.Constraint = GridConstraint::FixedRowCount;
    grid.ConstraintCount = 1;
    grid.Alignment = ChildAlignment::UpperCenter;
    std::vector<RectTransform*> cards;
    // The 10 by 10 given here is replaced by the cell size.
    for (int i = 0; i < 4; ++i) cards.push_back(&MakeRect(panel.GetNode(), "Card", {0, 0}, {10, 10}));
    Frame();
    // One row of four, centred: 430 wide in 400, so it starts 15 to the left.
    EXPECT_EQ(InParent(*cards[0]), glm::vec4(-15, 0, 100, 120));
    // Columns are 100 + 10 apart, so the fourth card starts at -15 + 3 * 110 = 315.
    EXPECT_EQ(InParent(*cards[3]), glm::vec4(315, 0, 100, 120));

    grid.ConstraintCount = 2;  // Two rows of two, 210 wide: they start 95 in.
    Frame();
    EXPECT_EQ(InParent(*cards[1]), glm::vec4(205, 0, 100, 120));
    // Cards fill a row before starting the next: card 1 ends the first row at 95 + 110 = 205, and
    // card 2 opens the second at 120 + 20 = 140 down.
    EXPECT_EQ(InParent(*cards[2]), glm::vec4(95, 140, 100, 120));
}

TEST_F(LayoutGroupTest, AFitterSizesAListToItsItemsAndFreezesWhenSwitchedOff) {
    Canvas& canvas = MakeCanvas();
    RectTransform& list = MakeRect(canvas.GetNode(), "List", {0.5f, 1}, {300, 0});
    // With the pivot on the top edge, the list grows downward as the fitter changes its height.
    list.Pivot = {0.5f, 1};
    VerticalLayoutGroup& column = list.GetNode().AddComponent<VerticalLayoutGroup>();
    column.Spacing = 10;
    column.Padding = {0, 0, 5, 5};
    column.ControlChildWidth = column.ControlChildHeight = true;
    ContentSizeFitter& fitter = list.GetNode().AddComponent<ContentSizeFitter>();
    fitter.VerticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) Item(list.GetNode(), "Row", 100, 50);
    Frame();
    EXPECT_FLOAT_EQ(list.Size().y, 5 + 3 * 50 + 2 * 10 + 5);

    // Switched off, the fitter and the group leave everything where it was, as the tutorial wants while it lifts
    // an item out of the list.
    fitter.SetEnabled(false);
    // Both have to be off: the fitter would still change the height and the group would still move
    // the rows.
    column.SetEnabled(false);
    RectTransform& lifted = *list.GetNode().Child(0).GetComponent<RectTransform>();
    // Read before the first row leaves, while this row is still child 2, at 5 + 2 * 60 = 125 from
    // the top.
    const glm::vec4 third = InParent(*list.GetNode().Child(2).GetComponent<RectTransform>());
    lifted.GetNode().SetParent(&canvas.GetNode());
    Item(list.GetNode(), "Row", 100, 50);
    Frame();
    EXPECT_FLOAT_EQ(list.Size().y, 180);
    // With the first row gone, the former child 2 is now child 1, and it must not have moved.
    EXPECT_EQ(InParent(*list.GetNode().Child(1).GetComponent<RectTransform>()), third);

    fitter.SetEnabled(true);
    column.SetEnabled(true);
    Frame();
    EXPECT_FLOAT_EQ(list.Size().y, 180) << "three rows again";
    // The frozen height was 180 as well, so the row's move from 125 up to 5 + 60 = 65 is what
    // shows the group placing children again.
    EXPECT_EQ(InParent(*list.GetNode().Child(1).GetComponent<RectTransform>()).y, 65);
}

TEST_F(LayoutGroupTest, AFittedLabelTakesTheSizeOfItsText) {
    Canvas& canvas = MakeCanvas();
    // Starts far smaller than the text, so any larger size has to come from the fitter.
    RectTransform& rect = MakeRect(canvas.GetNode(), "Caption", {0.5f, 0.5f}, {10, 10});
    Label& label = rect.GetNode().AddComponent<Label>();
    label.Text = "GARAGE";
    label.FontSize = 40;
    ContentSizeFitter& fitter = rect.GetNode().AddComponent<ContentSizeFitter>();
    fitter.HorizontalFit = fitter.VerticalFit = FitMode::PreferredSize;
    Frame();
    // A copy, because the same rectangle is measured again after the text changes.
    const glm::vec2 single = rect.Size();
    EXPECT_GT(single.x, 100);
    EXPECT_GT(single.y, 40);
    label.Text = "GARAGE GARAGE";
    Frame();
    // Two words and a space come to a little over twice the width; 1.8 leaves a margin.
    EXPECT_GT(rect.Size().x, single.x * 1.8f);
    // An unchanged height shows that the longer text stayed on one line and did not wrap at the
    // old width.
    EXPECT_FLOAT_EQ(rect.Size().y, single.y);
}

}  // namespace
}  // namespace engine
