// Draws UI meshes with OpenGL ES: one small shader, the atlas pages kept up to date on the GPU, stencil for masks.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class GlyphAtlas;
class Renderer;
class UiMesh;

/// One per world (the UI system's). Every GL object belongs to the context current when it was made; when that
/// context has gone they are made again, and never freed through a dead context. Glyph pages are updated by their
/// dirty rects, which it clears: one world at a time draws text.
class UiRenderer final {
public:
    UiRenderer() = default;
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    ~UiRenderer();

    /// Draws over what is there, without depth, then tells the renderer's state tracker to forget what it knew.
    /// Each batch is one draw call, counted in the renderer's stats.
    void Draw(const UiMesh& mesh, Renderer& renderer, GlyphAtlas& glyphs);

private:
    bool Prepare();
    unsigned SpritePage(int page);
    unsigned GlyphPage(GlyphAtlas& glyphs, int page);
    void Release();

    std::uint32_t _generation = 0;
    unsigned _program = 0;
    unsigned _array = 0;
    unsigned _buffers[2] = {0, 0};
    int _spriteSampler = -1;
    int _glyphSampler = -1;
    struct PageTexture {
        unsigned Name = 0;
        std::uint32_t Version = 0;
    };
    std::vector<PageTexture> _spritePages;
    std::vector<PageTexture> _glyphPages;
    const GlyphAtlas* _glyphAtlas = nullptr;
    std::uint32_t _glyphGeneration = 0;
};

}  // namespace engine
