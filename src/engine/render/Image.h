// An RGBA picture in memory: a loaded image before it becomes a texture, or a frame read back from the screen.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {

/// Four bytes a pixel, red first, rows from the top of the picture down.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    bool Empty() const { return Width <= 0 || Height <= 0; }
    /// `y` counts from the top row.
    glm::u8vec4 At(int x, int y) const;
    /// 0..1 per channel.
    glm::vec4 ColorAt(int x, int y) const { return glm::vec4(At(x, y)) / 255.0f; }

    /// PNG or SVG by the file's contents; an SVG is drawn at `svgSize` pixels (its own size where 0). An empty image
    /// and a logged error naming the file when it is missing or cannot be read.
    static Image Load(const std::string& path, glm::ivec2 svgSize = {0, 0});
    /// An encoded PNG (or any format SDL_image reads) held in memory, such as one packed in a model file. `name`
    /// is for the error line.
    static Image Decode(const void* bytes, std::size_t size, const std::string& name);
    /// False, with a logged error naming the file, when it cannot be written.
    bool SavePng(const std::string& path) const;
};

}  // namespace engine
