/*
 * Draws the glint as two flat polygons, a wide faint one under a narrow strong one. Each is the
 * element's rectangle cut by two parallel lines, so the band never leaves the rectangle at any
 * tilt. The position, tilt and width are read afresh on each draw, and nothing is kept between
 * draws.
 */
#include "common/extra/fun/ShineImage.h"

#include <glm/glm.hpp>

#include <cmath>
#include <vector>

#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiPainter.h"

namespace common {
namespace {

/// Keeps the part of the convex polygon where dot(normal, p) <= limit.
std::vector<glm::vec2> ClipHalfPlane(const std::vector<glm::vec2>& polygon, glm::vec2 normal, float limit) {
    std::vector<glm::vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float da = glm::dot(normal, a) - limit, db = glm::dot(normal, b) - limit;
        if (da <= 0) kept.push_back(a);
        // The edge crosses the line, so the crossing point is added: distances of -1 and 3 put it
        // a quarter of the way from a to b. A corner exactly on the line is kept above and adds no
        // second point here.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

}  // namespace

void ShineImage::SetKeyword(std::string_view keyword, bool enabled) {
    if (keyword == ShineKeyword) ShineOn = enabled;
}

void ShineImage::Populate(engine::UiPainter& painter, const engine::UiRect& rect) {
    if (!ShineOn || rect.Empty()) return;
    const float radians = glm::radians(ShineRotate);
    // Across the band, pointing right and tilted with it.
    const glm::vec2 across{std::cos(radians), std::sin(radians)};
    // Half the element's extent along `across`. An untilted 200 by 100 box gives 100; with a band
    // 20 wide, the middle then travels from 120 left of the center to 120 right of it.
    const float reach = std::abs(across.x) * rect.Size.x * 0.5f + std::abs(across.y) * rect.Size.y * 0.5f;
    const float width = ShineWidth * rect.Size.x;
    const glm::vec2 center = rect.Center();
    // The band's middle, from just outside one side of the element to just outside the other.
    const float middle = glm::dot(across, center) - reach - width + ShineLocation * 2 * (reach + width);
    const std::vector<glm::vec2> box = {rect.Min, {rect.Max().x, rect.Min.y}, rect.Max(), {rect.Min.x, rect.Max().y}};
    const glm::vec2 white = engine::SpriteAtlas::Shared().WhiteUv();
    const glm::vec4 color = DrawnColor() * ShineColor;
    const struct {
        float HalfWidth;
        float Strength;
    } layers[] = {{width, ShineGlow / 3}, {width * 0.5f, ShineGlow}};
    for (const auto& layer : layers) {
        std::vector<glm::vec2> band = ClipHalfPlane(box, across, middle + layer.HalfWidth);
        // Negating both the normal and the limit keeps the other side, where the dot product is at
        // least the band's near edge.
        band = ClipHalfPlane(band, -across, -(middle - layer.HalfWidth));
        if (band.size() < 3) continue;
        painter.Fan(band, std::vector<glm::vec2>(band.size(), white),
                    {color.r, color.g, color.b, color.a * layer.Strength}, {});
    }
}

}  // namespace common
