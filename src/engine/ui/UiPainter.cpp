/*
 * Turns shapes given in a graphic's own space into clip-space vertices and passes them to the
 * mesh. Begin sets the matrix, alpha and clip rect that later calls use, so it comes before the
 * drawing of each graphic. The pixel helpers project through the same matrix, then scale by the
 * frame size.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UiPainter::Begin(const glm::mat4& toClip, float alpha, const glm::vec4& clip) {
    _toClip = toClip;
    _alpha = alpha;
    _clip = clip;
}

glm::u8vec4 UiPainter::Color(const glm::vec4& color) const {
    glm::vec4 c = glm::clamp(color, glm::vec4(0.0f), glm::vec4(1.0f));
    // Group alpha is applied after the clamp and before the rounding: 0.5 under a group alpha of
    // 0.5 gives 63.75, stored as 64.
    c.a *= _alpha;
    return glm::u8vec4(glm::round(c * 255.0f));
}

UiVertex UiPainter::Vertex(glm::vec2 local, glm::vec2 uv, glm::u8vec4 color) const {
    UiVertex vertex;
    // Left undivided by w, so the GPU can interpolate texture coordinates in perspective.
    vertex.Position = _toClip * glm::vec4(local, 0.0f, 1.0f);
    vertex.Uv = uv;
    vertex.Color = color;
    vertex.Clip = _clip;
    return vertex;
}

void UiPainter::Quad(const UiRect& rect, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight, const glm::vec4& color,
                     const UiTextureSource& sprite, int glyphPage) {
    const glm::vec2 low = rect.Min, high = rect.Max();
    const glm::vec2 corners[4] = {low, {high.x, low.y}, high, {low.x, high.y}};
    const glm::vec2 uvs[4] = {{uvTopLeft.x, uvBottomRight.y}, uvBottomRight, {uvBottomRight.x, uvTopLeft.y}, uvTopLeft};
    Quad(corners, uvs, color, sprite, glyphPage);
}

void UiPainter::Quad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], const glm::vec4& color,
                     const UiTextureSource& sprite, int glyphPage) {
    const glm::u8vec4 c = Color(color);
    // Tests the rounded byte, so an alpha too faint to store adds no vertices and opens no batch.
    if (c.a == 0) return;
    const UiVertex vertices[4] = {Vertex(corners[0], uvs[0], c), Vertex(corners[1], uvs[1], c),
                                  Vertex(corners[2], uvs[2], c), Vertex(corners[3], uvs[3], c)};
    _mesh.AddQuad(vertices, sprite, glyphPage);
}

void UiPainter::Fan(const std::vector<glm::vec2>& corners, const std::vector<glm::vec2>& uvs, const glm::vec4& color,
                    const UiTextureSource& sprite) {
    const glm::u8vec4 c = Color(color);
    if (c.a == 0 || corners.size() < 3) return;
    std::vector<UiVertex> vertices;
    vertices.reserve(corners.size());
    // Reads uvs at the index of each corner, so uvs must be at least as long as corners.
    for (std::size_t i = 0; i < corners.size(); ++i) vertices.push_back(Vertex(corners[i], uvs[i], c));
    _mesh.AddFan(vertices, sprite);
}

glm::vec2 UiPainter::ToPixels(glm::vec2 local) const {
    const glm::vec4 clip = _toClip * glm::vec4(local, 0.0f, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / (clip.w != 0 ? clip.w : 1.0f);
    // Maps -1..1 to 0..frame: in a frame 800 wide, x = 0.5 lands on pixel 600.
    return (ndc * 0.5f + 0.5f) * _frame;
}

glm::vec2 UiPainter::SnapOffset(glm::vec2 local) const {
    const glm::vec2 origin = ToPixels(local);
    const glm::vec2 alongX = ToPixels(local + glm::vec2(1, 0)) - origin;
    const glm::vec2 alongY = ToPixels(local + glm::vec2(0, 1)) - origin;
    // Only an unturned graphic seen straight on sits on the pixel grid.
    if (std::abs(alongX.y) > 1e-4f || std::abs(alongY.x) > 1e-4f || alongX.x <= 0 || alongY.y <= 0)
        return glm::vec2(0.0f);
    const glm::vec2 shift = glm::round(origin) - origin;
    // Converts the shift from pixels back to units: an origin at 10.3 with 2 pixels per unit moves
    // by -0.3 pixels, or -0.15 units.
    return shift / glm::vec2(alongX.x, alongY.y);
}

float UiPainter::PixelsPerUnit() const {
    return glm::length(ToPixels(glm::vec2(1, 0)) - ToPixels(glm::vec2(0.0f)));
}

}  // namespace engine
