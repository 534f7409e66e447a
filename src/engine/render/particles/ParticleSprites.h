// The pictures particles draw when no texture is given, made in code once and shared.
#pragma once

#include <memory>

#include "engine/render/particles/ParticleSettings.h"

namespace engine {

struct Image;
class Texture;

/// White pictures whose alpha carries the shape, so that the particle's colour tints them without dark fringes.
/// Made on first use and kept for the whole run.
class ParticleSprites final {
public:
    static std::shared_ptr<Texture> Get(ParticleSprite sprite);
    /// The picture itself, for tests and tools.
    static Image Make(ParticleSprite sprite);
};

}  // namespace engine
