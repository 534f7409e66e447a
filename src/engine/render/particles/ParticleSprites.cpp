/*
 * Paints small pictures from formulas and hands them out as textures. `Get` keeps one shared
 * texture per sprite in a static array and fills an entry the first time it is asked for. To do so
 * it calls `Make`, which maps each pixel's centre to -1..1 and asks `Shade` for alpha and
 * brightness. Only the smoke case goes on to the noise functions. No random generator is involved,
 * so a sprite comes out the same on each call.
 */
#include "engine/render/particles/ParticleSprites.h"

#include <array>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

float Lattice(int x, int y) {
    std::uint32_t h = std::uint32_t(x) * 0x8DA6B343u ^ std::uint32_t(y) * 0xD8163841u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // The top 24 bits fit a float exactly, so the result stays below 1; a full 32-bit value could
    // round up to it.
    return float(h >> 8) / float(1u << 24);
}

// Smooth value noise in 0..1 that wraps every `period` units, so the puff has no seam.
float Noise(glm::vec2 p, int period) {
    const glm::vec2 floor = glm::floor(p);
    const glm::vec2 f = p - floor;
    const glm::vec2 s = f * f * (3.0f - 2.0f * f);
    const int x = int(floor.x), y = int(floor.y);
    const auto at = [period](int i, int j) {
        // `%` keeps the sign of its left side, so the second step brings negative cells into
        // range: with period 4, -1 stays -1 and then becomes 3.
        return Lattice(((i % period) + period) % period, ((j % period) + period) % period);
    };
    return glm::mix(glm::mix(at(x, y), at(x + 1, y), s.x), glm::mix(at(x, y + 1), at(x + 1, y + 1), s.x), s.y);
}

float Fractal(glm::vec2 p) {
    float sum = 0, weight = 0.5f, total = 0;
    int period = 4;
    for (int octave = 0; octave < 4; ++octave) {
        // Frequency and period double together, so every octave repeats after the same 4 units of
        // `p`.
        sum += Noise(p * float(period / 4), period) * weight;
        total += weight;
        weight *= 0.5f;
        period *= 2;
    }
    // The weights add up to 0.9375; dividing by them brings the sum back to the full 0..1.
    return sum / total;
}

// Alpha (and brightness) at a point of the picture, x and y in -1..1 with y up.
glm::vec2 Shade(ParticleSprite sprite, glm::vec2 p) {
    const float r = glm::length(p);
    switch (sprite) {
        case ParticleSprite::SoftDot: {
            const float edge = glm::max(1 - r * r, 0.0f);
            return {edge * edge, 1};
        }
        case ParticleSprite::Glow: {
            const float fade = glm::max(1 - r, 0.0f);
            // A tight core plus a wide, faint halo. At the centre they add up to 1.5, hence the
            // cap.
            return {glm::min(std::exp(-r * r * 12) + 0.5f * fade * fade * fade, 1.0f), 1};
        }
        case ParticleSprite::Smoke: {
            // Soft balls run together, their edge eaten into by noise, darker in the creases.
            static constexpr glm::vec3 balls[] = {{0, 0, 0.62f},        {-0.3f, 0.16f, 0.45f}, {0.28f, 0.22f, 0.42f},
                                                  {0.06f, 0.36f, 0.4f}, {-0.18f, -0.3f, 0.4f}, {0.26f, -0.22f, 0.38f}};
            float density = 0;
            for (const glm::vec3& ball : balls) {
                const float d = glm::length(p - glm::vec2(ball)) / ball.z;
                const float falloff = glm::max(1 - d * d, 0.0f);
                density += falloff * falloff;
            }
            const float lumps = glm::smoothstep(0.3f, 0.7f, Fractal((p + 1.0f) * 3.0f));
            const float body = glm::min(density, 1.5f) * (0.3f + 1.2f * lumps) - 0.1f;
            // The last factor reaches zero at r = 1, so no lump is cut off by the picture's square
            // border.
            const float alpha = glm::smoothstep(0.0f, 0.55f, body) * glm::max(1 - r * r, 0.0f);
            return {alpha, 0.6f + 0.4f * glm::smoothstep(0.1f, 1.0f, body)};
        }
        case ParticleSprite::Streak: {
            // Thin across (x), tapering towards both ends (y).
            const float across = std::exp(-p.x * p.x * 9);
            const float along = glm::max(1 - p.y * p.y, 0.0f);
            return {across * std::sqrt(along), 1};
        }
    }
    return {1, 1};
}

}  // namespace

Image ParticleSprites::Make(ParticleSprite sprite) {
    const int size = sprite == ParticleSprite::Smoke ? 128 : 64;
    Image image;
    image.Width = image.Height = size;
    image.Pixels.resize(std::size_t(size) * std::size_t(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Rows run downwards while y points up, so y is flipped: at size 64 the first pixel's
            // centre is about (-0.984, 0.984).
            const glm::vec2 p((float(x) + 0.5f) / float(size) * 2 - 1, 1 - (float(y) + 0.5f) / float(size) * 2);
            const glm::vec2 shade = Shade(sprite, p);
            std::uint8_t* pixel = &image.Pixels[(std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4];
            const auto grey = std::uint8_t(std::lround(glm::clamp(shade.y, 0.0f, 1.0f) * 255));
            pixel[0] = pixel[1] = pixel[2] = grey;
            pixel[3] = std::uint8_t(std::lround(glm::clamp(shade.x, 0.0f, 1.0f) * 255));
        }
    return image;
}

std::shared_ptr<Texture> ParticleSprites::Get(ParticleSprite sprite) {
    static std::array<std::shared_ptr<Texture>, 4> made;
    std::shared_ptr<Texture>& texture = made[std::size_t(sprite)];
    if (!texture) {
        // Indexed by the enum's value, like `made`, so a new sprite needs a name here and a larger
        // array there.
        static constexpr const char* names[] = {"Sprite SoftDot", "Sprite Glow", "Sprite Smoke", "Sprite Streak"};
        texture = std::make_shared<Texture>(names[std::size_t(sprite)], Make(sprite));
        texture->Wrap = TextureWrap::Clamp;
    }
    return texture;
}

}  // namespace engine
