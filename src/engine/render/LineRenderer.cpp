/*
 * Turns a list of world-space points into a strip mesh and shows it through a separate node with a
 * MeshRenderer. The setters only store points and mark the mesh stale; LateUpdate creates the
 * material and node when needed, copies the public fields across and calls Rebuild at most once a
 * frame, however many points were changed. Disabling the component, or leaving fewer than two
 * points, hides the node but keeps it for reuse.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Zero for a vector too short to have a direction, where dividing would give NaN or noise.
glm::vec3 Unit(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : glm::vec3(0);
}

}  // namespace

LineRenderer::LineRenderer() = default;

LineRenderer::~LineRenderer() = default;

void LineRenderer::SetPositionCount(std::size_t count) {
    _positions.resize(count, glm::vec3(0));
    _dirty = true;
}

glm::vec3 LineRenderer::GetPosition(std::size_t index) const {
    if (index >= _positions.size())
        throw std::out_of_range("Line point " + std::to_string(index) + " is past the last of " +
                                std::to_string(_positions.size()));
    return _positions[index];
}

void LineRenderer::SetPosition(std::size_t index, const glm::vec3& position) {
    if (index >= _positions.size())
        throw std::out_of_range("Line point " + std::to_string(index) + " is past the last of " +
                                std::to_string(_positions.size()));
    _positions[index] = position;
    _dirty = true;
}

void LineRenderer::SetPositions(std::vector<glm::vec3> positions) {
    _positions = std::move(positions);
    _dirty = true;
}

void LineRenderer::OnEnable() {
    _dirty = true;
}

void LineRenderer::OnDisable() {
    Hide();
}

// The drawing node is a root, not a child of this component's node, so it has to be destroyed
// here.
void LineRenderer::OnDestroy() {
    if (Node* node = _drawNode.Get()) node->Destroy();
    _drawNode.Reset();
    _renderer.Reset();
}

void LineRenderer::Hide() {
    if (Node* node = _drawNode.Get(); node && node->ActiveSelf()) node->SetActive(false);
}

void LineRenderer::LateUpdate() {
    if (!GetWorld().FindSystem<Renderer>()) return;
    if (_positions.size() < 2) {
        Hide();
        return;
    }
    // Made once and kept, even when the drawing node has to be made again.
    if (!_material) {
        _material = Material::Create("Particle", GetNode().Name() + " line");
        // Rebuild stores directions in the normals, which this keyword's shader mode expects.
        _material->EnableKeyword("STRETCHED");
        _material->Blend = BlendMode::Alpha;
        _material->Queue = RenderQueue::Transparent;
        _material->Cull = CullMode::Off;
        _material->DepthWrite = false;
    }
    if (!_drawNode) {
        // A root of its own at the origin, so that the points need no transform. Made again after its scene went.
        Node& node = GetNode().GetScene().CreateNode(GetNode().Name() + " (line)");
        _renderer = &node.AddComponent<MeshRenderer>(nullptr, _material);
        _drawNode = &node;
        // The new renderer starts without a mesh, so Rebuild must run even if the points are
        // unchanged.
        _dirty = true;
    }
    if (_material->IsKeywordEnabled("FOG") != Fog) _material->SetKeyword("FOG", Fog);
    _renderer->Layer = Layer;
    // SetColor gives the material a new version even for an equal value, so compare first to keep
    // an idle line unchanged.
    if (_material->GetColor("_BaseColor") != Color) _material->SetColor("_BaseColor", Color);
    // Width is a plain field that cannot set `_dirty`, hence the comparison with the width last
    // built.
    if (_dirty || Width != _builtWidth) Rebuild();
    // Shown last, once the mesh is current; this also undoes an earlier Hide.
    if (!_drawNode->ActiveSelf()) _drawNode->SetActive(true);
}

// Needs at least two points, which LateUpdate checks: with none, `count - 1` below would wrap
// around.
void LineRenderer::Rebuild() {
    const std::size_t count = _positions.size();
    const float half = Width * 0.5f;
    const glm::u8vec4 color(255);

    float total = 0;
    for (std::size_t i = 1; i < count; ++i) total += glm::distance(_positions[i - 1], _positions[i]);

    // Two vertices a point, one each side; the shader spreads them by `normal` across the view. Two more, never
    // drawn, widen the mesh's bounds by half the width so that culling keeps the strip's edges.
    std::vector<Vertex> vertices;
    vertices.reserve(count * 2 + 2);
    glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    float along = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec3& point = _positions[i];
        if (i > 0) along += glm::distance(_positions[i - 1], point);
        // An end point stands in for its missing neighbour. For (0,0,0), (1,0,0), (1,1,0) the
        // middle direction is (1,1,0) made unit length, about (0.71, 0.71, 0).
        const glm::vec3 before = _positions[i > 0 ? i - 1 : i];
        const glm::vec3 after = _positions[i + 1 < count ? i + 1 : i];
        const glm::vec3 direction = Unit(after - before);
        // The share of the whole length so far: segments of 1 and 3 units give 0, 0.25 and 1. If
        // all points coincide it is 0, not 0/0.
        const float u = total > 0 ? along / total : 0;
        // The normal carries half the width as its length, and its sign tells the two sides apart.
        for (const float side : {1.0f, -1.0f})
            vertices.push_back({point, direction * (half * side), {u, side > 0 ? 0.0f : 1.0f}, color});
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    vertices.push_back({low - half, glm::vec3(0), glm::vec2(0), glm::u8vec4(0)});
    vertices.push_back({high + half, glm::vec3(0), glm::vec2(0), glm::u8vec4(0)});

    std::vector<std::uint32_t> indices;
    indices.reserve((count - 1) * 6);
    for (std::uint32_t i = 0; i + 1 < count; ++i) {
        // Point i owns vertices 2i and 2i + 1. Three points give triangles 0 1 2, 1 3 2, 2 3 4 and
        // 3 5 4, so the two extra vertices, 6 and 7, are never indexed.
        const std::uint32_t a = i * 2;
        for (const std::uint32_t corner : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) indices.push_back(corner);
    }
    // A fresh mesh each time: whoever kept a pointer to the former one still has the old shape.
    _mesh = std::make_shared<Mesh>(GetNode().Name() + " line", std::move(vertices), std::move(indices));
    _renderer->SetMesh(_mesh);
    _builtWidth = Width;
    _dirty = false;
}

}  // namespace engine
