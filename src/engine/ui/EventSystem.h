// Turns the touch screen's fingers into pointer events on UI nodes: presses, drags and clicks.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/scene/HookList.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiHit.h"

namespace engine {

/// A world system; it runs in `Phase::Input`, after the touch screen has made the frame's touches (it makes sure the
/// touch screen is there first). Each finger is followed on its own from press to release. A touch lands on the
/// topmost raycast target (canvases by sort order, then the last drawn first), skipping canvases whose raycaster is
/// off and groups that do not block, and never inside a mask's hidden part; the developer console's buttons lie
/// above everything. Handlers are found on the node hit or its parents (see PointerHandlers.h).
class EventSystem final : public WorldSystem {
public:
    explicit EventSystem(World& world);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    ~EventSystem() override;
    static EventSystem& Of(World& world);

    /// Pixels a finger must move from its press before a drag begins (and the press stops being a click).
    float DragThreshold = 10;

    /// Switched off, it ends every press at once (no clicks) and ignores fingers until they are lifted.
    void SetEnabled(bool enabled);
    bool Enabled() const { return _enabled; }
    /// Ends every press and drag now, without clicks.
    void CancelAll();

    /// The topmost graphic at `screen` (pixels from the bottom left), or nothing.
    std::optional<UiHit> Raycast(glm::vec2 screen) const;
    /// Every graphic at `screen`, topmost first.
    void RaycastAll(glm::vec2 screen, std::vector<UiHit>& hits) const;
    /// Whether a touch at `screen` would land on the UI rather than the world below it.
    bool IsPointerOverUI(glm::vec2 screen) const;
    /// Whether the finger's press landed on the UI; false for a finger that is not down.
    bool IsFingerOverUI(int fingerId) const;

    /// The node that a press at `screen` goes to: the first, from the node hit up, with a down or click handler.
    Node* PressTargetAt(glm::vec2 screen) const;
    /// Whether a tap at `screen` would press `control`'s node, and the control would take it (interactable).
    bool WouldPress(const Node& control, glm::vec2 screen) const;

private:
    struct Finger {
        PointerEvent Event;
        Handle<Node> ClickTarget;
        bool OverUi = false;
    };
    void Process();
    void Press(int fingerId, glm::vec2 position);
    void Move(Finger& finger, glm::vec2 position);
    void Release(Finger& finger, glm::vec2 position, bool canceled);
    bool CoveredByConsole(glm::vec2 screen) const;

    World& _world;
    HookList::Id _hook = 0;
    bool _enabled = true;
    std::vector<Finger> _fingers;
    std::uint64_t _cancels = 0;  // Goes up with each CancelAll, so that a handler that cancels stops the frame's work.
};

}  // namespace engine
