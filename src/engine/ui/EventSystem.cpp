/*
 * Turns each frame's touches into handler calls on UI nodes. Process matches a touch to its finger
 * record and hands it to Press, Move or Release; Press picks the target nodes, and the later calls
 * go to those, wherever the finger has moved. Handlers may cancel everything or destroy nodes
 * while they run, so targets are held as handles, a finger is kept out of the shared list during
 * its own handlers, and a cancel counter tells the callers to stop.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/device/TouchScreen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Dead and disabled components are skipped, so a node whose only handler is switched off does not
// end the search in FindUp: the parent gets its chance.
template <typename I>
I* HandlerOn(const Node& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (!component.Alive() || !component.ActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<I*>(&component)) return handler;
    }
    return nullptr;
}

/// The first node from `node` up through its parents with a handler of that kind.
template <typename I>
Node* FindUp(Node* node) {
    for (; node; node = node->Parent())
        if (HandlerOn<I>(*node)) return node;
    return nullptr;
}

/// To every enabled component of the node that implements it, in component order: a button and the effect that
/// swells it both hear the press.
template <typename I, typename Call>
void Send(const Handle<Node>& target, Call call) {
    Node* node = target.Get();
    if (!node) return;
    // The count and the node's life are checked again on each step, because the handler just
    // called may have removed components or destroyed the node.
    for (std::size_t i = 0; i < node->ComponentCount() && node->Alive(); ++i) {
        Component& component = node->ComponentAt(i);
        if (!component.Alive() || !component.ActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<I*>(&component)) call(*handler);
    }
}

}  // namespace

EventSystem::EventSystem(World& world) : _world(world) {
    TouchScreen::Of(world);  // Its hook runs first.
    _hook = world.Hooks(Phase::Input).Add([this] { Process(); });
}

EventSystem::~EventSystem() {
    // The hook's lambda holds this system's address, so it must not outlive it.
    _world.Hooks(Phase::Input).Remove(_hook);
}

EventSystem& EventSystem::Of(World& world) {
    if (auto* system = world.FindSystem<EventSystem>()) return *system;
    return world.AddSystem<EventSystem>(world);
}

void EventSystem::SetEnabled(bool enabled) {
    // This empties the finger list, and only a touch that begins makes a new entry. Fingers still
    // down when the system is switched on again are therefore not picked up midway.
    if (!enabled) CancelAll();
    _enabled = enabled;
}

bool EventSystem::CoveredByConsole(glm::vec2 screen) const {
    const ImmediateGui* console = _world.FindSystem<ImmediateGui>();
    return console && console->Covers(screen);
}

std::optional<UiHit> EventSystem::Raycast(glm::vec2 screen) const {
    if (CoveredByConsole(screen)) return std::nullopt;
    const UiSystem* ui = _world.FindSystem<UiSystem>();
    if (!ui) return std::nullopt;
    std::vector<UiHit> hits;
    for (const Canvas* canvas : ui->CanvasesTopFirst()) {
        canvas->Raycast(screen, hits, false);
        // The canvases come topmost first, so the first one that is hit decides and those below
        // are not asked.
        if (!hits.empty()) return hits.front();
    }
    return std::nullopt;
}

void EventSystem::RaycastAll(glm::vec2 screen, std::vector<UiHit>& hits) const {
    hits.clear();
    if (CoveredByConsole(screen)) return;
    if (const UiSystem* ui = _world.FindSystem<UiSystem>())
        for (const Canvas* canvas : ui->CanvasesTopFirst()) canvas->Raycast(screen, hits, true);
}

bool EventSystem::IsPointerOverUI(glm::vec2 screen) const {
    return CoveredByConsole(screen) || Raycast(screen).has_value();
}

bool EventSystem::IsFingerOverUI(int fingerId) const {
    return std::ranges::any_of(_fingers, [&](const Finger& f) { return f.Event.FingerId == fingerId && f.OverUi; });
}

Node* EventSystem::PressTargetAt(glm::vec2 screen) const {
    const std::optional<UiHit> hit = Raycast(screen);
    if (!hit) return nullptr;
    // A down handler wins even when a click handler sits nearer to the hit node; Press chooses its
    // press target in the same order.
    if (Node* down = FindUp<IPointerDownHandler>(hit->Target)) return down;
    return FindUp<IPointerClickHandler>(hit->Target);
}

bool EventSystem::WouldPress(const Node& control, glm::vec2 screen) const {
    if (!_enabled || PressTargetAt(screen) != &control) return false;
    const Selectable* selectable = control.GetComponent<Selectable>();
    // A node without a Selectable has nothing that could refuse the press, so being the target is
    // enough.
    return !selectable || (selectable->ActiveAndEnabled() && selectable->IsInteractable());
}

void EventSystem::CancelAll() {
    // Raised before any handler runs, so that a Process, Press or Move further up the call stack
    // sees the cancel and does not put its finger back.
    ++_cancels;
    // The list is emptied first, so handlers that call back into this system find no pressed
    // fingers and cannot disturb the loop.
    std::vector<Finger> fingers = std::move(_fingers);
    _fingers.clear();
    for (Finger& finger : fingers) {
        PointerEvent& event = finger.Event;
        event.EligibleForClick = false;
        Send<IPointerUpHandler>(event.PressTarget, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
        if (event.Dragging) Send<IEndDragHandler>(event.DragTarget, [&](IEndDragHandler& h) { h.OnEndDrag(event); });
    }
}

void EventSystem::Process() {
    const TouchScreen* screen = _world.FindSystem<TouchScreen>();
    if (!screen || !_enabled) return;
    const std::uint64_t cancels = _cancels;
    for (const Touch& touch : screen->Touches()) {
        // A handler of an earlier touch may have cancelled or switched the system off; the rest of
        // this frame's touches are then dropped.
        if (_cancels != cancels || !_enabled) return;
        if (touch.Phase == TouchPhase::Began) {
            Press(touch.FingerId, touch.Position);
            continue;
        }
        const auto found =
            std::ranges::find_if(_fingers, [&](const Finger& f) { return f.Event.FingerId == touch.FingerId; });
        // Fingers that were cancelled, or that went down while the system was off, have no record
        // and are ignored until their next press.
        if (found == _fingers.end()) continue;
        // Taken out while its handlers run, which may change the list.
        Finger finger = std::move(*found);
        _fingers.erase(found);
        const std::uint64_t before = _cancels;
        if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) {
            Release(finger, touch.Position, touch.Phase == TouchPhase::Canceled);
            continue;
        }
        Move(finger, touch.Position);
        // Put back only if no handler cancelled during the move; otherwise the finger would live
        // on after CancelAll had cleared the list.
        if (_cancels == before) _fingers.push_back(std::move(finger));
    }
}

void EventSystem::Press(int fingerId, glm::vec2 position) {
    Finger finger;
    PointerEvent& event = finger.Event;
    event.FingerId = fingerId;
    event.Position = event.PressPosition = position;
    // Under the console Raycast finds nothing, so the finger gets no targets, yet it is still
    // recorded as being over the UI.
    finger.OverUi = CoveredByConsole(position);
    const std::uint64_t before = _cancels;
    if (const std::optional<UiHit> hit = Raycast(position)) {
        finger.OverUi = true;
        event.Canvas = hit->Canvas;
        Node* down = FindUp<IPointerDownHandler>(hit->Target);
        Node* click = FindUp<IPointerClickHandler>(hit->Target);
        // The click target is kept apart from the press target, since the two may be different
        // nodes: a child may take the press while its parent takes the click.
        event.PressTarget = down ? down : click;
        event.DragTarget = FindUp<IDragHandler>(hit->Target);
        finger.ClickTarget = click;
        Send<IPointerDownHandler>(event.PressTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
        Send<IInitializeDragHandler>(event.DragTarget, [&](IInitializeDragHandler& h) { h.OnInitializeDrag(event); });
    }
    if (_cancels == before) _fingers.push_back(std::move(finger));
}

void EventSystem::Move(Finger& finger, glm::vec2 position) {
    PointerEvent& event = finger.Event;
    event.Delta = position - event.Position;
    event.Position = position;
    if (event.DragTarget && !event.Dragging && !event.DragRefused) {
        const bool far = glm::length(position - event.PressPosition) >= DragThreshold;
        // With a threshold of 10, a press at (100, 100) that moves to (106, 108) has gone exactly
        // 10 pixels and starts the drag. With UseDragThreshold off, the first movement of any
        // length does.
        if (far || (!event.UseDragThreshold && event.Delta != glm::vec2(0.0f))) {
            Send<IBeginDragHandler>(event.DragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
            if (event.DragRefused) {
                // Without a target the test above fails from now on, so a refused drag is not
                // offered again; the press goes on and may still become a click.
                event.DragTarget.Reset();
            } else {
                event.Dragging = true;
                event.EligibleForClick = false;
                // The drag belongs to another node: the press ends now, so its control stops looking pressed.
                if (event.PressTarget && event.PressTarget != event.DragTarget) {
                    Send<IPointerUpHandler>(event.PressTarget, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
                    // Dropped after its pointer-up, so Release or CancelAll does not send a second
                    // one.
                    event.PressTarget.Reset();
                }
            }
        }
    }
    // The move that starts a drag also arrives here, so OnBeginDrag is followed at once by an
    // OnDrag with that move's delta.
    if (event.Dragging && event.Delta != glm::vec2(0.0f))
        Send<IDragHandler>(event.DragTarget, [&](IDragHandler& h) { h.OnDrag(event); });
}

void EventSystem::Release(Finger& finger, glm::vec2 position, bool canceled) {
    PointerEvent& event = finger.Event;
    // The last stretch is played as a normal move first; it can still start a drag, which then
    // rules out the click.
    if (position != event.Position) Move(finger, position);
    Send<IPointerUpHandler>(event.PressTarget, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    if (!canceled && event.EligibleForClick && finger.ClickTarget) {
        // The UI is tested again at the release point, after the pointer-up handlers have run: a
        // click counts only if the hit there still leads up to the same click node.
        const std::optional<UiHit> hit = Raycast(position);
        if (hit && FindUp<IPointerClickHandler>(hit->Target) == finger.ClickTarget.Get())
            Send<IPointerClickHandler>(finger.ClickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    }
    if (event.Dragging) Send<IEndDragHandler>(event.DragTarget, [&](IEndDragHandler& h) { h.OnEndDrag(event); });
}

}  // namespace engine
