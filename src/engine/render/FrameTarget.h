// The off-screen picture that cameras draw into when edges are smoothed, and the pass that puts it on screen.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

enum class AntiAliasing;
class GpuState;
class ShaderCache;

class FrameTarget final {
public:
    FrameTarget() = default;
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;
    ~FrameTarget();

    /// Binds a target of this size and kind, made again when either changed. False when it cannot be made (then
    /// drawing goes straight to the window).
    bool Begin(glm::ivec2 size, AntiAliasing mode);
    /// Puts the picture into the window's framebuffer, smoothing edges, and leaves that framebuffer bound.
    void Resolve(ShaderCache& shaders, GpuState& state);

private:
    void Release();

    glm::ivec2 _size{0};
    int _mode = -1;
    unsigned _framebuffer = 0;
    unsigned _colorTexture = 0;
    unsigned _colorBuffer = 0;  // Multisampled colour.
    unsigned _depthBuffer = 0;
    unsigned _emptyArray = 0;
    std::uint32_t _generation = 0;
};

}  // namespace engine
