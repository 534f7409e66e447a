// A picture for UI images: a region of the shared UI atlas or a whole texture, with its nine-slice borders.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace engine {

class Texture;

/// Made by SpriteLibrary and shared by every image that shows it; immutable once made.
class Sprite final {
public:
    /// A region of page `page` of SpriteAtlas::Shared().
    Sprite(std::string name, int page, glm::ivec4 region, glm::vec4 border, float texelsPerUnit);
    /// A whole texture of its own.
    Sprite(std::string name, std::shared_ptr<Texture> texture, glm::vec4 border, float texelsPerUnit);

    const std::string& Name() const { return _name; }
    /// Null for an atlas sprite.
    const std::shared_ptr<Texture>& OwnTexture() const { return _texture; }
    int Page() const { return _page; }
    /// x, y, width, height in texels; y counts rows from the top.
    glm::ivec4 Region() const { return _region; }
    /// Left, bottom, right and top borders for nine-slicing, in texels.
    glm::vec4 Border() const { return _border; }
    /// Texels per canvas unit: 2 for a sprite drawn at twice the reference resolution, so that it stays sharp on a
    /// 1080 × 1920 screen.
    float TexelsPerUnit() const { return _texelsPerUnit; }
    /// Its natural size, in canvas units.
    glm::vec2 Size() const { return glm::vec2(_region.z, _region.w) / _texelsPerUnit; }

    /// Texture coordinates of the region's corners: top-left (u, v) and bottom-right, v = 0 at the top row.
    glm::vec2 UvTopLeft() const { return _uvTopLeft; }
    glm::vec2 UvBottomRight() const { return _uvBottomRight; }

private:
    void ComputeUv(glm::ivec2 textureSize);

    std::string _name;
    std::shared_ptr<Texture> _texture;
    int _page = 0;
    glm::ivec4 _region{0};
    glm::vec4 _border{0.0f};
    float _texelsPerUnit = 1.0f;
    glm::vec2 _uvTopLeft{0.0f};
    glm::vec2 _uvBottomRight{1.0f};
};

}  // namespace engine
