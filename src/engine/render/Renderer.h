// The engine system that draws the world each frame: cameras and canvases in order, into the window.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/FrameStats.h"
#include "engine/render/GpuState.h"
#include "engine/render/Image.h"
#include "engine/render/ShaderCache.h"
#include "engine/scene/HookList.h"
#include "engine/scene/World.h"

namespace engine {

class CameraPass;
class DrawLayer;
class FrameTarget;
class MeshRenderer;
class Texture;
class Window;

/// How edges are smoothed. Measured at 540 × 960 on the software rasteriser (tools/bench/Scene.cpp: 150 lit, fogged
/// objects, 66,000 triangles, sky and a HUD): with no smoothing a frame costs about 1.35 times the bare rasteriser
/// (raster_floor), `EdgePass` (three reads a pixel after the last camera) adds 2 to 2.5 ms, 1.7 times, and
/// `Multisample4` more than doubles the frame. Only `None` stays inside the budget of 1.5 times, so it is the
/// default; the edge pass is there for screenshots and for machines that can afford it.
enum class AntiAliasing { None, EdgePass, Multisample4 };

struct RendererSettings {
    AntiAliasing Edges = AntiAliasing::None;
    /// Draws in `Phase::Draw` of every frame. Tools that draw when they choose turn it off and call `RenderFrame`.
    bool DrawEachFrame = true;
};

/// Added to the world with `world.AddSystem<Renderer>(world, window)` after the window is open; the window must
/// outlive the world. Components find it with `World::FindSystem<Renderer>()`, and do nothing while it is absent,
/// so the game runs headless without one. Each frame: the layers (cameras and canvases) in `DrawOrder`; the edge
/// pass straight after the last camera, so canvases above every camera stay sharp.
class Renderer final : public WorldSystem {
public:
    Renderer(World& world, Window& window, RendererSettings settings = {});
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer() override;

    /// Draws one frame into the window's back buffer. `Window::Present` shows it.
    void RenderFrame();
    /// The frame last drawn, until `Window::Present`.
    Image ReadPixels() const;
    /// Draws a frame and saves it; false (and a logged error) when it cannot be written.
    bool SaveScreenshot(const std::string& path);
    const FrameStats& Stats() const { return _stats; }
    glm::ivec2 FrameSize() const { return _frameSize; }
    RendererSettings& Settings() { return _settings; }

    /// Compiles every registered shader variant now; returns how many.
    int WarmUp();
    ShaderCache& Shaders() { return _shaders; }
    GpuState& State() { return _state; }
    /// 1 × 1 white: what a sampler without a texture reads.
    Texture& WhiteTexture() { return *_white; }
    /// For layers that draw by themselves, so that their calls show in `Stats()`.
    void CountDraw(int triangles) {
        ++_stats.DrawCalls;
        _stats.Triangles += triangles;
    }

    void AddLayer(DrawLayer& layer);
    void RemoveLayer(DrawLayer& layer);
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    std::span<MeshRenderer* const> Renderers() const { return _renderers; }
    FrameStats& MutableStats() { return _stats; }

private:
    World& _world;
    Window& _window;
    RendererSettings _settings;
    ShaderCache _shaders;
    GpuState _state;
    std::unique_ptr<Texture> _white;
    std::unique_ptr<CameraPass> _pass;
    std::unique_ptr<FrameTarget> _target;
    std::vector<DrawLayer*> _layers;  // In the order they were added.
    struct OrderedLayer {
        int Order;
        std::size_t Added;
        DrawLayer* Layer;
    };
    std::vector<OrderedLayer> _sorted;
    std::vector<MeshRenderer*> _renderers;
    FrameStats _stats;
    glm::ivec2 _frameSize{0};
    HookList::Id _drawHook = 0;
    friend class Camera;
    CameraPass& Pass() { return *_pass; }
};

}  // namespace engine
