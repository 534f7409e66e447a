// Buttons that code asks for frame by frame, drawn above everything: for the developer console and tools.
#pragma once

#include <climits>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawLayer.h"
#include "engine/scene/HookList.h"
#include "engine/scene/World.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {

/// A world system and the topmost draw layer. Call `Button` each frame the button should exist (from an Update):
/// it is drawn at the end of that frame and answers true in the frame a finger that went down inside it is lifted
/// inside it. Touches on its buttons never reach the UI below (see EventSystem).
class ImmediateGui final : public WorldSystem, public DrawLayer {
public:
    explicit ImmediateGui(World& world);
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;
    ~ImmediateGui() override;
    static ImmediateGui& Of(World& world);

    /// `rect` is x, y, width, height in pixels, from the top left of the frame. The label is set at `fontSize`
    /// pixels (40% of the height for 0), smaller when it would not fit.
    bool Button(const glm::vec4& rect, std::string_view label, float fontSize = 0);

    /// Whether a button shown last frame covers `screen` (pixels from the bottom left).
    bool Covers(glm::vec2 screen) const;

    int DrawOrder() const override { return INT_MAX; }
    void Draw(Renderer& renderer) override;

private:
    struct Item {
        UiRect Rect;  // Pixels from the bottom left.
        std::string Label;
        float FontSize = 0;
        bool Pressed = false;
    };
    struct Press {
        int FingerId;
        glm::vec2 Position;
    };
    struct Release {
        glm::vec2 From;
        glm::vec2 To;
    };
    void ReadTouches();
    void EndFrame();

    World& _world;
    HookList::Id _inputHook = 0;
    HookList::Id _layoutHook = 0;
    bool _inRenderer = false;
    std::vector<Item> _declared;
    std::vector<Item> _shown;
    std::vector<Press> _down;
    std::vector<Release> _released;
    UiMesh _mesh;
    std::vector<TextBlock> _texts;  // One per button of the frame, in order: a label that counts reuses its block.
};

}  // namespace engine
