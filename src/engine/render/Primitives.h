// Simple meshes made in code: boxes, spheres, cylinders, ground planes and quads, for tools, tests and effects.
#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

/// All centred on the origin unless said otherwise, with outward normals and one submesh.
class Primitives final {
public:
    static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1));
    /// `segments` around and half as many rings: 2 × segments × (rings − 1) triangles, 440 for 22 segments.
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24);
    /// Along y, from -height/2 to +height/2, capped.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, int segments = 24);
    /// Flat on y = 0 facing up, `size` along x and z, split into `cells` squares each way; uv runs 0..`tiling`.
    static std::shared_ptr<Mesh> Plane(const glm::vec2& size, int cells = 1, const glm::vec2& tiling = glm::vec2(1));
    /// In the xy plane facing -z, towards a camera that looks along +z; uv (0,0) at the top left.
    static std::shared_ptr<Mesh> Quad(const glm::vec2& size = glm::vec2(1));
};

}  // namespace engine
