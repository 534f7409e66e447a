// Turns one particle system's live particles into a quad list that every camera draws in one call.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/particles/ParticleSettings.h"
#include "engine/scene/Handle.h"

namespace engine {

class Material;
class MeshRenderer;
class Node;
class ParticleSystem;
class Texture;

/// Owned by its system, and made only when the world has a Renderer. It keeps a node of its own, a root of the
/// system's scene, with a MeshRenderer whose mesh holds one quad per particle: each vertex carries its particle's
/// centre, and the corner offset that the Particle shader turns to face whichever camera draws it (see
/// assets/shaders/Particle.glsl). The node is placed and scaled over the particles' bounds every frame, so the
/// camera pass culls and depth-sorts the system as a whole; the vertices are rewritten in place in the mesh's GPU
/// buffer. Unused quads are left collapsed to a point, and the mesh's submeshes are ever longer runs from the
/// start, so a system with few particles draws few quads.
class ParticleBatch final {
public:
    ParticleBatch() = default;
    ParticleBatch(const ParticleBatch&) = delete;
    ParticleBatch& operator=(const ParticleBatch&) = delete;
    ~ParticleBatch();

    /// Writes this frame's quads from the system's particles and settings; hides the node when there are none.
    void Build(const ParticleSystem& system);
    void Hide();
    /// Null until the first `Build`.
    const std::shared_ptr<Material>& OwnMaterial() const { return _own; }

private:
    struct Item {
        glm::vec3 Center{0};  // World.
        glm::vec3 Velocity{0};
        glm::vec4 Color{1};
        glm::vec4 Frame{0, 0, 1, 1};  // Texture rectangle: u0, v0, u1, v1.
        float Half = 0;               // Half the size, world units.
        float Rotation = 0;           // Radians.
        float Key = 0;                // Sorted ascending: drawn first.
    };

    bool Prepare(const ParticleSystem& system);
    void RefreshMaterial(const ParticleSystem& system);
    std::shared_ptr<Texture> TextureFor(const ParticleSystem& system);
    void WriteQuad(std::size_t quad, const Item& item, ParticleRenderMode mode, float lengthScale, float velocityScale,
                   const glm::vec3& center, const glm::vec3& extent);
    bool Upload(std::size_t quads);

    Handle<Node> _node;
    Handle<MeshRenderer> _renderer;
    std::shared_ptr<Mesh> _mesh;
    std::size_t _capacity = 0;       // Quads in the mesh.
    std::vector<std::size_t> _runs;  // Quads drawn by each submesh, ascending.
    int _run = -1;                   // The submesh drawn now.
    std::size_t _written = 0;        // Quads holding a particle since the last frame.
    std::vector<Vertex> _vertices;
    std::vector<Item> _items;
    std::vector<std::uint32_t> _order;
    std::vector<std::shared_ptr<Material>> _slots;
    std::shared_ptr<Material> _own;
    std::shared_ptr<Material> _drawn;  // `_own` or the system's given material.
    ParticleRendering _applied;        // What `_own` was last set from.
    const Texture* _appliedTexture = nullptr;
    bool _materialSet = false;
    std::shared_ptr<Texture> _file;  // Loaded from `ParticleRendering::Texture`.
    std::string _filePath;
};

}  // namespace engine
