// The pages of RGBA pixels into which small UI pictures are packed, so that panels, icons and text share few draws.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// Process-wide and CPU-only: the UI renderer uploads a page again whenever its `Version` moved. Regions never move
/// once placed. Each is padded by its own edge pixels, so that smooth sampling at any scale never reads a neighbour.
class SpriteAtlas final {
public:
    static constexpr int PageSize = 1024;
    static constexpr int Padding = 2;
    /// Pictures larger than this on either side get a texture of their own.
    static constexpr int MaxPackedSize = 256;

    static SpriteAtlas& Shared();

    /// Where `image` went: page, and x, y, width, height in texels (y from the top). The first region of page 0 is a
    /// white square that untextured graphics sample.
    struct Placement {
        int Page = 0;
        glm::ivec4 Region{0};
    };
    Placement Add(const Image& image);

    /// The middle texel of the white square, as texture coordinates of page 0.
    glm::vec2 WhiteUv() const { return _whiteUv; }

    int PageCount() const { return int(_pages.size()); }
    const Image& Page(int page) const { return _pages[std::size_t(page)]; }
    std::uint32_t PageVersion(int page) const { return _versions[std::size_t(page)]; }

private:
    SpriteAtlas();
    void OpenPage();

    struct Shelf {
        int Page;
        int Y;
        int Height;
        int X;
    };
    std::vector<Image> _pages;
    std::vector<std::uint32_t> _versions;
    std::vector<Shelf> _shelves;
    std::vector<int> _pageBottom;
    glm::vec2 _whiteUv{0.0f};
};

}  // namespace engine
