/*
 * Remembers the program, textures, blending, culling and depth settings last sent to GL and drops
 * calls that would only repeat them. Each setter compares its argument with the remembered value
 * and updates both sides together, so the memory is right only while GL is changed through here.
 * After GL calls made elsewhere, Forget makes the next use of each setter reach GL again.
 */
#include "engine/render/GpuState.h"

#include <GLES3/gl3.h>

namespace engine {

void GpuState::Forget() {
    _program = ~0u;
    _textures.fill(~0u);
    _activeUnit = -1;
    // -1 equals no enum value or bool, so the next comparison must fail.
    _blend = _cull = _depthTest = _depthWrite = -1;
}

void GpuState::UseProgram(unsigned program) {
    if (_program == program) return;
    _program = program;
    glUseProgram(program);
}

void GpuState::BindTexture(int unit, unsigned texture) {
    // A unit outside 0 to 7 is ignored silently.
    if (unit < 0 || unit >= MaxTextureUnits || _textures[std::size_t(unit)] == texture) return;
    // glBindTexture acts on the active unit, so the unit is chosen first.
    if (_activeUnit != unit) {
        glActiveTexture(GL_TEXTURE0 + GLenum(unit));
        _activeUnit = unit;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    _textures[std::size_t(unit)] = texture;
}

void GpuState::SetBlend(BlendMode blend) {
    if (_blend == int(blend)) return;
    _blend = int(blend);
    if (blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (blend) {
        case BlendMode::Alpha:
            // Alpha has factors of its own: 0.5 drawn over 0.5 stores 0.75, where the colour
            // factors would store 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
        case BlendMode::Multiply:
            // A source alpha of 0.25 leaves 75% of the colour there; the stored alpha stays as it
            // was.
            glBlendFuncSeparate(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Opaque:
            break;
    }
}

void GpuState::SetCull(CullMode cull) {
    if (_cull == int(cull)) return;
    _cull = int(cull);
    if (cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(cull == CullMode::Back ? GL_BACK : GL_FRONT);
}

void GpuState::SetDepth(bool test, bool write) {
    if (_depthTest != int(test)) {
        _depthTest = int(test);
        if (test)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
    }
    // With the test off GL writes no depth, whatever this mask says. The mask also applies to
    // glClear.
    if (_depthWrite != int(write)) {
        _depthWrite = int(write);
        glDepthMask(write ? GL_TRUE : GL_FALSE);
    }
}

}  // namespace engine
