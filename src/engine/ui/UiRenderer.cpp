/*
 * Draws a UiMesh with one shader program, keeping GPU copies of the sprite and glyph atlas pages.
 * Draw first has Prepare build the GL objects if the context is new, then uploads changed pages,
 * then sends the geometry and issues one call per batch that has indices. Page versions decide
 * what is uploaded again, and the context generation decides whether the stored GL names still
 * mean anything. Raw GL calls are mixed with the renderer's state tracker, so the tracker is made
 * to forget its record before and after the drawing.
 */
#include "engine/ui/UiRenderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/GpuContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

// Positions are already in clip space and pass through unchanged. The flat outputs are taken from
// a single vertex of the triangle, so its vertices have to agree on Clip and Glyph.
constexpr const char* VertexCode = R"(#version 300 es
layout(location = 0) in vec4 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec4 a_Clip;
layout(location = 4) in float a_Glyph;
out vec2 v_Uv;
out vec4 v_Color;
flat out vec4 v_Clip;
flat out float v_Glyph;
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Clip = a_Clip;
    v_Glyph = a_Glyph;
    gl_Position = a_Position;
}
)";

// Sprites and glyphs share one program so that both can sit in one batch. A glyph's red channel
// becomes the alpha of a white texel, which the vertex colour then tints. gl_FragCoord counts
// pixels from the bottom left, the same space as Clip. The last threshold drops an alpha of 1/255
// (about 0.0039) and keeps 2/255.
constexpr const char* FragmentCode = R"(#version 300 es
precision highp float;
uniform sampler2D u_Sprite;
uniform sampler2D u_Glyphs;
in vec2 v_Uv;
in vec4 v_Color;
flat in vec4 v_Clip;
flat in float v_Glyph;
out vec4 o_Color;
void main() {
    vec2 p = gl_FragCoord.xy;
    if (p.x < v_Clip.x || p.y < v_Clip.y || p.x > v_Clip.z || p.y > v_Clip.w) discard;
    vec4 texel = v_Glyph > 0.5 ? vec4(1.0, 1.0, 1.0, texture(u_Glyphs, v_Uv).r) : texture(u_Sprite, v_Uv);
    o_Color = texel * v_Color;
    // Shapes that only write the stencil leave no mark where they are clear.
    if (o_Color.a < 0.004) discard;
}
)";

// Returns 0 after logging the compiler's message when the stage fails; otherwise the caller owns
// the shader.
GLuint CompileStage(GLenum kind, const char* code) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &code, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("UI shader: {}", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Acts on the texture bound to the active unit, so it has to follow the bind. The pages have no
// mipmaps, and GL's default minifying filter would treat such a texture as incomplete. Clamping
// keeps a page's border from blending with its opposite edge.
void SetPageParameters() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

}  // namespace

UiRenderer::~UiRenderer() {
    Release();
}

void UiRenderer::Release() {
    // Names from a lost context went with it, and in a newer context the same numbers could belong
    // to other objects.
    if (!GpuContext::Alive(_generation)) return;
    if (_program) glDeleteProgram(_program);
    if (_array) glDeleteVertexArrays(1, &_array);
    // GL ignores the name 0 when deleting, so buffers and pages that were never made need no
    // check.
    glDeleteBuffers(2, _buffers);
    for (const PageTexture& page : _spritePages) glDeleteTextures(1, &page.Name);
    for (const PageTexture& page : _glyphPages) glDeleteTextures(1, &page.Name);
}

