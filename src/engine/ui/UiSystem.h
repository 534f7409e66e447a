// The world's UI: its canvases, laid out once a frame, and what they share to draw.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/scene/HookList.h"
#include "engine/scene/World.h"

namespace engine {

class Canvas;
class UiRenderer;

/// A world system, added by the first canvas. In `Phase::Layout` it computes the rects of every root canvas's tree
/// for the frame the renderer draws (or `SetScreenSize`'s size when there is no renderer, 540 × 960 at first).
class UiSystem final : public WorldSystem {
public:
    explicit UiSystem(World& world);
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;
    ~UiSystem() override;
    static UiSystem& Of(World& world);

    /// Drawable pixels.
    glm::ivec2 ScreenSize() const;
    /// For a world with no renderer (tests, the headless game).
    void SetScreenSize(glm::ivec2 size) { _screenSize = size; }

    /// Enabled canvases, in the order they were enabled.
    const std::vector<Canvas*>& Canvases() const { return _canvases; }
    /// The same, topmost (the highest sort order, the later of equals) first.
    std::vector<Canvas*> CanvasesTopFirst() const;

    /// Lays out every canvas now, as `Phase::Layout` does.
    void LayoutNow();
    UiRenderer& Painter();

private:
    friend class Canvas;
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    World& _world;
    HookList::Id _hook = 0;
    glm::ivec2 _screenSize{540, 960};
    std::vector<Canvas*> _canvases;
    std::unique_ptr<UiRenderer> _painter;
};

}  // namespace engine
