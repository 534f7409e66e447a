// Draws a polyline through world-space points as a flat strip of even width that turns to face each camera.
#pragma once

#include <boost/describe.hpp>
#include <cstddef>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Material;
class Mesh;
class MeshRenderer;
class Node;

/// The points are in world space: moving the component's node does not move the line. Each segment spreads across
/// the view of whichever camera draws it (the Particle shader's stretched mode), so a line looks as wide from every
/// side; joints take the direction between their neighbours. Fewer than two points draw nothing.
///
/// With a Renderer in the world it keeps a node of its own (a root of its node's scene, named "<node> (line)") with a
/// MeshRenderer in the transparent queue, rebuilt in `LateUpdate` after the points changed. Without one (headless) it
/// only holds the points.
class LineRenderer final : public Component {
public:
    LineRenderer();
    ~LineRenderer() override;

    std::size_t PositionCount() const { return _positions.size(); }
    /// New points start at the world origin; points past `count` are dropped.
    void SetPositionCount(std::size_t count);
    /// std::out_of_range past the last point.
    glm::vec3 GetPosition(std::size_t index) const;
    void SetPosition(std::size_t index, const glm::vec3& position);
    const std::vector<glm::vec3>& Positions() const { return _positions; }
    void SetPositions(std::vector<glm::vec3> positions);

    /// World units across the strip.
    float Width = 0.1f;
    /// 0..1 a channel, straight alpha.
    glm::vec4 Color{1.0f};
    /// 0 to 31; a camera draws it when bit `Layer` of its culling mask is set.
    int Layer = 0;
    /// Over the fog, or not.
    bool Fog = true;

    /// Null until the line is first drawn with a renderer.
    const std::shared_ptr<Mesh>& DrawnMesh() const { return _mesh; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void Rebuild();
    void Hide();

    std::vector<glm::vec3> _positions;
    bool _dirty = true;
    float _builtWidth = -1;  // What the mesh was last built with, besides the points.
    Handle<Node> _drawNode;
    Handle<MeshRenderer> _renderer;
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;

    BOOST_DESCRIBE_CLASS(LineRenderer, (Component), (Width, Color, Layer, Fog), (), (_positions))
};

}  // namespace engine
