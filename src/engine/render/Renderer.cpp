/*
 * Keeps the lists of layers and mesh renderers and draws a frame by sorting the layers and letting
 * them draw one after another. A hook in the world's draw phase calls RenderFrame, which tools can
 * also call themselves. The frame goes straight to the window, or first to an offscreen target
 * that is resolved after the last camera. ReadPixels depends on the size stored by the last frame,
 * and SaveScreenshot joins the two. Layers and renderers are held as plain pointers, so they must
 * be removed before they are destroyed.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/DrawLayer.h"
#include "engine/render/FrameTarget.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/Texture.h"

namespace engine {

Renderer::Renderer(World& world, Window& window, RendererSettings settings)
    : _world(world),
      _window(window),
      _settings(settings),
      _white(std::make_unique<Texture>("White", Image{1, 1, {255, 255, 255, 255}})),
      _pass(std::make_unique<CameraPass>()),
      _target(std::make_unique<FrameTarget>()) {
    _frameSize = window.DrawableSize();
    // The hook captures this, so the destructor has to remove it. The setting is read at each
    // call, so a change through Settings() takes effect at the next draw.
    _drawHook = world.Hooks(Phase::Draw).Add([this] {
        if (_settings.DrawEachFrame) RenderFrame();
    });
}

Renderer::~Renderer() {
    _world.Hooks(Phase::Draw).Remove(_drawHook);
}

void Renderer::AddLayer(DrawLayer& layer) {
    if (std::find(_layers.begin(), _layers.end(), &layer) == _layers.end()) _layers.push_back(&layer);
}

void Renderer::RemoveLayer(DrawLayer& layer) {
    std::erase(_layers, &layer);
}

void Renderer::Add(MeshRenderer& renderer) {
    if (renderer._slot >= 0) return;
    renderer._slot = int(_renderers.size());
    _renderers.push_back(&renderer);
}

// Constant time: the last entry fills the gap, so the order of Renderers() changes. Removing B
// from A, B, C, D leaves A, D, C with D in slot 1. The slot is set to -1 last, which also holds
// when the removed renderer is itself the last entry.
void Renderer::Remove(MeshRenderer& renderer) {
    if (renderer._slot < 0) return;
    MeshRenderer* last = _renderers.back();
    _renderers[std::size_t(renderer._slot)] = last;
    last->_slot = renderer._slot;
    _renderers.pop_back();
    renderer._slot = -1;
}

int Renderer::WarmUp() {
    const int count = _shaders.WarmUp();
    // The warm-up binds programs directly through GL, so whatever _state remembers may no longer
    // match.
    _state.Forget();
    return count;
}

void Renderer::RenderFrame() {
    _stats = {};
    _frameSize = _window.DrawableSize();
    ShaderGlobals::SetFloat("_Time", float(_world.GetTime().Seconds));
    ShaderGlobals::SetVector("_ScreenSize", glm::vec4(_frameSize, 1.0f / glm::vec2(_frameSize)));

    // By order; equal orders as they were added.
    _sorted.clear();
    for (std::size_t i = 0; i < _layers.size(); ++i) _sorted.push_back({_layers[i]->DrawOrder(), i, _layers[i]});
    // std::sort does not keep equal elements in order, so the position in _layers is part of the
    // key.
    std::sort(_sorted.begin(), _sorted.end(), [](const OrderedLayer& a, const OrderedLayer& b) {
        return std::tie(a.Order, a.Added) < std::tie(b.Order, b.Added);
    });
    // Cameras learn the frame size before any layer draws. The index of the last one marks where
    // smoothing ends; -1 means there is no camera and the frame goes straight to the window.
    int lastCamera = -1;
    for (std::size_t i = 0; i < _sorted.size(); ++i)
        if (auto* camera = dynamic_cast<Camera*>(_sorted[i].Layer)) {
            camera->SetFrameSize(_frameSize);
            lastCamera = int(i);
        }

    const bool offscreen =
        _settings.Edges != AntiAliasing::None && lastCamera >= 0 && _target->Begin(_frameSize, _settings.Edges);
    if (!offscreen) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _frameSize.x, _frameSize.y);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CCW);
    // Must come before glClear, which leaves the depth buffer untouched while depth writes are
    // off.
    _state.SetDepth(true, true);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    for (std::size_t i = 0; i < _sorted.size(); ++i) {
        _sorted[i].Layer->Draw(*this);
        // A layer may set a viewport of its own, so the full one is restored before the resolve
        // and the next layer.
        glViewport(0, 0, _frameSize.x, _frameSize.y);
        if (offscreen && int(i) == lastCamera) _target->Resolve(_shaders, _state);
    }
    // Leaves no vertex array bound, so that a later index buffer binding cannot change a mesh's
    // array.
    glBindVertexArray(0);
}

Image Renderer::ReadPixels() const {
    Image image;
    image.Width = _frameSize.x;
    image.Height = _frameSize.y;
    image.Pixels.resize(std::size_t(image.Width) * std::size_t(image.Height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A row of four-byte pixels is a multiple of 4 at any width, so rows arrive without padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, image.Width, image.Height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    // A frame is opaque whatever its shaders left in alpha.
    for (std::size_t i = 3; i < image.Pixels.size(); i += 4) image.Pixels[i] = 255;
    // GL reads from the bottom row up; images run from the top down.
    const std::size_t row = std::size_t(image.Width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from both ends inwards; with 5 rows, 0 and 4, then 1 and 3 change places and row
    // 2 stays.
    for (int y = 0; y < image.Height / 2; ++y) {
        std::uint8_t* top = image.Pixels.data() + std::size_t(y) * row;
        std::uint8_t* bottom = image.Pixels.data() + std::size_t(image.Height - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return image;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    RenderFrame();
    return ReadPixels().SavePng(path);
}

}  // namespace engine
