/*
 * Turns a name into a shared sprite. `Find` looks in the process-wide map first; on a miss it
 * either draws a shape from the numbers in the name or loads a file below the directory. Both ways
 * end in `FromImage`, which packs a small picture into the atlas and gives a larger one its own
 * texture. What `Find` makes stays in the map for the rest of the process.
 */
#include "engine/ui/SpriteLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {
namespace {

struct State {
    std::string Directory = ".";
    // The transparent comparison lets `Find` search with a string_view without building a string.
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> Sprites;
};

State& Shared() {
    static State state;
    return state;
}

// Splits at colons: "8:2" gives {8, 2}. A part that is no number counts as 0, so later numbers
// keep their position.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    while (!text.empty()) {
        const std::size_t colon = text.find(':');
        const std::string_view part = text.substr(0, colon);
        float value = 0;
        std::from_chars(part.data(), part.data() + part.size(), value);
        numbers.push_back(value);
        if (colon == std::string_view::npos) break;
        text.remove_prefix(colon + 1);
    }
    return numbers;
}

/// Distance from `p` to the edge of a rounded rectangle centred at the origin; negative inside.
float RoundedDistance(glm::vec2 p, glm::vec2 half, float radius) {
    // `q` is measured from the centre of the corner's arc. With half (10, 10) and radius 4, the
    // point (10, 0) gives q = (4, -6) and distance 4 + 0 - 4 = 0, on the edge; the centre gives 0
    // - 6 - 4 = -10.
    const glm::vec2 q = glm::abs(p) - (half - glm::vec2(radius));
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

/// A white picture of `size` texels whose alpha is `coverage(distance to the rounded edge)`, sampled 4 × 4 a texel.
template <typename F>
Image Shape(int size, float radius, F coverage) {
    // Every byte starts at 255 and just the alpha is rewritten below, so the colour stays white up
    // to the soft edge and tints evenly.
    Image image{size, size, std::vector<std::uint8_t>(std::size_t(size) * std::size_t(size) * 4, 255)};
    const glm::vec2 half(float(size) * 0.5f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float sum = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const glm::vec2 p(float(x) + (float(sx) + 0.5f) / 4, float(y) + (float(sy) + 0.5f) / 4);
                    sum += coverage(RoundedDistance(p - half, half, radius));
                }
            // The mean of the 16 samples becomes the alpha: 8 covered samples give 0.5 * 255 =
            // 127.5, rounded to 128.
            image.Pixels[(std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4 + 3] =
                std::uint8_t(std::lround(std::clamp(sum / 16, 0.0f, 1.0f) * 255));
        }
    return image;
}

std::shared_ptr<Sprite> MakeShape(std::string_view name) {
    const std::size_t colon = name.find(':');
    const std::string_view kind = name.substr(0, colon);
    const std::vector<float> numbers =
        colon == std::string_view::npos ? std::vector<float>{} : Numbers(name.substr(colon + 1));
    const float density = SpriteLibrary::TexelsPerUnit;
    // Missing and negative numbers read as 0, so "outline:8" is valid but has no thickness and
    // comes out fully transparent.
    const auto number = [&](std::size_t i) { return i < numbers.size() ? std::max(numbers[i], 0.0f) : 0.0f; };
    const std::string full(name);

    if (kind == "white") return SpriteLibrary::FromImage(full, Image{4, 4, std::vector<std::uint8_t>(64, 255)});
    if (kind == "rounded" || kind == "outline") {
        const float radius = std::max(number(0) * density, 1.0f);
        const float thickness = number(1) * density;
        // "rounded:8" has a radius of 16 texels, a size of 16 * 2 + 4 = 36 and a border of 36 / 2
        // - 1 = 17, which leaves two middle texels to stretch.
        const int size = int(std::ceil(radius)) * 2 + 4;
        const bool outline = kind == "outline";
        const Image image =
            Shape(size, radius, [&](float d) { return d < 0 && (!outline || d > -thickness) ? 1.0f : 0.0f; });
        const float border = float(size) * 0.5f - 1;
        return SpriteLibrary::FromImage(full, image, glm::vec4(border), density);
    }
    if (kind == "shadow") {
        const float radius = std::max(number(0) * density, 1.0f);
        // At least one texel, because the fade below divides by it.
        const float blur = std::max(number(1) * density, 1.0f);
        const int size = int(std::ceil(radius + blur)) * 2 + 4;
        // The shape shrunk by half the blur, faded out over the blur: a shadow that is as large as the shape.
        const Image image = Shape(size, radius + blur * 0.5f, [&](float d) {
            const float t = std::clamp(0.5f - d / blur, 0.0f, 1.0f);
            // Smoothstep, which flattens both ends of the fade: t = 0.75 gives 0.5625 * 1.5 =
            // 0.84.
            return t * t * (3 - 2 * t);
        });
        const float border = float(size) * 0.5f - 1;
        return SpriteLibrary::FromImage(full, image, glm::vec4(border), density);
    }
    if (kind == "circle") {
        const float radius = std::max(number(0) * density, 1.0f);
        const int size = int(std::ceil(radius)) * 2 + 2;
        const Image image = Shape(size, float(size) * 0.5f - 1, [](float d) { return d < 0 ? 1.0f : 0.0f; });
        // With no border, `UiImage` draws this whole even when its kind is Sliced.
        return SpriteLibrary::FromImage(full, image, glm::vec4(0.0f), density);
    }
    return nullptr;
}

std::shared_ptr<Sprite> LoadFile(std::string_view name) {
    std::string path(name);
    glm::ivec2 units(0);
    // The last '@' starts the size, and the path is cut there before its extension is tested.
    // Without one, the size passed to `Image::Load` is 0 x 0.
    if (const std::size_t at = path.rfind('@'); at != std::string::npos) {
        const std::string size = path.substr(at + 1);
        path.resize(at);
        const std::size_t cross = size.find('x');
        std::from_chars(size.data(), size.data() + size.size(), units.x);
        // One number stands for both sides: "@64" gives 64 x 64. In "@64x48" the first parse stops
        // at the 'x' and the second side is then overwritten with 48.
        units.y = units.x;
        if (cross != std::string::npos) std::from_chars(size.data() + cross + 1, size.data() + size.size(), units.y);
    }
    const bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    const float density = svg ? SpriteLibrary::TexelsPerUnit : 1.0f;
    const std::string file = path.starts_with('/') ? path : SpriteLibrary::Directory() + "/" + path;
    // The size is in units, so an SVG at 64 is asked for at 128 texels.
    const Image image = Image::Load(file, glm::ivec2(glm::vec2(units) * density));
    if (image.Empty()) return nullptr;
    return SpriteLibrary::FromImage(std::string(name), image, glm::vec4(0.0f), density);
}

}  // namespace

