// The root of a tree of UI: where it lies (over the screen, in a camera's view, or in the world) and in what order
// it draws.
#pragma once

#include <boost/describe.hpp>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/DrawLayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiHit.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Camera;
class RectTransform;

BOOST_DEFINE_ENUM_CLASS(CanvasMode, ScreenOverlay, ScreenCamera, World)

/// On the root node of a UI tree, with a RectTransform (added when missing). `ScreenOverlay` covers the frame;
/// `ScreenCamera` covers `WorldCamera`'s viewport; `World` is a flat panel in the scene, `SizeDelta` units large in its
/// node's space, drawn and touched through `WorldCamera`. A CanvasScaler on the node fits screen canvases to the
/// screen. Each canvas is one draw layer, ordered among cameras and other canvases by `SortOrder` (see DrawLayer);
/// everything below it goes into one mesh, split into as few draws as its textures and stencil masks allow.
///
/// Enabling a canvas adds the UI system and the event system to its world when they are missing.
///
/// A canvas below another canvas is laid out by the one above as part of its tree, and draws and takes touches on
/// its own, in its own order (masks above it do not reach into it).
class Canvas final : public Component, public DrawLayer {
public:
    CanvasMode Mode = CanvasMode::ScreenOverlay;
    int SortOrder = 100;
    Handle<engine::Camera> WorldCamera;

    int DrawOrder() const override { return SortOrder; }
    void Draw(Renderer& renderer) override;

    /// As of the last layout: the pixels it covers (screen modes), its pixels per unit and its size in units.
    const UiRect& PixelArea() const { return _fit.Area; }
    float ScaleFactor() const { return _fit.ScaleFactor; }
    glm::vec2 Size() const;
    /// The canvas whose tree this one belongs to: itself unless nested.
    Canvas& Root();
    const Canvas& Root() const;
    /// The root canvas that `node` lies in, or null.
    static Canvas* Of(const Node& node);

    /// A screen point (pixels, bottom left) in the canvas node's space; false when a world canvas is missed or
    /// there is no camera to see it through.
    bool ScreenToCanvas(glm::vec2 screen, glm::vec2& point) const;
    glm::vec2 CanvasToScreen(glm::vec3 point) const;
    /// From `node`'s space to the canvas node's, through the nodes between, with controls' press scale.
    glm::mat4 NodeToCanvas(const Node& node) const;
    /// `screen` in `node`'s space; false as for ScreenToCanvas.
    bool ScreenToLocal(const Node& node, glm::vec2 screen, glm::vec2& local) const;
    /// The bounds on screen of a rect of the tree, pixels from the bottom left.
    UiRect ScreenRect(const RectTransform& rect) const;

    /// Computes every rect of the tree for a frame of `frame` pixels. Run by the UI system in `Phase::Layout`.
    void Layout(glm::ivec2 frame);
    /// Adds what a touch at `screen` lands on, topmost first; stops at the first unless `all`. Only graphics that
    /// are raycast targets, under groups that block, inside their masks.
    void Raycast(glm::vec2 screen, std::vector<UiHit>& hits, bool all) const;
    /// Calls `visit` for each node it would draw, in drawing order.
    void VisitDrawn(const std::function<void(const UiDrawnNode&)>& visit) const;

    /// The mesh of the last draw.
    const UiMesh& Mesh() const { return _mesh; }
    /// Fills the mesh for a frame of `frame` pixels, as drawing does (tests and tools that count batches).
    void BuildMesh(glm::ivec2 frame);

private:
    struct Walk;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    friend class UiSystem;
    void JoinRenderer();
    glm::mat4 CanvasToClip(glm::vec2 frame) const;
    glm::vec2 CanvasToPixels(const glm::mat4& canvasToClip, glm::vec2 frame, glm::vec3 point) const;
    void DrawNode(const Node& node, const Walk& parent, Walk& frame);
    bool HitNode(const Node& node, const Walk& parent, glm::vec2 point, glm::vec2 screen, std::vector<UiHit>& hits,
                 bool all) const;
    void VisitNode(const Node& node, const Walk& parent, const glm::mat4& canvasToClip, glm::vec2 frame,
                   const std::function<void(const UiDrawnNode&)>& visit) const;
    Walk StartWalk() const;

    CanvasFit _fit;
    UiMesh _mesh;
    bool _inRenderer = false;

    BOOST_DESCRIBE_CLASS(Canvas, (Component), (Mode, SortOrder, WorldCamera), (), ())
};

}  // namespace engine
