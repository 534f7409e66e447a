#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/OriginShift.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

UiSystem::UiSystem(World& world) : _world(world), _painter(std::make_unique<UiRenderer>()) {
    _hook = world.Hooks(Phase::Layout).Add([this] { LayoutNow(); });
    // Layout places the canvases: a shift of the world's origin leaves them where they are.
    OriginShift::Of(world).KeepRootsWhere(
        [](const Node& root) { return root.GetComponent<RectTransform>() != nullptr; });
}

UiSystem::~UiSystem() {
    _world.Hooks(Phase::Layout).Remove(_hook);
}

UiSystem& UiSystem::Of(World& world) {
    if (auto* system = world.FindSystem<UiSystem>()) return *system;
    return world.AddSystem<UiSystem>(world);
}

glm::ivec2 UiSystem::ScreenSize() const {
    if (const Renderer* renderer = _world.FindSystem<Renderer>(); renderer && renderer->FrameSize().x > 0)
        return renderer->FrameSize();
    return _screenSize;
}

void UiSystem::Add(Canvas& canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.push_back(&canvas);
}

void UiSystem::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

std::vector<Canvas*> UiSystem::CanvasesTopFirst() const {
    std::vector<std::pair<int, std::size_t>> order;
    for (std::size_t i = 0; i < _canvases.size(); ++i) order.emplace_back(_canvases[i]->DrawOrder(), i);
    // Drawn last is topmost: the highest order, and of equal orders the one added later.
    std::sort(order.begin(), order.end(), std::greater<>());
    std::vector<Canvas*> sorted;
    sorted.reserve(order.size());
    for (const auto& entry : order) sorted.push_back(_canvases[entry.second]);
    return sorted;
}

void UiSystem::LayoutNow() {
    const glm::ivec2 frame = ScreenSize();
    // A canvas may be enabled or disabled by what a layout changes; walk a copy.
    const std::vector<Canvas*> canvases = _canvases;
    for (Canvas* canvas : canvases) {
        canvas->JoinRenderer();
        canvas->Layout(frame);
    }
}

UiRenderer& UiSystem::Painter() {
    return *_painter;
}

}  // namespace engine
