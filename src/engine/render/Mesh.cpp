/*
 * Keeps a mesh's vertices and indices in memory and uploads them to OpenGL on the first Bind in a
 * context. The context generation stored at upload tells whether the GL names still mean anything:
 * while it is alive Bind only binds the vertex array, and after a context loss it builds
 * everything again from the CPU copy.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/device/GpuContext.h"

namespace engine {

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
           std::vector<SubMesh> subMeshes)
    : _name(std::move(name)),
      _vertices(std::move(vertices)),
      _indices(std::move(indices)),
      _subMeshes(std::move(subMeshes)) {
    if (_subMeshes.empty()) _subMeshes.push_back({0, std::uint32_t(_indices.size())});
    for (const Vertex& vertex : _vertices) _bounds.Add(vertex.Position);
    // Indices start at 0, so 65535 vertices need at most index 65534, which fits 16 bits and stays
    // clear of 0xFFFF, the primitive restart value; 65536 vertices switch to 32 bits.
    _shortIndices = _vertices.size() <= 0xFFFF;
}

Mesh::~Mesh() {
    Release();
}

void Mesh::Release() {
    // Names from a lost context are only forgotten, since the same numbers may belong to other
    // objects in the new one.
    if (_array && GpuContext::Alive(_generation)) {
        glDeleteVertexArrays(1, &_array);
        glDeleteBuffers(2, _buffers);
    }
    _array = 0;
    _buffers[0] = _buffers[1] = 0;
}

bool Mesh::Bind() {
    if (_array && GpuContext::Alive(_generation)) {
        glBindVertexArray(_array);
        return true;
    }
    if (GpuContext::Current() == 0) return false;
    _generation = GpuContext::Current();
    glGenVertexArrays(1, &_array);
    // Bound before the buffers because the vertex array records the element buffer binding and the
    // attribute pointers set below.
    glBindVertexArray(_array);
    glGenBuffers(2, _buffers);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(Vertex)), _vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    if (_shortIndices) {
        std::vector<std::uint16_t> shorts(_indices.begin(), _indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(shorts.size() * 2), shorts.data(), GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_indices.size() * 4), _indices.data(), GL_STATIC_DRAW);
    }
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, Normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, Uv)));
    glEnableVertexAttribArray(3);
    // GL_TRUE maps the colour bytes 0 to 255 onto 0.0 to 1.0 in the shader.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, Color)));
    // Locations 4 to 7 (the instance matrix) are pointed at the frame's instance buffer by each draw.
    for (GLuint location = 4; location < 8; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    return true;
}

}  // namespace engine
