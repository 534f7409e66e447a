// The GL state the renderer last set, so that each draw changes only what differs.
#pragma once

#include <array>
#include <cstdint>

#include "engine/render/Material.h"

namespace engine {

/// Belongs to one renderer and one context. Anyone who draws with GL outside it (a canvas drawing its own way)
/// calls `Forget()` afterwards, or uses these setters.
class GpuState final {
public:
    GpuState() { Forget(); }
    void UseProgram(unsigned program);
    void BindTexture(int unit, unsigned texture);
    void SetBlend(BlendMode blend);
    void SetCull(CullMode cull);
    void SetDepth(bool test, bool write);
    /// Everything is set again on next use.
    void Forget();

    static constexpr int MaxTextureUnits = 8;

private:
    unsigned _program = ~0u;
    std::array<unsigned, MaxTextureUnits> _textures;
    int _activeUnit = -1;
    int _blend = -1;
    int _cull = -1;
    int _depthTest = -1;
    int _depthWrite = -1;
};

}  // namespace engine
