/*
 * Rebuilds one system's quads on the CPU each frame and sends them to a mesh on a node of its own.
 * `Build` drives it: `Prepare` sizes the mesh and finds or makes the node, `RefreshMaterial`
 * settles what to draw with, then particles become world-space items, are sorted, and are written
 * by `WriteQuad` relative to their common bounds. The node's position and scale undo that
 * normalising, so vertices and node must come from the same centre and extent. `_run` set to -1 is
 * the shared signal that the renderer's material list must be assigned again.
 */
#include "engine/render/particles/ParticleBatch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

#include "engine/render/Interpolated.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/Texture.h"
#include "engine/render/particles/ParticleSprites.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr std::size_t ShortestRun = 16;  // Quads drawn by the first submesh.
constexpr float SmallestExtent = 0.01f;  // World units: the node is never scaled to nothing.
// The square root of 2, rounded up so that the bounds never fall short of a corner.
constexpr float Diagonal = 1.4143f;      // A turned square reaches this far past its half size.

// Corners of a quad in the order the indices use, as (across, up) in -1..1.
constexpr glm::vec2 Corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

glm::u8vec4 Bytes(const glm::vec4& color) {
    return glm::u8vec4(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

ParticleBatch::~ParticleBatch() {
    if (Node* node = _node.Get()) node->Destroy();
}

void ParticleBatch::Hide() {
    if (Node* node = _node.Get(); node && node->ActiveSelf()) node->SetActive(false);
}

bool ParticleBatch::Prepare(const ParticleSystem& system) {
    const auto most = std::size_t(std::max(system.Main.MaxParticles, 0));
    if (most == 0) return false;
    // Any change of the maximum, up or down, rebuilds the mesh and its CPU copy; otherwise their
    // storage is reused from frame to frame.
    if (most != _capacity) {
        // Vertices hold nothing until written, except two that give the mesh the bounds -1..1 the node scales.
        _capacity = most;
        std::vector<Vertex> vertices(most * 4);
        vertices[0].Position = glm::vec3(-1);
        vertices[1].Position = glm::vec3(1);
        for (Vertex& vertex : vertices) vertex.Color = glm::u8vec4(0);
        std::vector<std::uint32_t> indices;
        indices.reserve(most * 6);
        // Each quad owns four vertices and two triangles: quad 2 uses vertices 8 to 11, as 8, 9,
        // 10 and 8, 10, 11.
        for (std::uint32_t quad = 0; quad < most; ++quad)
            for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(quad * 4 + corner);
        _runs.clear();
        // A maximum of 100 gives runs of 16, 32, 64 and 100; one of 10 gives just 10. The last run
        // equals the capacity, so the search in `Build` always ends.
        for (std::size_t run = ShortestRun; run < most; run *= 2) _runs.push_back(run);
        _runs.push_back(most);
        std::vector<SubMesh> subMeshes;
        for (std::size_t run : _runs) subMeshes.push_back({0, std::uint32_t(run * 6)});
        _mesh = std::make_shared<Mesh>("Particles", std::move(vertices), std::move(indices), std::move(subMeshes));
        _vertices.assign(most * 4, Vertex{});
        for (Vertex& vertex : _vertices) vertex.Color = glm::u8vec4(0);
        _items.reserve(most);
        _order.reserve(most);
        // The new mesh has no live quads to collapse, and its submeshes may differ from the old
        // ones, so the material list has to be set afresh.
        _written = 0;
        _run = -1;
        if (MeshRenderer* renderer = _renderer.Get()) renderer->SetMesh(_mesh);
    }
    // The handle is tested on every call, so a node destroyed elsewhere is made again here with
    // the current mesh.
    if (!_node) {
        Node& node = system.GetNode().GetScene().CreateNode(system.GetNode().Name() + " (particles)");
        MeshRenderer& renderer = node.AddComponent<MeshRenderer>();
        renderer.SetMesh(_mesh);
        _node = &node;
        _renderer = &renderer;
        _run = -1;
    }
    if (!_node->ActiveSelf()) _node->SetActive(true);
    return true;
}

// A texture set on the system comes first, then the file named in its settings, then the built-in
// sprite, which also stands in when the file gives no texture.
std::shared_ptr<Texture> ParticleBatch::TextureFor(const ParticleSystem& system) {
    if (system._texture) return system._texture;
    const std::string& path = system.Rendering.Texture;
    if (!path.empty()) {
        if (path != _filePath) {
            // Remembered before the result is known, so a file that fails to load is not tried
            // again every frame.
            _filePath = path;
            _file = Texture::Load(path);
            if (_file) _file->Wrap = TextureWrap::Clamp;
        }
        if (_file) return _file;
    }
    return ParticleSprites::Get(system.Rendering.Sprite);
}

void ParticleBatch::RefreshMaterial(const ParticleSystem& system) {
    const ParticleRendering& rendering = system.Rendering;
    if (!_own) _own = Material::Create("Particle", system.GetNode().Name() + " particles");
    const std::shared_ptr<Texture> texture = TextureFor(system);
    // Compares the settings that reach the material. Sort and the two length scales are absent
    // because they affect only the quads, which are rebuilt each frame anyway.
    const bool same = _materialSet && rendering.Mode == _applied.Mode && rendering.Blend == _applied.Blend &&
                      rendering.Fog == _applied.Fog && rendering.Intensity == _applied.Intensity &&
                      rendering.SortingOrder == _applied.SortingOrder && texture.get() == _appliedTexture;
    if (!same) {
        Material& material = *_own;
        material.SetKeyword("STRETCHED", rendering.Mode == ParticleRenderMode::Stretched);
        material.SetKeyword("ADDITIVE", rendering.Blend == ParticleBlend::Additive);
        material.SetKeyword("FOG", rendering.Fog);
        material.Blend = rendering.Blend == ParticleBlend::Additive ? BlendMode::Additive : BlendMode::Alpha;
        material.Queue = RenderQueue::Transparent + rendering.SortingOrder;
        material.Cull = CullMode::Off;
        material.DepthWrite = false;
        material.SetFloat("_Intensity", rendering.Intensity);
        material.SetTexture("_BaseMap", texture);
        _applied = rendering;
        _appliedTexture = texture.get();
        _materialSet = true;
    }
    // A material given to the system is drawn as it stands; the settings above go to `_own` only.
    const std::shared_ptr<Material>& wanted = system._material ? system._material : _own;
    if (wanted != _drawn) {
        _drawn = wanted;
        _run = -1;
    }
}

void ParticleBatch::Build(const ParticleSystem& system) {
    const auto particles = system.Particles();
    // The empty test comes first, so a system without particles neither allocates a mesh nor wakes
    // its node.
    if (particles.empty() || !Prepare(system)) {
        Hide();
        return;
    }
    RefreshMaterial(system);
    MeshRenderer& renderer = *_renderer;
    renderer.Layer = system.Rendering.Layer;

    const ParticleRendering& rendering = system.Rendering;
    const bool local = system.Main.SimulationSpace == ParticleSpace::Local;
    const glm::mat4 toWorld = Interpolated::DrawnLocalToWorld(system.GetNode());
    const glm::mat3 turn(toWorld);
    // Size is one number, so a node's uneven scale is averaged: axes scaled by 1, 2 and 3 enlarge
    // particles by 2.
    const float scale = (glm::length(turn[0]) + glm::length(turn[1]) + glm::length(turn[2])) / 3;
    const glm::ivec2 tiles = glm::max(system.TextureSheet.Tiles, glm::ivec2(1));
    const int frames = system.TextureSheet.Enabled ? tiles.x * tiles.y : 1;

    // Where the last camera drew from; a frame late at most, which is all sorting needs.
    static const PropertyId cameraId = ShaderProperty::Id("_CameraPosition");
    // Stays at the world origin until a camera position has been published.
    glm::vec3 eye(0);
    if (const PropertyValue* value = ShaderGlobals::Find(cameraId))
        if (const auto* position = std::get_if<glm::vec4>(value)) eye = glm::vec3(*position);

    const std::size_t count = std::min(particles.size(), _capacity);
    _items.resize(count);
    // Inverted limits, so the first particle sets both. There is at least one, as neither the list
    // nor the capacity is empty here.
    glm::vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (std::size_t i = 0; i < count; ++i) {
        const Particle& particle = particles[i];
        Item& item = _items[i];
        item.Center = local ? glm::vec3(toWorld * glm::vec4(particle.Position, 1)) : particle.Position;
        // `turn` carries the node's scale as well as its rotation, so local velocities become true
        // world speeds and stretched quads lengthen to match.
        item.Velocity = local ? turn * particle.Velocity : particle.Velocity;
        item.Color = system.CurrentColor(particle);
        item.Half = system.CurrentSize(particle) * scale * 0.5f;
        item.Rotation = glm::radians(particle.Rotation);
        item.Frame = {0, 0, 1, 1};
        if (frames > 1) {
            const int index = system.CurrentFrame(particle);
            // Frames count along a row, then down: in a sheet of 4 by 2, frame 6 is cell (2, 1),
            // which spans u 0.5 to 0.75 and v 0.5 to 1.
            const glm::vec2 cell(float(index % tiles.x), float(index / tiles.x));
            item.Frame = glm::vec4(cell / glm::vec2(tiles), (cell + 1.0f) / glm::vec2(tiles));
        }
        switch (rendering.Sort) {
            case ParticleSort::Distance: {
                const glm::vec3 away = item.Center - eye;
                // Negated so that the farthest sorts first: distances 2 and 5 give -4 and -25. The
                // square keeps the order without a root.
                item.Key = -glm::dot(away, away);
                break;
            }
            case ParticleSort::OldestInFront:
                item.Key = particle.Age();
                break;
            case ParticleSort::YoungestInFront:
                item.Key = -particle.Age();
                break;
            case ParticleSort::None:
                item.Key = 0;
                break;
        }
        // Half the diagonal covers a square at any rotation. A stretched quad adds half its width
        // to half its length, by the same formula as in `WriteQuad`; change both together or the
        // culling bounds stop fitting.
        float reach = item.Half * Diagonal;
        if (rendering.Mode == ParticleRenderMode::Stretched)
            reach = item.Half + 0.5f * (item.Half * 2 * rendering.LengthScale +
                                        glm::length(item.Velocity) * rendering.VelocityScale);
        low = glm::min(low, item.Center - reach);
        high = glm::max(high, item.Center + reach);
    }

    _order.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) _order[i] = i;
    // Additive blending gives the same sum in any order, so only alpha pays for the sort. Falling
    // back on the index gives equal keys a fixed order, which `std::sort` alone does not promise.
    if (rendering.Blend == ParticleBlend::Alpha && rendering.Sort != ParticleSort::None)
        std::sort(_order.begin(), _order.end(), [&](std::uint32_t a, std::uint32_t b) {
            return _items[a].Key < _items[b].Key || (_items[a].Key == _items[b].Key && a < b);
        });

    const glm::vec3 center = (low + high) * 0.5f;
    // The floor also keeps `WriteQuad` from dividing by zero when the particles lie in one plane,
    // as flat horizontal quads can.
    const glm::vec3 extent = glm::max((high - low) * 0.5f, glm::vec3(SmallestExtent));
    for (std::size_t quad = 0; quad < count; ++quad)
        WriteQuad(quad, _items[_order[quad]], rendering.Mode, rendering.LengthScale, rendering.VelocityScale, center,
                  extent);
    // Quads that held particles last frame collapse to nothing.
    for (std::size_t i = count * 4; i < _written * 4; ++i)
        _vertices[i] = Vertex{{0, 0, 0}, {0, 0, 0}, {0, 0}, {0, 0, 0, 0}};
    _written = count;

    Node& node = *_node;
    node.SetLocalPose(center, glm::quat(1, 0, 0, 0));
    node.SetLocalScale(extent);

    // The shortest run that holds them all; a shorter one only once they fit in a quarter of it, so that a count
    // going up and down about a boundary does not swap the material list every frame.
    int run = 0;
    while (_runs[std::size_t(run)] < count) ++run;
    // With runs of 16, 32, 64 and 128 and 64 in use, 30 particles keep the 64 run, while 16 drop
    // to the first. Growth is immediate, since every particle must fit.
    if (_run < 0 || run > _run || (run + 1 < _run)) {
        _run = run;
        // Slots match submeshes by index, so only the last one, for the chosen run, receives the
        // material.
        _slots.assign(std::size_t(run) + 1, nullptr);
        _slots.back() = _drawn;
        renderer.SetSharedMaterials(_slots);
    }
    // The whole run is sent, collapsed quads included. Quads past it may be stale on the GPU, but
    // a longer run overwrites them when it is chosen.
    Upload(_runs[std::size_t(_run)]);
}

void ParticleBatch::WriteQuad(std::size_t quad, const Item& item, ParticleRenderMode mode, float lengthScale,
                              float velocityScale, const glm::vec3& center, const glm::vec3& extent) {
    const glm::u8vec4 color = Bytes(item.Color);
    Vertex* corners = &_vertices[quad * 4];
    glm::vec3 along(0, 1, 0);
    float halfLength = item.Half;
    if (mode == ParticleRenderMode::Stretched) {
        const float speed = glm::length(item.Velocity);
        // A particle nearly at rest has no usable direction, so it keeps world up and avoids a
        // division by zero.
        if (speed > 1e-5f) along = item.Velocity / speed;
        halfLength = 0.5f * (item.Half * 2 * lengthScale + speed * velocityScale);
    }
    const float cosine = std::cos(item.Rotation), sine = std::sin(item.Rotation);
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 corner = Corners[i];
        Vertex& vertex = corners[i];
        glm::vec3 position = item.Center;
        switch (mode) {
            case ParticleRenderMode::Billboard:
                // The normal is no surface direction here: it carries the corner offset in x and y
                // and the rotation in z, while all four positions stay at the centre.
                vertex.Normal = glm::vec3(corner * item.Half, item.Rotation);
                break;
            case ParticleRenderMode::Stretched:
                // The head leads along the velocity; the shader spreads the width across the view.
                position += along * (halfLength * corner.y);
                vertex.Normal = along * (item.Half * corner.x);
                break;
            case ParticleRenderMode::Horizontal: {
                // Turned on the CPU in the world's x-z plane, since this quad does not depend on
                // the camera; the zero normal leaves no offset to add.
                const glm::vec2 turned(corner.x * cosine - corner.y * sine, corner.x * sine + corner.y * cosine);
                position += glm::vec3(turned.x, 0, turned.y) * item.Half;
                vertex.Normal = glm::vec3(0);
                break;
            }
        }
        vertex.Position = (position - center) / extent;
        // v runs against the corner's up direction: the upper corners take the frame's first v,
        // the lower ones its last.
        vertex.Uv = {glm::mix(item.Frame.x, item.Frame.z, (corner.x + 1) * 0.5f),
                     glm::mix(item.Frame.y, item.Frame.w, (1 - corner.y) * 0.5f)};
        vertex.Color = color;
    }
}

bool ParticleBatch::Upload(std::size_t quads) {
    if (!_mesh->Bind()) return false;
    // The mesh keeps its vertices in one buffer, the one its position attribute reads.
    GLint buffer = 0;
    // Reads the vertex array that `Bind` left current, so it has to come before the unbinding.
    glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &buffer);
    if (buffer == 0) {
        glBindVertexArray(0);
        return false;
    }
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(buffer));
    // Overwrites existing storage without reallocating; it fits because no run exceeds the
    // capacity the mesh was built with.
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(quads * 4 * sizeof(Vertex)), _vertices.data());
    // Unbound so that later attribute or index buffer calls cannot alter this mesh's vertex array.
    glBindVertexArray(0);
    return true;
}

}  // namespace engine
