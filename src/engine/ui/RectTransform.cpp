/*
 * Turns anchors, pivot, size and offset into a rect about the pivot and a local position on the
 * node. The setters only write the public fields; Layout compares these with the values it saw
 * last and does the work. Layout also compares the node's position with the one it wrote, which is
 * how a move made from outside is noticed.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Node.h"

namespace engine {

// Offsets of 10 and -30 on one axis with pivot 0.5 give SizeDelta -40 and AnchoredPosition 10 - 20
// = -10.
void RectTransform::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax) {
    SizeDelta = offsetMax - offsetMin;
    AnchoredPosition = offsetMin + SizeDelta * Pivot;
}

void RectTransform::Stretch(float inset) {
    AnchorMin = glm::vec2(0.0f);
    AnchorMax = glm::vec2(1.0f);
    SetOffsets(glm::vec2(inset), glm::vec2(-inset));
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    AnchorMin = AnchorMax = Pivot = anchor;
    SizeDelta = size;
    AnchoredPosition = position;
}

// Uses the parent's rect of the last layout: in a parent 400 wide with anchors 0 and 1, a size of
// 300 stores -100.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const float span = _parentRect.Size[axis] * (AnchorMax[axis] - AnchorMin[axis]);
    SizeDelta[axis] = size - span;
}

UiRect RectTransform::RectInParent() const {
    const glm::vec2 position(GetNode().LocalPosition());
    return {position + _rect.Min, _rect.Size};
}

bool RectTransform::Layout(const UiRect& parentRect) {
    Node& node = GetNode();
    const glm::vec3 local = node.LocalPosition();
    const bool inputsChanged = parentRect != _parentRect || AnchorMin != _lastAnchorMin ||
                               AnchorMax != _lastAnchorMax || Pivot != _lastPivot || SizeDelta != _lastSizeDelta;
    const bool positionSet = AnchoredPosition != _lastAnchored;
    // Before the first layout no position has been written, so there is nothing to compare with
    // and AnchoredPosition decides.
    const bool nodeMoved = _version > 0 && glm::vec2(local) != _writtenPosition;
    if (!inputsChanged && !positionSet && !nodeMoved) return false;

    if (inputsChanged || _version == 0) {
        const glm::vec2 anchorLow = parentRect.Min + AnchorMin * parentRect.Size;
        const glm::vec2 anchorHigh = parentRect.Min + AnchorMax * parentRect.Size;
        const glm::vec2 size = anchorHigh - anchorLow + SizeDelta;
        // For a parent from -200 to 200, anchors 0 and 1, pivot 0.5 and SizeDelta -20, the size is
        // 380, the reference 0 and the rect starts at -190.
        _reference = anchorLow + (anchorHigh - anchorLow) * Pivot;
        _rect = {-Pivot * size, size};
        _parentRect = parentRect;
        _lastAnchorMin = AnchorMin;
        _lastAnchorMax = AnchorMax;
        _lastPivot = Pivot;
        _lastSizeDelta = SizeDelta;
    }
    // Something moved the node since the last layout (a tween, a new parent that kept its place on screen), and
    // nobody set the position field: the node's place wins.
    if (nodeMoved && !positionSet) AnchoredPosition = glm::vec2(local) - _reference;
    // Saved after the read-back above, or the next layout would take that for a newly set
    // position.
    _lastAnchored = AnchoredPosition;
    const glm::vec2 position = _reference + AnchoredPosition;
    if (position != glm::vec2(local)) node.SetLocalPosition({position, local.z});
    _writtenPosition = position;
    ++_version;
    return true;
}

// With no parent rect to anchor to, the rect also stands in as its own parent rect.
void RectTransform::LayoutRoot(glm::vec2 size) {
    const UiRect rect{-Pivot * size, size};
    if (rect == _rect && _version > 0) return;
    _rect = _parentRect = rect;
    ++_version;
}

}  // namespace engine
