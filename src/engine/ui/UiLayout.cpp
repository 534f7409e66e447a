/*
 * Walks a node tree depth first, handing each rect down to the children that are laid out against
 * it. Run starts from a rect the caller has already set, and Visit carries the walk on through the
 * active nodes. Sizes and Ignored only read a node's components, and the class keeps no state
 * between calls.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool UiLayout::Ignored(const Node& node) {
    const LayoutElement* element = node.GetComponent<LayoutElement>();
    return element && element->ActiveAndEnabled() && element->IgnoreLayout;
}

LayoutSizes UiLayout::Sizes(const Node& node, int axis, float width) {
    LayoutSizes sizes;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        if (!component.Alive() || !component.ActiveAndEnabled()) continue;
        if (const auto* source = dynamic_cast<const ILayoutSource*>(&component)) {
            const LayoutSizes own = source->SizesFor(axis, width);
            sizes.Min = std::max(sizes.Min, own.Min);
            sizes.Preferred = std::max(sizes.Preferred, own.Preferred);
            sizes.Flexible = std::max(sizes.Flexible, own.Flexible);
        }
    }
    if (const LayoutElement* element = node.GetComponent<LayoutElement>(); element && element->ActiveAndEnabled()) {
        const float min = axis == 0 ? element->MinWidth : element->MinHeight;
        const float preferred = axis == 0 ? element->PreferredWidth : element->PreferredHeight;
        const float flexible = axis == 0 ? element->FlexibleWidth : element->FlexibleHeight;
        // Negative means not set, so 0 is a real override. An override may also lower a value:
        // sources preferring 80 with a PreferredWidth of 50 give 50.
        if (min >= 0) sizes.Min = min;
        if (preferred >= 0) sizes.Preferred = preferred;
        if (flexible >= 0) sizes.Flexible = flexible;
    }
    // Comes after the overrides, which can break the order: Min 100 with Preferred 60 gives
    // Preferred 100.
    sizes.Preferred = std::max(sizes.Preferred, sizes.Min);
    return sizes;
}

void UiLayout::Run(RectTransform& root) {
    // Visit only handles the group of a child, so the root's own group has to run here, before the
    // children's rects are computed.
    if (const LayoutGroup* group = root.GetComponent<LayoutGroup>(); group && group->ActiveAndEnabled())
        group->Arrange(root);
    Visit(root.GetNode(), root.Rect());
}

void UiLayout::Visit(Node& node, const UiRect& rect) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        RectTransform* transform = child.GetComponent<RectTransform>();
        if (!transform) {
            // A node without a rect doesn't cut off its subtree: its children are laid out against
            // the nearest rect above.
            Visit(child, rect);
            continue;
        }
        transform->Layout(rect);
        if (const ContentSizeFitter* fitter = child.GetComponent<ContentSizeFitter>();
            fitter && fitter->ActiveAndEnabled()) {
            fitter->Fit(*transform);
            // The rect was computed before the fitter ran, so it is computed again from the same
            // parent rect; otherwise the group and the children would work with the old size.
            transform->Layout(rect);
        }
        if (const LayoutGroup* group = child.GetComponent<LayoutGroup>(); group && group->ActiveAndEnabled())
            group->Arrange(*transform);
        Visit(child, transform->Rect());
    }
}

}  // namespace engine
