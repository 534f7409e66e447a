/*
 * Packs small pictures onto square pages in shelves: a picture joins an existing shelf of about
 * its height or starts a new one at the bottom of the last page, and a new page opens when that
 * one has too little height left. `_pages`, `_versions` and `_pageBottom` grow together and share
 * the page index. Space is never given back.
 */
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

SpriteAtlas& SpriteAtlas::Shared() {
    static SpriteAtlas atlas;
    return atlas;
}

SpriteAtlas::SpriteAtlas() {
    Image white{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255)};
    // On the still empty atlas this opens page 0 and puts the square at (2, 2), so its middle is
    // (4, 4) / 1024.
    const Placement placed = Add(white);
    _whiteUv = (glm::vec2(placed.Region.x, placed.Region.y) + 2.0f) / float(PageSize);
}

void SpriteAtlas::OpenPage() {
    Image page;
    page.Width = page.Height = PageSize;
    page.Pixels.assign(std::size_t(PageSize) * PageSize * 4, 0);
    _pages.push_back(std::move(page));
    _versions.push_back(1);
    _pageBottom.push_back(0);
}

SpriteAtlas::Placement SpriteAtlas::Add(const Image& image) {
    const int width = image.Width + 2 * Padding;
    const int height = image.Height + 2 * Padding;
    int page = -1, x = 0, y = 0;
    // The lowest shelf it fits on without wasting more than half of the shelf's height.
    for (Shelf& shelf : _shelves) {
        // A picture 20 texels high needs 24 with padding, so it accepts shelves 24 to 48 high.
        if (shelf.Height < height || shelf.Height > height * 2 || shelf.X + width > PageSize) continue;
        page = shelf.Page;
        x = shelf.X;
        y = shelf.Y;
        shelf.X += width;
        break;
    }
    if (page < 0) {
        // The width is not checked for a new shelf, so callers must keep to `MaxPackedSize`.
        if (_pages.empty() || _pageBottom.back() + height > PageSize) OpenPage();
        page = int(_pages.size()) - 1;
        y = _pageBottom.back();
        _pageBottom.back() += height;
        _shelves.push_back({page, y, height, width});
        x = 0;
    }
    // Copy with the border pixels repeated into the padding.
    Image& target = _pages[std::size_t(page)];
    for (int row = 0; row < height; ++row) {
        // Rows 0 and 1 both read source row 0. Neither side may be zero, or clamp has no valid
        // range.
        const int sourceRow = std::clamp(row - Padding, 0, image.Height - 1);
        for (int column = 0; column < width; ++column) {
            const int sourceColumn = std::clamp(column - Padding, 0, image.Width - 1);
            const std::uint8_t* from =
                image.Pixels.data() +
                (std::size_t(sourceRow) * std::size_t(image.Width) + std::size_t(sourceColumn)) * 4;
            std::uint8_t* to = target.Pixels.data() + (std::size_t(y + row) * PageSize + std::size_t(x + column)) * 4;
            std::memcpy(to, from, 4);
        }
    }
    ++_versions[std::size_t(page)];
    return {page, {x + Padding, y + Padding, image.Width, image.Height}};
}

}  // namespace engine
