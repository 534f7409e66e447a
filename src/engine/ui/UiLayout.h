// The layout pass of a canvas's tree: rects from the top down, with fitters and layout groups on the way.
#pragma once

#include "engine/ui/LayoutSource.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Node;
class RectTransform;

/// At each node: its rect from its parent's, then its ContentSizeFitter resizes it, then its layout group places
/// its children, whose rects follow. Disabled fitters and groups leave sizes and places as they last set them.
class UiLayout final {
public:
    /// Lays out everything below `root`, whose rect is already set.
    static void Run(RectTransform& root);
    /// What `node` asks for along `axis` (0 width, 1 height) at `width`: the largest of its layout sources, then its
    /// LayoutElement's overrides.
    static LayoutSizes Sizes(const Node& node, int axis, float width);
    /// Whether a layout group leaves the node out.
    static bool Ignored(const Node& node);

private:
    static void Visit(Node& node, const UiRect& rect);
};

}  // namespace engine
