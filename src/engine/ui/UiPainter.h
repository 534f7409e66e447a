// What a graphic draws through: it gives shapes in its own rect's space, and the painter puts them on the screen.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// Set up by the canvas for each graphic: where the graphic's space lies on the screen, how transparent its groups
/// make it and the clip rect of its masks. Valid only while the graphic populates.
class UiPainter final {
public:
    UiPainter(UiMesh& mesh, glm::vec2 framePixels) : _mesh(mesh), _frame(framePixels) {}

    /// `toClip` maps the graphic's space (units) to clip space; `clip` is min x, min y, max x, max y in pixels.
    void Begin(const glm::mat4& toClip, float alpha, const glm::vec4& clip);

    /// An axis-aligned rect of the graphic's space; `uvTopLeft` belongs at its top-left corner.
    void Quad(const UiRect& rect, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight, const glm::vec4& color,
              const UiTextureSource& sprite, int glyphPage = -1);
    /// Corners bottom-left, bottom-right, top-right, top-left, each with its texture coordinate.
    void Quad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], const glm::vec4& color,
              const UiTextureSource& sprite, int glyphPage = -1);
    /// A convex polygon.
    void Fan(const std::vector<glm::vec2>& corners, const std::vector<glm::vec2>& uvs, const glm::vec4& color,
             const UiTextureSource& sprite);

    /// Where a point of the graphic's space lands, in pixels from the bottom left of the frame.
    glm::vec2 ToPixels(glm::vec2 local) const;
    /// The shift, in the graphic's space, that puts `local` on a pixel corner; 0 when the graphic is turned or seen
    /// in perspective, as there the grid means nothing.
    glm::vec2 SnapOffset(glm::vec2 local) const;
    /// Drawable pixels per unit along the graphic's x axis.
    float PixelsPerUnit() const;
    /// Drawable pixels per canvas unit, leaving out the scale of the nodes (a pressed button shrinks its text
    /// without setting it again at another size).
    float CanvasScale() const { return _canvasScale; }
    void SetCanvasScale(float scale) { _canvasScale = scale; }

    UiMesh& Mesh() { return _mesh; }

private:
    UiVertex Vertex(glm::vec2 local, glm::vec2 uv, glm::u8vec4 color) const;
    glm::u8vec4 Color(const glm::vec4& color) const;

    UiMesh& _mesh;
    glm::vec2 _frame;
    glm::mat4 _toClip{1.0f};
    float _alpha = 1;
    float _canvasScale = 1;
    glm::vec4 _clip{0.0f};
};

}  // namespace engine
