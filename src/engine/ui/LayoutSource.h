// What a component tells layout groups and size fitters about the size its node would like.
#pragma once

namespace engine {

/// Sizes along one axis, in canvas units. Flexible is a weight: spare room is shared out in proportion to it.
struct LayoutSizes {
    float Min = 0;
    float Preferred = 0;
    float Flexible = 0;
};

/// Implemented by texts, images and layout groups. When a node has several, layout takes the largest of each size;
/// a LayoutElement on the node then overrides what it sets.
class ILayoutSource {
public:
    /// `axis` 0 is the width, 1 the height; `width` is the width the node will have, for heights that depend on it
    /// (wrapped text).
    virtual LayoutSizes SizesFor(int axis, float width) const = 0;

protected:
    ~ILayoutSource() = default;
};

}  // namespace engine
