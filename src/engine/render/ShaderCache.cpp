/*
 * Builds shader programs on demand and keeps them by shader name and keyword mask. For turns a
 * material into such a key and passes it to Get, and WarmUp sends the catalogue's registered
 * variants through Get ahead of play. Sources come from ShaderCatalogue, so variants have to be
 * registered there before WarmUp can find them.
 */
#include "engine/render/ShaderCache.h"

#include <GLES3/gl3.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderCatalogue.h"

namespace engine {

// A failure is stored as null too, so it is neither built nor logged again. The cache owns the
// program; adding others does not move it.
ShaderProgram* ShaderCache::Get(const std::string& shader, std::uint32_t mask) {
    const auto key = std::make_pair(shader, mask);
    auto found = _programs.find(key);
    if (found != _programs.end()) return found->second.get();
    std::unique_ptr<ShaderProgram> program;
    if (const ShaderSource* source = ShaderCatalogue::Find(shader)) {
        std::string error;
        program = ShaderProgram::Build(*source, mask, error);
        if (!program) {
            std::string keywords;
            for (const std::string& keyword : source->KeywordsOf(mask)) keywords += " " + keyword;
            Log::Error("Shader {}/{}.glsl{} does not compile: {}", ShaderCatalogue::Directory(), shader, keywords,
                       error);
        } else if (_warmedUp) {
            ++_late;
        }
    }
    return _programs.emplace(key, std::move(program)).first->second.get();
}

ShaderProgram* ShaderCache::For(const Material& material) {
    if (!material.Source()) return nullptr;
    return Get(material.Shader(), material.KeywordMask());
}

int ShaderCache::WarmUp() {
    const auto start = std::chrono::steady_clock::now();
    // A 1 × 1 offscreen target takes the draws, so the window's picture is not touched.
    GLuint target = 0, colour = 0, array = 0;
    glGenFramebuffers(1, &target);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    // No attribute arrays are enabled here, so the draws need no vertex buffer.
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glViewport(0, 0, 1, 1);
    int compiled = 0;
    for (const ShaderVariant& variant : ShaderCatalogue::Variants()) {
        // Also skips variants that failed earlier, since they are stored as null.
        if (_programs.contains({variant.Shader, variant.Mask})) continue;
        ShaderProgram* program = Get(variant.Shader, variant.Mask);
        if (!program) continue;
        ++compiled;
        glUseProgram(program->GlName());
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    // Waits for the queued draws, so that their cost falls inside the measured time.
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteVertexArrays(1, &array);
    glDeleteRenderbuffers(1, &colour);
    glDeleteFramebuffers(1, &target);
    glUseProgram(0);
    // Set after the loop, so that the first warm-up's own compiles do not count as late.
    _warmedUp = true;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Log::Info("Shader warm-up: {} variants compiled in {:.0f} ms", compiled, ms);
    return compiled;
}

int ShaderCache::CompiledCount() const {
    int count = 0;
    for (const auto& [key, program] : _programs) count += program != nullptr;
    return count;
}

}  // namespace engine
