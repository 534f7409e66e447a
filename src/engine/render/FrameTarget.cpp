/*
 * Holds an off-screen frame for edge smoothing and brings it to the window. Begin binds a target
 * of the asked size and mode, the scene is drawn into it, and Resolve then copies or filters the
 * picture into framebuffer 0 and leaves that bound. Resolve relies on the size, mode and objects
 * stored by a Begin that returned true. The GL objects are kept between frames and rebuilt when
 * the size, the mode or the context changes.
 */
#include "engine/render/FrameTarget.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/device/GpuContext.h"
#include "engine/render/GpuState.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"

namespace engine {

FrameTarget::~FrameTarget() {
    Release();
}

void FrameTarget::Release() {
    // After a context loss only the stored names are reset. The framebuffer's name stands for the
    // whole set; just one of the two colour objects exists, depending on the mode.
    if (_framebuffer && GpuContext::Alive(_generation)) {
        glDeleteFramebuffers(1, &_framebuffer);
        if (_colorTexture) glDeleteTextures(1, &_colorTexture);
        if (_colorBuffer) glDeleteRenderbuffers(1, &_colorBuffer);
        glDeleteRenderbuffers(1, &_depthBuffer);
        glDeleteVertexArrays(1, &_emptyArray);
    }
    _framebuffer = _colorTexture = _colorBuffer = _depthBuffer = _emptyArray = 0;
    _size = glm::ivec2(0);
    _mode = -1;
}

bool FrameTarget::Begin(glm::ivec2 size, AntiAliasing mode) {
    // An unchanged target only needs binding; its contents are not cleared here.
    if (_framebuffer && GpuContext::Alive(_generation) && size == _size && int(mode) == _mode) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        return true;
    }
    if (!GpuContext::Alive(_generation)) _framebuffer = 0;  // Its names died with their context.
    Release();
    _generation = GpuContext::Current();
    // Stored after Release, which resets both fields.
    _size = size;
    _mode = int(mode);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glGenRenderbuffers(1, &_depthBuffer);
    glGenVertexArrays(1, &_emptyArray);
    // Multisampled colour goes to a renderbuffer, as it is only ever blitted. The other modes need
    // a texture that the smoothing shader can read.
    const int samples = mode == AntiAliasing::Multisample4 ? 4 : 0;
    if (samples) {
        glGenRenderbuffers(1, &_colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
    } else {
        glGenTextures(1, &_colorTexture);
        glBindTexture(GL_TEXTURE_2D, _colorTexture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Clamping keeps samples beyond the border from picking up the opposite side of the
        // picture.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture, 0);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
    // Colour and depth must have the same sample count for the framebuffer to be complete; a count
    // of 0 gives ordinary single-sampled storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("The off-screen frame of {}x{} cannot be made; drawing without smoothing edges", size.x, size.y);
        // The caller is left with the window's framebuffer bound and can draw there directly. As
        // Release clears the name, the next Begin tries again.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Release();
        return false;
    }
    return true;
}

void FrameTarget::Resolve(ShaderCache& shaders, GpuState& state) {
    if (_mode == int(AntiAliasing::Multisample4)) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // This blit averages the samples. OpenGL ES demands equal source and destination
        // rectangles for it, so it cannot scale.
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Nothing underneath shows through a full-screen pass, so the window's old contents need no clearing.
    const GLenum discard[] = {GL_COLOR, GL_DEPTH, GL_STENCIL};
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 3, discard);
    glViewport(0, 0, _size.x, _size.y);
    ShaderProgram* program = shaders.Get("EdgeSmooth", 0);
    if (!program) {
        // Without the shader the picture is still shown, just unfiltered. Only the read binding
        // changes, so the blit writes to the window.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    state.SetBlend(BlendMode::Opaque);
    state.SetDepth(false, false);
    state.SetCull(CullMode::Off);
    state.UseProgram(program->GlName());
    state.BindTexture(0, _colorTexture);
    // Holds the size of a texel, then the size in pixels: 1/540, 1/960, 540, 960 for a 540 × 960
    // frame. The program must already be in use for the value to reach it.
    glUniform4f(glGetUniformLocation(program->GlName(), "_SourceTexel"), 1.0f / float(_size.x), 1.0f / float(_size.y),
                float(_size.x), float(_size.y));
    glBindVertexArray(_emptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The depth of the scene stays behind in the off-screen target; what follows draws over a finished picture.
    state.SetDepth(false, true);
    // Needs the depth writes enabled just above, since the mask applies to clearing too. Colour is
    // left out to keep the finished picture.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace engine
