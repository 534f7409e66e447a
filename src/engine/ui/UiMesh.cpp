/*
 * Collects a frame's triangles and joins each new shape to the last batch when stencil and
 * textures agree. Only the last batch is ever extended, which keeps the drawing order and keeps
 * each batch's indices in one run. The adders call BatchFor before appending indices, because a
 * new batch takes the current index count as its start.
 */
#include "engine/ui/UiMesh.h"

namespace engine {

void UiMesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _stencil = {};
}

UiBatch& UiMesh::BatchFor(const UiTextureSource* sprite, int glyphPage) {
    if (!_batches.empty()) {
        UiBatch& last = _batches.back();
        // An unused slot fits anything: a batch with a sprite and no glyphs accepts glyph page 2,
        // but after that a quad of glyph page 3 starts a new batch.
        const bool spriteFits = !sprite || !last.HasSprite || last.Sprite == *sprite;
        const bool glyphFits = glyphPage < 0 || last.GlyphPage < 0 || last.GlyphPage == glyphPage;
        if (last.Stencil == _stencil && spriteFits && glyphFits) {
            if (sprite && !last.HasSprite) {
                last.Sprite = *sprite;
                last.HasSprite = true;
            }
            if (glyphPage >= 0) last.GlyphPage = glyphPage;
            return last;
        }
    }
    UiBatch batch;
    batch.Stencil = _stencil;
    batch.FirstIndex = std::uint32_t(_indices.size());
    if (sprite) {
        batch.Sprite = *sprite;
        batch.HasSprite = true;
    }
    batch.GlyphPage = glyphPage;
    _batches.push_back(batch);
    return _batches.back();
}

void UiMesh::AddQuad(const UiVertex (&corners)[4], const UiTextureSource& sprite, int glyphPage) {
    // A glyph quad's sprite is left out, so that text doesn't split a batch over a texture it
    // never samples.
    UiBatch& batch = BatchFor(glyphPage >= 0 ? nullptr : &sprite, glyphPage);
    const auto first = std::uint32_t(_vertices.size());
    for (const UiVertex& corner : corners) {
        _vertices.push_back(corner);
        _vertices.back().Glyph = glyphPage >= 0 ? 1.0f : 0.0f;
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) _indices.push_back(first + i);
    batch.IndexCount += 6;
}

void UiMesh::AddFan(const std::vector<UiVertex>& vertices, const UiTextureSource& sprite) {
    if (vertices.size() < 3) return;
    UiBatch& batch = BatchFor(&sprite, -1);
    const auto first = std::uint32_t(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // A polygon of n corners gives n - 2 triangles: 5 corners make (0,1,2), (0,2,3) and (0,3,4).
    for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i) {
        _indices.insert(_indices.end(), {first, first + i, first + i + 1});
        batch.IndexCount += 3;
    }
}

}  // namespace engine
