// Triangles to draw: one vertex list shared by several submeshes, each drawn with its own material slot.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/Bounds.h"

namespace engine {

struct Vertex {
    glm::vec3 Position{0};
    glm::vec3 Normal{0, 1, 0};
    glm::vec2 Uv{0};
    glm::u8vec4 Color{255};
};

/// A range of the index list; triangles, counter-clockwise seen from outside (left-handed space).
struct SubMesh {
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

/// Immutable once made. Keeps its data on the CPU too, so that it can be uploaded again to a new context.
class Mesh final {
public:
    /// With no submeshes given, all indices make one.
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
         std::vector<SubMesh> subMeshes = {});
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    const std::string& Name() const { return _name; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<SubMesh>& SubMeshes() const { return _subMeshes; }
    /// In the mesh's own space.
    const Bounds& LocalBounds() const { return _bounds; }
    std::size_t TriangleCount() const { return _indices.size() / 3; }

    /// Binds the vertex array (uploading it in the current context first). False when there is no context.
    bool Bind();
    /// GL_UNSIGNED_SHORT or GL_UNSIGNED_INT.
    unsigned IndexType() const { return _shortIndices ? 0x1403u : 0x1405u; }
    std::size_t IndexSize() const { return _shortIndices ? 2 : 4; }

private:
    void Release();

    std::string _name;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<SubMesh> _subMeshes;
    Bounds _bounds;
    bool _shortIndices = true;
    unsigned _array = 0;
    unsigned _buffers[2] = {0, 0};
    std::uint32_t _generation = 0;
};

}  // namespace engine
