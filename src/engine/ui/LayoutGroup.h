// The base of components that place their node's children: padding, alignment and the children taking part.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/LayoutSource.h"

namespace engine {

class RectTransform;

BOOST_DEFINE_ENUM_CLASS(ChildAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight)

/// A group anchors each active child at the node's top-left corner and sets its position (and, where it controls
/// them, its size) each layout pass. Children left out: inactive ones and those whose LayoutElement ignores layout.
/// Switched off, the group leaves every child where it last put it.
class LayoutGroup : public Component, public ILayoutSource {
public:
    /// Units: left, right, top, bottom.
    glm::vec4 Padding{0.0f};
    ChildAlignment Alignment = ChildAlignment::UpperLeft;

    /// Places the children inside `self`'s rect. Run by the layout pass.
    virtual void Arrange(RectTransform& self) const = 0;

protected:
    LayoutGroup() = default;

    std::vector<RectTransform*> Children(const RectTransform& self) const;
    /// How far along the spare room a block sits: 0, 0.5 or 1, x from the left and y from the top.
    glm::vec2 AlignmentFraction() const;
    /// Padding along an axis: left + right, or top + bottom.
    float PaddingAlong(int axis) const { return axis == 0 ? Padding.x + Padding.y : Padding.z + Padding.w; }
    /// Puts `child` at `offset` units from the parent's left (x) or top (y) edge, `size` long.
    static void Place(RectTransform& child, int axis, float offset, float size);

private:
    BOOST_DESCRIBE_CLASS(LayoutGroup, (Component), (Padding, Alignment), (), ())
};

}  // namespace engine
