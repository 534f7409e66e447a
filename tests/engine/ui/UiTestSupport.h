// What the UI tests share: a world with a screen of a chosen size, canvases and rects made in a line, and a finger.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/device/TouchScreen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace glm {
// So that failures print rects as numbers.
inline void PrintTo(const vec4& v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const vec2& v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ")";
}
}  // namespace glm

namespace engine::testing {

/// Runs without a window: the UI lays out for `SetScreen`'s size (540 × 960 at first).
class UiWorld : public ::testing::Test {
protected:
    UiWorld() {
        UiSystem::Of(_world).SetScreenSize({540, 960});
        EventSystem::Of(_world);
    }

    void SetScreen(glm::ivec2 size) { UiSystem::Of(_world).SetScreenSize(size); }
    void Frame() { _world.RunFrame(1.0 / 60); }

    /// A screen canvas fitted to the 540 × 960 reference.
    Canvas& MakeCanvas(int sortOrder = 100, const char* name = "Canvas") {
        Node& node = _world.Active().CreateNode(name);
        node.AddComponent<RectTransform>();
        node.AddComponent<CanvasScaler>();
        node.AddComponent<GraphicRaycaster>();
        Canvas& canvas = node.AddComponent<Canvas>();
        canvas.SortOrder = sortOrder;
        return canvas;
    }
    /// A child anchored at one point of its parent (fractions), `size` units large, its pivot at its centre.
    static RectTransform& MakeRect(Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                                   glm::vec2 position = glm::vec2(0.0f)) {
        RectTransform& rect = parent.CreateChild(name).AddComponent<RectTransform>();
        rect.AnchorMin = rect.AnchorMax = anchor;
        rect.SizeDelta = size;
        rect.AnchoredPosition = position;
        return rect;
    }
    static UiImage& MakeImage(Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                              glm::vec2 position = glm::vec2(0.0f)) {
        return MakeRect(parent, name, anchor, size, position).GetNode().AddComponent<UiImage>();
    }

    // A finger, in pixels from the bottom left; each step runs one frame.
    void Down(glm::vec2 at, int finger = 1) {
        TouchScreen::Of(_world).Press(finger, at);
        Frame();
    }
    void MoveTo(glm::vec2 at, int finger = 1) {
        TouchScreen::Of(_world).Move(finger, at);
        Frame();
    }
    void Up(int finger = 1) {
        TouchScreen::Of(_world).Release(finger);
        Frame();
    }
    void Tap(glm::vec2 at) {
        Down(at);
        Up();
    }
    /// Down at `from`, `steps` moves to `to`, up.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 6) {
        Down(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / float(steps)));
        Up();
    }

    World _world;
};

/// Writes each pointer event it gets, by name, to a shared list.
class EventRecorder final : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerClickHandler,
                            public IBeginDragHandler,
                            public IDragHandler,
                            public IEndDragHandler {
public:
    explicit EventRecorder(std::vector<std::string>& log, std::string prefix = {})
        : _log(log), _prefix(std::move(prefix)) {}
    void OnPointerDown(PointerEvent&) override { Add("down"); }
    void OnPointerUp(PointerEvent&) override { Add("up"); }
    void OnPointerClick(PointerEvent&) override { Add("click"); }
    void OnBeginDrag(PointerEvent&) override { Add("begin-drag"); }
    void OnDrag(PointerEvent&) override {
        if (_log.empty() || _log.back() != _prefix + "drag") Add("drag");
    }
    void OnEndDrag(PointerEvent&) override { Add("end-drag"); }

private:
    void Add(const char* what) { _log.push_back(_prefix + what); }
    std::vector<std::string>& _log;
    std::string _prefix;
};

}  // namespace engine::testing
