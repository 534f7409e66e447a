/*
 * Reports on the UI by walking what the canvases draw and asking the event system whether a press
 * would land. TapPoint searches the list from VisibleNodes, which tests its controls with
 * Reachable, which in turn presses at the point from CenterOf. Points have y going up from the
 * bottom; only the listed rects count y from the top.
 */
#include "engine/ui/UiQuery.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

bool Matches(const Node& node, std::string_view nameOrPath) {
    if (node.Name() == nameOrPath) return true;
    const std::string path = node.Path();
    // A partial path has to begin right after a slash: "Menu/Play" matches "A/Menu/Play" but not
    // "A/SubMenu/Play". The size check comes first, as it keeps the index of the slash from
    // wrapping below zero.
    return path == nameOrPath || (path.size() > nameOrPath.size() && path.ends_with(nameOrPath) &&
                                  path[path.size() - nameOrPath.size() - 1] == '/');
}

}  // namespace

std::optional<glm::vec2> UiQuery::CenterOf(const Node& node) {
    const Canvas* canvas = Canvas::Of(node);
    const RectTransform* rect = node.GetComponent<RectTransform>();
    if (!canvas || !rect) return std::nullopt;
    return canvas->ScreenRect(*rect).Center();
}

bool UiQuery::Reachable(World& world, const Node& control) {
    const std::optional<glm::vec2> center = CenterOf(control);
    return center && EventSystem::Of(world).WouldPress(control, *center);
}

std::vector<UiNodeInfo> UiQuery::VisibleNodes(World& world) {
    std::vector<UiNodeInfo> nodes;
    const UiSystem& ui = UiSystem::Of(world);
    const glm::vec2 frame(ui.ScreenSize());
    std::vector<Canvas*> canvases = ui.CanvasesTopFirst();
    // The canvases come topmost first, so they are walked backwards to list them in drawing order.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        (*it)->VisitDrawn([&](const UiDrawnNode& drawn) {
            const Selectable* control = drawn.Target->GetComponent<Selectable>();
            const bool isControl = control && control->ActiveAndEnabled();
            // Cut to the frame only to see whether any area is left; the rect reported below keeps
            // its full size, even past the edges.
            const glm::vec2 low = glm::max(drawn.Min, glm::vec2(0.0f));
            const glm::vec2 high = glm::min(drawn.Max, frame);
            const bool onScreen = high.x > low.x && high.y > low.y;
            const bool marks = drawn.Graphic && drawn.Graphic->DrawsSomething();
            if (!onScreen || (!marks && !isControl)) return;
            UiNodeInfo info;
            info.Path = drawn.Target->Path();
            // Flips y: in a frame 600 high, a node from y 100 to 150 is reported at y 450 with
            // height 50.
            info.Rect = {drawn.Min.x, frame.y - drawn.Max.y, drawn.Max.x - drawn.Min.x, drawn.Max.y - drawn.Min.y};
            if (drawn.Graphic) info.Text = std::string(drawn.Graphic->ShownText());
            info.Control = isControl;
            info.Reachable = isControl && Reachable(world, *drawn.Target);
            info.Target = drawn.Target;
            nodes.push_back(std::move(info));
        });
    }
    return nodes;
}

std::optional<glm::vec2> UiQuery::TapPoint(World& world, std::string_view nameOrPath) {
    // The list is in drawing order, so among several matches the one drawn first wins.
    for (const UiNodeInfo& info : VisibleNodes(world))
        if (info.Control && info.Reachable && Matches(*info.Target, nameOrPath)) return CenterOf(*info.Target);
    return std::nullopt;
}

}  // namespace engine