bool UiRenderer::Prepare() {
    // A failed build isn't repeated in the same context: the generation is already recorded and
    // _program stays 0, so later calls return false at once.
    if (GpuContext::Alive(_generation)) return _program != 0;
    // A new context: whatever was made in the old one is gone with it.
    _generation = GpuContext::Current();
    _program = _array = 0;
    _buffers[0] = _buffers[1] = 0;
    _spritePages.clear();
    _glyphPages.clear();
    if (_generation == 0) return false;

    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, VertexCode);
    const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, FragmentCode);
    if (!vertex || !fragment) return false;
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // Shaders attached to a program are only marked for deletion here, and go when the program
    // does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Log::Error("UI shader does not link");
        glDeleteProgram(_program);
        _program = 0;
        return false;
    }
    _spriteSampler = glGetUniformLocation(_program, "u_Sprite");
    _glyphSampler = glGetUniformLocation(_program, "u_Glyphs");

    glGenVertexArrays(1, &_array);
    glGenBuffers(2, _buffers);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    // The vertex array remembers this index buffer binding, while each glVertexAttribPointer call
    // records the array buffer bound at that moment. Both buffers are therefore bound before the
    // attributes are set.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    const auto stride = GLsizei(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, Uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(UiVertex, Color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, Clip)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, Glyph)));
    glBindVertexArray(0);
    return true;
}

unsigned UiRenderer::SpritePage(int page) {
    SpriteAtlas& atlas = SpriteAtlas::Shared();
    // A page out of range falls back to page 0, so the atlas must hold at least one page.
    if (page < 0 || page >= atlas.PageCount()) page = 0;
    if (_spritePages.size() < std::size_t(atlas.PageCount())) _spritePages.resize(std::size_t(atlas.PageCount()));
    PageTexture& texture = _spritePages[std::size_t(page)];
    // An unchanged page costs no upload; a changed one is replaced whole under the same texture
    // name.
    if (texture.Name && texture.Version == atlas.PageVersion(page)) return texture.Name;
    if (!texture.Name) glGenTextures(1, &texture.Name);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.Name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const Image& pixels = atlas.Page(page);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width, pixels.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Pixels.data());
    SetPageParameters();
    texture.Version = atlas.PageVersion(page);
    return texture.Name;
}

unsigned UiRenderer::GlyphPage(GlyphAtlas& glyphs, int page) {
    if (&glyphs != _glyphAtlas || glyphs.Generation() != _glyphGeneration) {
        // Another atlas, or this one cleared: every page is uploaded afresh.
        for (PageTexture& texture : _glyphPages) texture.Version = 0;
        _glyphAtlas = &glyphs;
        _glyphGeneration = glyphs.Generation();
    }
    const auto& pages = glyphs.Pages();
    // Draw puts the white texture in place of a 0.
    if (page < 0 || std::size_t(page) >= pages.size()) return 0;
    if (_glyphPages.size() < pages.size()) _glyphPages.resize(pages.size());
    PageTexture& texture = _glyphPages[std::size_t(page)];
    const AtlasPage& source = pages[std::size_t(page)];
    if (texture.Name && texture.Version == source.Version) return texture.Name;
    // Version 0 stands for "never uploaded or no longer valid", so the page is sent whole even if
    // its texture already exists.
    const bool fresh = !texture.Name || texture.Version == 0;
    if (!texture.Name) glGenTextures(1, &texture.Name);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, texture.Name);
    // Rows of one-byte texels need not be a multiple of 4 bytes long, and an alignment of 4 would
    // then read them skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A new version with an empty dirty rect doesn't say what changed, so the whole page is sent
    // then too.
    if (fresh || source.Dirty.Empty()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, source.Width, source.Height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     source.Pixels.data());
        SetPageParameters();
    } else {
        // Only the rows and columns that new glyphs went into.
        const PixelRect& dirty = source.Dirty;
        // Makes GL step by the full page width between rows of the smaller rect. On a page 512
        // wide, a dirty rect at X 10, Y 3 starts at byte 3 * 512 + 10 = 1546. It is set back to 0
        // afterwards, or later uploads would use this width.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, source.Width);
        glTexSubImage2D(GL_TEXTURE_2D, 0, dirty.X, dirty.Y, dirty.Width, dirty.Height, GL_RED, GL_UNSIGNED_BYTE,
                        source.Pixels.data() + std::size_t(dirty.Y) * std::size_t(source.Width) + std::size_t(dirty.X));
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    texture.Version = source.Version;
    // Cleared only after the upload, so the next one covers just the glyphs added since.
    glyphs.ClearDirty(page);
    return texture.Name;
}

