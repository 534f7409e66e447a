// A picture on the GPU for materials and the UI to sample.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

enum class TextureWrap { Repeat, Clamp };

/// Keeps its pixels so that it can be uploaded again to a new context. Texture coordinate v = 0 is the image's top
/// row, as glTF has it.
class Texture final {
public:
    Texture(std::string name, Image image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// Null, with a logged error naming the file, when it is missing or unreadable. An SVG is drawn at `svgSize`.
    static std::shared_ptr<Texture> Load(const std::string& path, glm::ivec2 svgSize = {0, 0});

    const std::string& Name() const { return _name; }
    int Width() const { return _image.Width; }
    int Height() const { return _image.Height; }
    const Image& Pixels() const { return _image; }

    TextureWrap Wrap = TextureWrap::Repeat;
    bool Mipmaps = true;
    /// False draws texels as hard squares.
    bool Smooth = true;

    /// The GL texture, uploaded on first use in the current context; 0 when there is none.
    unsigned GlName();

private:
    std::string _name;
    Image _image;
    unsigned _glName = 0;
    std::uint32_t _generation = 0;  // Of the context `_glName` belongs to.
};

}  // namespace engine
