/*
 * Turns a sprite, or a plain colour, into quads or a fan for the painter. `Populate` picks the
 * path: nine cells for a sliced sprite with a border, a cut quad or a fan for a filled one, and
 * otherwise a single quad. Rects count upwards from the bottom left while texture rows count down
 * from the top, so `UvAt` converts between them for the sliced and filled paths.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

UiTextureSource SourceOf(const engine::Sprite* sprite) {
    // The default source goes with the white texel that `UvAt` returns for a null sprite, so plain
    // colour takes the same drawing path.
    if (!sprite) return {};
    return {sprite->OwnTexture().get(), sprite->Page()};
}

/// The texture coordinate of a point given as fractions (0..1 from the bottom left) of the sprite.
glm::vec2 UvAt(const engine::Sprite* sprite, glm::vec2 fraction) {
    if (!sprite) return SpriteAtlas::Shared().WhiteUv();
    const glm::vec2 topLeft = sprite->UvTopLeft(), bottomRight = sprite->UvBottomRight();
    // The y runs backwards: fraction 0 is the sprite's bottom edge and 1 its top.
    return {topLeft.x + (bottomRight.x - topLeft.x) * fraction.x,
            bottomRight.y + (topLeft.y - bottomRight.y) * fraction.y};
}

}  // namespace

void UiImage::SetNativeSize() {
    if (!Sprite) return;
    if (auto* rect = GetComponent<RectTransform>()) {
        rect->SetSizeWithCurrentAnchors(0, Sprite->Size().x);
        rect->SetSizeWithCurrentAnchors(1, Sprite->Size().y);
    }
}

// The width is ignored, as a picture's height does not follow from it. Without a sprite the size
// is 0.
LayoutSizes UiImage::SizesFor(int axis, float) const {
    const float size = Sprite ? Sprite->Size()[axis] : 0.0f;
    return {0, size, 0};
}

UiRect UiImage::FittedRect(const UiRect& rect) const {
    if (!PreserveAspect || !Sprite || rect.Empty()) return rect;
    const glm::vec2 natural = Sprite->Size();
    if (natural.x <= 0 || natural.y <= 0) return rect;
    // The smaller ratio makes both sides fit: 100 x 50 in 200 x 200 scales by min(2, 4) = 2 to 200
    // x 100, centred.
    const float scale = std::min(rect.Size.x / natural.x, rect.Size.y / natural.y);
    const glm::vec2 size = natural * scale;
    return {rect.Center() - size * 0.5f, size};
}

void UiImage::Populate(UiPainter& painter, const UiRect& rect) {
    if (rect.Empty()) return;
    const engine::Sprite* sprite = Sprite.get();
    // A sliced image with no sprite or no border falls through to the single quad, where
    // `PreserveAspect` applies again.
    if (Kind == ImageKind::Sliced && sprite && sprite->Border() != glm::vec4(0.0f)) {
        PopulateSliced(painter, rect);
        return;
    }
    if (Kind == ImageKind::Filled) {
        PopulateFilled(painter, rect);
        return;
    }
    const UiRect fitted = FittedRect(rect);
    if (!sprite) {
        const glm::vec2 white = SpriteAtlas::Shared().WhiteUv();
        painter.Quad(fitted, white, white, DrawnColor(), {});
        return;
    }
    painter.Quad(fitted, sprite->UvTopLeft(), sprite->UvBottomRight(), DrawnColor(), SourceOf(sprite));
}

void UiImage::PopulateSliced(UiPainter& painter, const UiRect& rect) const {
    const engine::Sprite& sprite = *Sprite;
    const glm::vec2 texels(sprite.Region().z, sprite.Region().w);
    const glm::vec4 border = sprite.Border();  // Left, bottom, right, top.
    // Borders in units, shrunk together when the rect cannot hold them.
    glm::vec4 units = border / sprite.TexelsPerUnit() * BorderScale;
    const glm::vec2 needed(units.x + units.z, units.y + units.w);
    for (int axis = 0; axis < 2; ++axis)
        if (needed[axis] > rect.Size[axis] && needed[axis] > 0) {
            // `axis` and `axis + 2` are the opposite borders of one direction. Borders of 16 + 16
            // in a width of 20 shrink by 0.625 to 10 each, so they meet and the middle column is
            // empty.
            const float shrink = rect.Size[axis] / needed[axis];
            units[axis] *= shrink;
            units[axis + 2] *= shrink;
        }
    const float xs[4] = {rect.Min.x, rect.Min.x + units.x, rect.Max().x - units.z, rect.Max().x};
    const float ys[4] = {rect.Min.y, rect.Min.y + units.y, rect.Max().y - units.w, rect.Max().y};
    // Taken from the full border in texels, not the shrunk units, so a squeezed corner is scaled
    // down rather than cropped.
    const float us[4] = {0, border.x / texels.x, 1 - border.z / texels.x, 1};
    const float vs[4] = {0, border.y / texels.y, 1 - border.w / texels.y, 1};
    const UiTextureSource source = SourceOf(&sprite);
    const glm::vec4 color = DrawnColor();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !FillCenter) continue;
            const UiRect cell = UiRect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            if (cell.Empty()) continue;
            // Rows run from the bottom, so the cell's top left corner takes the upper value,
            // `vs[row + 1]`.
            painter.Quad(cell, UvAt(&sprite, {us[column], vs[row + 1]}), UvAt(&sprite, {us[column + 1], vs[row]}),
                         color, source);
        }
}

void UiImage::PopulateFilled(UiPainter& painter, const UiRect& rect) const {
    const float amount = std::clamp(FillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    const UiRect area = FittedRect(rect);
    const engine::Sprite* sprite = Sprite.get();
    const UiTextureSource source = SourceOf(sprite);
    const glm::vec4 color = DrawnColor();
    const auto fraction = [&](glm::vec2 local) { return (local - area.Min) / area.Size; };

    if (Fill != FillMethod::Radial360) {
        const int axis = Fill == FillMethod::Horizontal ? 0 : 1;
        // The filled part as fractions of the area. Horizontal from origin 1 with amount 0.25
        // keeps x from 0.75 to 1; an origin other than 1 fills from the low end.
        glm::vec2 low(0.0f), high(1.0f);
        if (FillOrigin == 1)
            low[axis] = 1 - amount;
        else
            high[axis] = amount;
        const UiRect part = UiRect::FromCorners(area.Min + low * area.Size, area.Min + high * area.Size);
        // The texture is cut at the same fractions as the rect, so the picture is uncovered
        // instead of squeezed.
        painter.Quad(part, UvAt(sprite, {low.x, high.y}), UvAt(sprite, {high.x, low.y}), color, source);
        return;
    }

    // Round the centre: the rect's edge from the start angle, through every corner passed, to the end angle.
    const glm::vec2 center = area.Center(), half = area.Size * 0.5f;
    const float pi = std::numbers::pi_v<float>;
    const float starts[4] = {pi, pi * 0.5f, 0.0f, pi * 1.5f};  // Bottom, right, top, left.
    const float start = starts[std::clamp(FillOrigin, 0, 3)];
    const float sweep = amount * 2 * std::numbers::pi_v<float> * (FillClockwise ? 1.0f : -1.0f);
    // Angles count clockwise from straight up, so that 0 points at the top.
    const auto edgePoint = [&](float angle) {
        // Sine for x and cosine for y give the clockwise angle from the top; the atan2 calls below
        // take x before y for the same reason.
        const glm::vec2 direction(std::sin(angle), std::cos(angle));
        // Distance along the ray to the left or right side. A ray almost parallel to it gets a
        // huge value, so the other side wins the min.
        const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f;
        const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f;
        return center + direction * std::min(tx, ty);
    };
    // The fan turns about its first point, so the centre must come first.
    std::vector<glm::vec2> points{center, edgePoint(start)};
    const float cornerAngles[4] = {std::atan2(half.x, half.y), std::atan2(half.x, -half.y),
                                   std::atan2(-half.x, -half.y), std::atan2(-half.x, half.y)};
    std::vector<float> passed;
    for (float corner : cornerAngles) {
        // How far along the sweep the corner lies, 0..1 of a turn in the sweep's direction.
        float along = (corner - start) * (FillClockwise ? 1.0f : -1.0f);
        // fmod keeps the sign, hence the added turn. On a square, clockwise from the bottom (pi),
        // the bottom left corner at -3/4 pi gives -7/4 pi, which becomes pi/4.
        along = std::fmod(along, 2 * std::numbers::pi_v<float>);
        if (along < 0) along += 2 * std::numbers::pi_v<float>;
        // Half a turn from there passes the corners at pi/4 and 3/4 pi. Without these points the
        // fan would cut straight across the corners.
        if (along < std::abs(sweep)) passed.push_back(along);
    }
    // The corners were tested in a fixed order; the fan needs them in the order the sweep meets
    // them.
    std::sort(passed.begin(), passed.end());
    for (float along : passed) points.push_back(edgePoint(start + along * (FillClockwise ? 1.0f : -1.0f)));
    points.push_back(edgePoint(start + sweep));
    std::vector<glm::vec2> uvs;
    uvs.reserve(points.size());
    for (glm::vec2 point : points) uvs.push_back(UvAt(sprite, fraction(point)));
    painter.Fan(points, uvs, color, source);
}

}  // namespace engine