void SpriteLibrary::SetDirectory(std::string directory) {
    // Affects later loads; sprites already in the map keep their pictures.
    Shared().Directory = std::move(directory);
}

const std::string& SpriteLibrary::Directory() {
    return Shared().Directory;
}

std::string SpriteLibrary::ShapeName(std::string_view kind, float a, float b) {
    // A negative `b` means there is no second number: "circle:8" against "shadow:8:4". The g
    // format writes 8.0 as "8", so code and content that say "rounded:8" share one sprite.
    return b < 0 ? fmt::format("{}:{:g}", kind, a) : fmt::format("{}:{:g}:{:g}", kind, a, b);
}

std::shared_ptr<Sprite> SpriteLibrary::Find(std::string_view name) {
    State& state = Shared();
    if (auto found = state.Sprites.find(name); found != state.Sprites.end()) return found->second;
    const bool shape = name == "white" || name.starts_with("rounded:") || name.starts_with("outline:") ||
                       name.starts_with("shadow:") || name.starts_with("circle:");
    std::shared_ptr<Sprite> sprite = shape ? MakeShape(name) : LoadFile(name);
    // The key is the exact text, so "rounded:8" and "rounded:8.0" are made separately. A failure
    // is not stored, and the next call tries again.
    if (sprite) state.Sprites.emplace(std::string(name), sprite);
    return sprite;
}

std::shared_ptr<Sprite> SpriteLibrary::FromImage(std::string name, const Image& image, glm::vec4 border,
                                                 float texelsPerUnit) {
    // Both sides must fit. Nothing is looked up or remembered by name here, so each call with a
    // small picture takes new atlas space.
    if (image.Width <= SpriteAtlas::MaxPackedSize && image.Height <= SpriteAtlas::MaxPackedSize) {
        const SpriteAtlas::Placement placed = SpriteAtlas::Shared().Add(image);
        return std::make_shared<Sprite>(std::move(name), placed.Page, placed.Region, border, texelsPerUnit);
    }
    // The name is still needed below, so it is moved from just in the last use.
    auto texture = std::make_shared<Texture>(name, image);
    texture->Wrap = TextureWrap::Clamp;
    return std::make_shared<Sprite>(std::move(name), std::move(texture), border, texelsPerUnit);
}

}  // namespace engine
