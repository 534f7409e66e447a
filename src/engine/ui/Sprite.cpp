/*
 * Both constructors settle the texel region and then turn it into texture coordinates once,
 * dividing by the size of the atlas page or of the sprite's own texture.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/Texture.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {

Sprite::Sprite(std::string name, int page, glm::ivec4 region, glm::vec4 border, float texelsPerUnit)
    : _name(std::move(name)), _page(page), _region(region), _border(border), _texelsPerUnit(texelsPerUnit) {
    ComputeUv(glm::ivec2(SpriteAtlas::PageSize));
}

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, glm::vec4 border, float texelsPerUnit)
    : _name(std::move(name)), _texture(std::move(texture)), _border(border), _texelsPerUnit(texelsPerUnit) {
    // Without a texture a size of 1 avoids dividing by zero, and the coordinates span 0 to 1.
    const glm::ivec2 size = _texture ? glm::ivec2(_texture->Width(), _texture->Height()) : glm::ivec2(1);
    _region = {0, 0, size};
    ComputeUv(size);
}

void Sprite::ComputeUv(glm::ivec2 textureSize) {
    const glm::vec2 size(textureSize);
    // In a 1024-texel square, region {512, 0, 256, 128} gives (0.5, 0) and (0.75, 0.125).
    _uvTopLeft = glm::vec2(_region.x, _region.y) / size;
    _uvBottomRight = glm::vec2(_region.x + _region.z, _region.y + _region.w) / size;
}

}  // namespace engine
