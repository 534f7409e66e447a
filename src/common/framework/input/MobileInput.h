// Touch input for the phone: the first finger's presses, holds, drags and releases, ignoring touches on the UI.
#pragma once

#include <vector>

#include "common/framework/input/InputService.h"
#include "engine/inject/Deps.h"
#include "engine/ui/UiHit.h"

namespace common {

/// Once a frame: a release (or a touch the system took away) raises end and clickEnd and stops the drag, wherever
/// the finger is; then nothing more while any finger rests on the UI. Otherwise a press raises start and clickStart;
/// a move raises hold and touchHold (and holding once per drag); a resting finger raises hold. Every frame but a
/// moved one, the touch's world position is taken anew.
class MobileInput final : public InputService {
public:
    using Interfaces = engine::Implements<IInputService>;

    const engine::Subject<>& OnTouchStart() const override { return _onTouchStart; }
    const engine::Subject<>& OnTouchHold() const override { return _onTouchHold; }
    const engine::Subject<>& OnTouchEnd() const override { return _onTouchEnd; }

    glm::vec2 GetWorldTouchPosition() override;
    glm::vec3 GetScreenTouchPosition() override;
    /// Tests every finger down, not only the first.
    bool IsPointerOverUI() override;
    glm::vec2 GetDragDelta() override;
    float GetHorizontalInput() override { return GetDragDelta().x; }
    float GetVerticalInput() override { return GetDragDelta().y; }

private:
    void CallEndEvent() override { _onTouchEnd.OnNext(); }
    void HandleInput() override;

    engine::Subject<> _onTouchStart;
    engine::Subject<> _onTouchHold;
    engine::Subject<> _onTouchEnd;
    std::vector<engine::UiHit> _touches;  // The UI test's hits, kept for the service's life and emptied after each.
};

}  // namespace common