void UiRenderer::Draw(const UiMesh& mesh, Renderer& renderer, GlyphAtlas& glyphs) {
    if (mesh.Empty() || !Prepare()) return;
    GpuState& state = renderer.State();
    // Textures first: uploading binds them, which the state tracker would not know of.
    std::vector<std::pair<unsigned, unsigned>> textures;
    textures.reserve(mesh.Batches().size());
    for (const UiBatch& batch : mesh.Batches()) {
        // A texture of its own wins over an atlas page. A batch of glyphs alone has the default
        // source and gets page 0, which its fragments don't show.
        const unsigned sprite = batch.Sprite.Own ? batch.Sprite.Own->GlName() : SpritePage(batch.Sprite.Page);
        const unsigned glyph = batch.GlyphPage >= 0 ? GlyphPage(glyphs, batch.GlyphPage) : 0;
        textures.emplace_back(sprite, glyph);
    }
    // Made (and bound) on first use, so asked for before the units are set.
    const unsigned white = renderer.WhiteTexture().GlName();
    // The uploads above changed bindings behind the tracker's back; with a stale record it could
    // skip a bind that is needed.
    state.Forget();
    state.UseProgram(_program);
    glUniform1i(_spriteSampler, 0);
    glUniform1i(_glyphSampler, 1);
    state.SetBlend(BlendMode::Alpha);
    state.SetCull(CullMode::Off);
    state.SetDepth(false, false);

    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    // Gives the buffer new storage each time, so the driver need not wait for draws still reading
    // the old data.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.Vertices().size() * sizeof(UiVertex)), mesh.Vertices().data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STREAM_DRAW);

    bool stencilOn = false;
    for (std::size_t i = 0; i < mesh.Batches().size(); ++i) {
        const UiBatch& batch = mesh.Batches()[i];
        // Skips by index, since textures holds one entry for each batch, including the empty ones.
        if (batch.IndexCount == 0) continue;
        state.BindTexture(0, textures[i].first ? textures[i].first : white);
        state.BindTexture(1, textures[i].second ? textures[i].second : white);
        const UiStencil& stencil = batch.Stencil;
        const bool wantStencil = stencil.Test || stencil.Op != UiStencil::Write::None;
        if (wantStencil != stencilOn) {
            if (wantStencil)
                glEnable(GL_STENCIL_TEST);
            else
                glDisable(GL_STENCIL_TEST);
            stencilOn = wantStencil;
        }
        if (wantStencil) {
            // The test comes before the write. At Level 1 an increment turns only pixels holding 1
            // into 2, so a nested mask counts only inside its parent; a decrement at Level 2 turns
            // them back into 1.
            glStencilFunc(GL_EQUAL, stencil.Level, 0xFF);
            const GLenum op = stencil.Op == UiStencil::Write::Increment   ? GL_INCR
                              : stencil.Op == UiStencil::Write::Decrement ? GL_DECR
                                                                          : GL_KEEP;
            glStencilOp(GL_KEEP, GL_KEEP, op);
        }
        const GLboolean color = stencil.ColorWrite ? GL_TRUE : GL_FALSE;
        // A mask shape that shouldn't be seen is still drawn for its effect on the stencil, with
        // colour writes off.
        glColorMask(color, color, color, color);
        // With an index buffer bound, the last argument is a byte offset: FirstIndex 12 starts at
        // byte 48.
        glDrawElements(GL_TRIANGLES, GLsizei(batch.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(std::size_t(batch.FirstIndex) * sizeof(std::uint32_t)));
        renderer.CountDraw(int(batch.IndexCount / 3));
    }
    // The colour mask also limits clears, so leaving it off after a hidden mask shape would affect
    // whatever is drawn next.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (stencilOn) glDisable(GL_STENCIL_TEST);
    glBindVertexArray(0);
    // The vertex array, stencil and colour mask were set directly, so the tracker starts afresh
    // for the next user.
    state.Forget();
}

}  // namespace engine
