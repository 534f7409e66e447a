// Where a UI node sits inside its parent's rect: anchors, pivot, position and size, as a component on the node.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// The rect lies in the node's own space with the pivot at the origin; the node's local position is the pivot's
/// place in the parent's rect, so rotation and scale come from the node's transform and turn about the pivot.
/// Anchors are fractions of the parent's rect (0,0 its bottom-left, 1,1 its top-right); where the two anchors differ
/// the rect stretches with the parent and `SizeDelta` is what it adds to the anchored span. Units are canvas units
/// (540 × 960 for the game's reference screen), y up.
///
/// The fields may be written at any time; the canvas computes `Rect()` in `Phase::Layout`, again only when they or
/// the parent's rect changed. Moving the node itself (a tween on its local position, a change of parent that keeps
/// the world pose) is read back into `AnchoredPosition` at the next layout.
class RectTransform final : public Component {
public:
    glm::vec2 AnchorMin{0.5f};
    glm::vec2 AnchorMax{0.5f};
    glm::vec2 Pivot{0.5f};
    /// The pivot's offset from its anchored reference point.
    glm::vec2 AnchoredPosition{0.0f};
    /// The size beyond the span between the anchors: the whole size when both anchors are equal.
    glm::vec2 SizeDelta{100.0f, 100.0f};

    /// As of the last layout.
    const UiRect& Rect() const { return _rect; }
    glm::vec2 Size() const { return _rect.Size; }
    /// Goes up each time the rect is computed anew; 0 before the first layout.
    std::uint32_t RectVersion() const { return _version; }
    /// The parent's rect of the last layout, in the parent's space.
    const UiRect& ParentRect() const { return _parentRect; }

    /// The rect's corners relative to the anchors' corners (stretching layouts speak in these).
    glm::vec2 OffsetMin() const { return AnchoredPosition - SizeDelta * Pivot; }
    glm::vec2 OffsetMax() const { return AnchoredPosition + SizeDelta * (glm::vec2(1.0f) - Pivot); }
    void SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);
    /// Anchors to the whole parent, inset by `inset` on every side.
    void Stretch(float inset = 0.0f);
    /// Anchors and pivot at one point of the parent (both fractions), with this size and offset.
    void Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));
    /// Keeps the anchors and sets the size along one axis (0 x, 1 y) to `size` units.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// Where the rect of the last layout lies in the node's parent, as a rect of the parent's space (rotation and
    /// scale of the node left out).
    UiRect RectInParent() const;
    /// The same for the rect placed at `anchoredPosition`, before the next layout moves the node there.
    UiRect RectInParentAt(glm::vec2 anchoredPosition) const {
        return {_reference + anchoredPosition + _rect.Min, _rect.Size};
    }

    /// Computes the rect from `parentRect` (in the parent's space) when anything it depends on changed, and writes the
    /// node's local position. Returns whether the rect or the position changed. Run by the canvas's layout.
    bool Layout(const UiRect& parentRect);
    /// For a canvas's own rect: `size` about the pivot, leaving the node where it is.
    void LayoutRoot(glm::vec2 size);

private:
    UiRect _rect;
    UiRect _parentRect;
    glm::vec2 _reference{0.0f};  // The pivot's place in the parent when AnchoredPosition is 0.
    // The inputs of the last computation, to tell whether it must run again.
    glm::vec2 _lastAnchorMin{-1.0f}, _lastAnchorMax{-1.0f}, _lastPivot{-1.0f}, _lastSizeDelta{-1.0f};
    glm::vec2 _lastAnchored{0.0f};
    glm::vec2 _writtenPosition{0.0f};  // The local x, y last written to the node.
    std::uint32_t _version = 0;

    BOOST_DESCRIBE_CLASS(RectTransform, (Component), (AnchorMin, AnchorMax, Pivot, AnchoredPosition, SizeDelta), (), ())
};

}  // namespace engine
