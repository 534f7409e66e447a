/*
 * Gathers the children that take part, in node order, and converts offsets from the top left into
 * anchors and pivot-based positions.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::Children(const RectTransform& self) const {
    std::vector<RectTransform*> children;
    const Node& node = self.GetNode();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (!child.Alive() || !child.ActiveSelf() || UiLayout::Ignored(child)) continue;
        if (RectTransform* rect = child.GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

glm::vec2 LayoutGroup::AlignmentFraction() const {
    const int index = int(Alignment);
    // Relies on the enum's order, three across by three down: MiddleRight is 5, giving x = 2 * 0.5
    // = 1 and y = 1 * 0.5 = 0.5.
    return {float(index % 3) * 0.5f, float(index / 3) * 0.5f};
}

void LayoutGroup::Place(RectTransform& child, int axis, float offset, float size) {
    child.AnchorMin[axis] = child.AnchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    child.SizeDelta[axis] = size;
    // Positions locate the pivot and y points up: offset 10, size 40 and a centred pivot give 30
    // in x and -30 in y.
    child.AnchoredPosition[axis] = axis == 0 ? offset + size * child.Pivot.x : -(offset + size * (1 - child.Pivot.y));
}

}  // namespace engine
