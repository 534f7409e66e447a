// The vertices of one canvas's frame, split into as few draws as the textures and masks allow.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Texture;

/// Positions are clip space, so that screen canvases and canvases in the world share one shader. `Clip` is the rect
/// (min x, min y, max x, max y, drawable pixels from the bottom left) outside which nothing of the vertex's triangle
/// is drawn; `Glyph` picks the glyph page's coverage instead of the sprite texture's colour.
struct UiVertex {
    glm::vec4 Position{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec2 Uv{0.0f};
    glm::u8vec4 Color{255};
    glm::vec4 Clip{-1e9f, -1e9f, 1e9f, 1e9f};
    float Glyph = 0;
};

/// What a draw does to the stencil buffer: content inside a stencil mask (`Test`) draws only where the stencil equals
/// `Level`; a mask's shape raises or lowers the stencil by one where it covers and it equals `Level`.
struct UiStencil {
    enum class Write { None, Increment, Decrement };
    int Level = 0;
    Write Op = Write::None;
    bool ColorWrite = true;
    bool Test = false;
    bool operator==(const UiStencil&) const = default;
};

/// The sprite texture a triangle samples: a page of the UI atlas or a texture of its own.
struct UiTextureSource {
    Texture* Own = nullptr;
    int Page = 0;
    bool operator==(const UiTextureSource&) const = default;
};

/// One draw call: a range of the index list with its textures and stencil state.
struct UiBatch {
    UiTextureSource Sprite;
    bool HasSprite = false;  // False until a triangle sampling a sprite joins the batch.
    int GlyphPage = -1;      // -1 until a glyph joins.
    UiStencil Stencil;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

class UiMesh final {
public:
    void Clear();
    /// Following triangles use this stencil state.
    void SetStencil(const UiStencil& stencil) { _stencil = stencil; }
    const UiStencil& Stencil() const { return _stencil; }

    /// Corners in order bottom-left, bottom-right, top-right, top-left (or any convex order). `glyphPage` >= 0 marks
    /// a glyph quad sampling that page of the glyph atlas.
    void AddQuad(const UiVertex (&corners)[4], const UiTextureSource& sprite, int glyphPage = -1);
    /// A convex polygon as a fan around its first vertex.
    void AddFan(const std::vector<UiVertex>& vertices, const UiTextureSource& sprite);

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<UiBatch>& Batches() const { return _batches; }
    bool Empty() const { return _indices.empty(); }

private:
    UiBatch& BatchFor(const UiTextureSource* sprite, int glyphPage);

    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<UiBatch> _batches;
    UiStencil _stencil;
};

}  // namespace engine
