// The interfaces through which UI components hear pointer events; the event system calls them on the touched node or
// the nearest parent that has one.
#pragma once

namespace engine {

struct PointerEvent;

/// For one tap: down, up, click. For a drag: down, begin-drag, drag (each move), up, end-drag, and no click. A
/// press whose drag is taken by another node (a list scrolled from one of its buttons) gets its up as the drag
/// begins. Each goes to the first node, from the one touched up through its parents, with an enabled component that
/// implements it, and there to every such component, in component order.
class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

/// Released over the same control it was pressed on, without a drag.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

/// At the press, on the node that would take a drag: a list stops gliding under the finger.
class IInitializeDragHandler {
public:
    virtual void OnInitializeDrag(PointerEvent& event) = 0;

protected:
    ~IInitializeDragHandler() = default;
};

class IBeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEvent& event) = 0;

protected:
    ~IBeginDragHandler() = default;
};

class IDragHandler {
public:
    virtual void OnDrag(PointerEvent& event) = 0;

protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEvent& event) = 0;

protected:
    ~IEndDragHandler() = default;
};

}  // namespace engine
