/*
 * Builds the vertices and indices of simple shapes on the CPU and hands them over as a finished
 * mesh. Each shape function fills a local Builder: flat rectangles go through Face, while curved
 * or gridded shapes add their own vertices and then join them by index. Both ways end in Triangle,
 * which settles the winding from an outward direction, so the shape code may list corners in
 * either order. Vertices must be added before the triangles that use them, because Triangle reads
 * their positions. Make comes last and empties the Builder.
 */
#include "engine/render/Primitives.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Collects one mesh. Vertices are shared only where a caller reuses an index, so hard edges and
// texture seams need vertices of their own.
struct Builder {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    // The returned index is what Triangle takes. The colour is opaque white, so a shader that
    // multiplies by vertex colour leaves the base colour unchanged.
    std::uint32_t Add(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
        Vertices.push_back({position, normal, uv, glm::u8vec4(255)});
        return std::uint32_t(Vertices.size() - 1);
    }
    /// Orders the triangle so that it is counter-clockwise seen from the side `outward` points to. In left-handed
    /// space that is the order whose plain cross product points away from the viewer.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const glm::vec3& outward) {
        const glm::vec3 pa = Vertices[a].Position, pb = Vertices[b].Position, pc = Vertices[c].Position;
        // For corners (0,0,0), (1,0,0), (0,1,0) the cross product is (0,0,1). With outward
        // (0,0,-1) the dot product is -1 and the order stays; with outward (0,0,1) it is 1 and b
        // and c change places. A triangle without area gives 0 and keeps its order.
        if (glm::dot(glm::cross(pb - pa, pc - pa), outward) > 0) std::swap(b, c);
        Indices.insert(Indices.end(), {a, b, c});
    }
    /// A rectangle facing `normal`, `up` along its height; uv (0,0) at the top left as seen from outside.
    void Face(const glm::vec3& center, const glm::vec3& normal, const glm::vec3& up, float halfWidth,
              float halfHeight) {
        // This cross product points to the viewer's right in left-handed space: for normal
        // (0,0,-1) and up (0,1,0) it is (1,0,0), which is right for a camera looking along +z.
        // Normal and up must be perpendicular unit vectors, or the rectangle changes size.
        const glm::vec3 right = glm::cross(normal, up) * halfWidth, v = up * halfHeight;
        const std::uint32_t a = Add(center - right - v, normal, {0, 1});
        const std::uint32_t b = Add(center + right - v, normal, {1, 1});
        const std::uint32_t c = Add(center + right + v, normal, {1, 0});
        const std::uint32_t d = Add(center - right + v, normal, {0, 0});
        Triangle(a, b, c, normal);
        Triangle(a, c, d, normal);
    }
    // Moves both arrays out, so a Builder makes one mesh.
    std::shared_ptr<Mesh> Make(std::string name) {
        return std::make_shared<Mesh>(std::move(name), std::move(Vertices), std::move(Indices));
    }
};

}  // namespace

// Six separate faces give 24 vertices and 12 triangles; corners are not shared because each face
// needs its own normal. The half sizes passed follow the face's own axes: on the x faces the width
// runs along z, on the top and bottom the height runs along z.
std::shared_ptr<Mesh> Primitives::Box(const glm::vec3& size) {
    Builder builder;
    const glm::vec3 half = size * 0.5f;
    builder.Face({half.x, 0, 0}, {1, 0, 0}, {0, 1, 0}, half.z, half.y);
    builder.Face({-half.x, 0, 0}, {-1, 0, 0}, {0, 1, 0}, half.z, half.y);
    builder.Face({0, half.y, 0}, {0, 1, 0}, {0, 0, 1}, half.x, half.z);
    builder.Face({0, -half.y, 0}, {0, -1, 0}, {0, 0, -1}, half.x, half.z);
    builder.Face({0, 0, half.z}, {0, 0, 1}, {0, 1, 0}, half.x, half.y);
    builder.Face({0, 0, -half.z}, {0, 0, -1}, {0, 1, 0}, half.x, half.y);
    return builder.Make("Box");
}

std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments) {
    Builder builder;
    segments = std::max(segments, 3);
    // At least two rings, so that the first and the last are different and each touches one pole.
    // With 3 segments, 3 / 2 is 1 and is raised to 2.
    const int rings = std::max(segments / 2, 2);
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = glm::pi<float>() * float(ring) / float(rings);
        // Runs to segments inclusive: the last column repeats the positions of the first but has u
        // = 1. Without it the last strip would run from u = 23/24 back to 0 and squeeze the whole
        // texture into itself.
        for (int segment = 0; segment <= segments; ++segment) {
            const float azimuth = glm::two_pi<float>() * float(segment) / float(segments);
            const glm::vec3 normal(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                                   std::sin(polar) * std::sin(azimuth));
            builder.Add(normal * radius, normal, {float(segment) / float(segments), float(ring) / float(rings)});
        }
    }
    // A row holds segments + 1 vertices because of the repeated column: with 24 segments, ring 2,
    // segment 3 is vertex 53.
    const auto at = [&](int ring, int segment) { return std::uint32_t(ring * (segments + 1) + segment); };
    for (int ring = 0; ring < rings; ++ring)
        for (int segment = 0; segment < segments; ++segment) {
            const std::uint32_t a = at(ring, segment), b = at(ring + 1, segment), c = at(ring + 1, segment + 1),
                                d = at(ring, segment + 1);
            // The sum of two opposite corner normals points out of the patch; its length does not
            // matter, since Triangle uses only the sign.
            const glm::vec3 outward = builder.Vertices[a].Normal + builder.Vertices[c].Normal;
            // The first and last rings meet at a pole: one triangle each.
            if (ring == 0)
                builder.Triangle(a, b, c, outward);
            else if (ring == rings - 1)
                builder.Triangle(a, b, d, outward);
            else {
                builder.Triangle(a, b, d, outward);
                builder.Triangle(b, c, d, outward);
            }
        }
    return builder.Make("Sphere");
}

std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
    Builder builder;
    segments = std::max(segments, 3);
    const float half = height * 0.5f;
    // Adds a bottom and a top vertex per step, so even indices are at the bottom and odd ones at
    // the top. The seam column is repeated for u = 1, as in Sphere.
    for (int segment = 0; segment <= segments; ++segment) {
        const float azimuth = glm::two_pi<float>() * float(segment) / float(segments);
        const glm::vec3 normal(std::cos(azimuth), 0, std::sin(azimuth));
        const float u = float(segment) / float(segments);
        builder.Add(normal * radius + glm::vec3(0, -half, 0), normal, {u, 1});
        builder.Add(normal * radius + glm::vec3(0, half, 0), normal, {u, 0});
    }
    for (int segment = 0; segment < segments; ++segment) {
        // Segment 2 takes a = 4 (bottom), b = 5 (top), c = 7 (next top) and d = 6 (next bottom).
        const std::uint32_t a = std::uint32_t(segment * 2), b = a + 1, c = a + 3, d = a + 2;
        const glm::vec3 outward = builder.Vertices[a].Normal + builder.Vertices[d].Normal;
        builder.Triangle(a, b, c, outward);
        builder.Triangle(a, c, d, outward);
    }
    // The caps get their own vertices, because the rim needs a normal along y here and a sideways
    // one on the wall.
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 normal(0, side, 0);
        const std::uint32_t center = builder.Add({0, side * half, 0}, normal, {0.5f, 0.5f});
        const std::uint32_t first = std::uint32_t(builder.Vertices.size());
        for (int segment = 0; segment < segments; ++segment) {
            const float azimuth = glm::two_pi<float>() * float(segment) / float(segments);
            const glm::vec2 rim(std::cos(azimuth), std::sin(azimuth));
            // The cap texture is laid flat across the disc: the rim point (1, 0) reads uv (1,
            // 0.5), and the centre reads (0.5, 0.5).
            builder.Add({rim.x * radius, side * half, rim.y * radius}, normal, rim * 0.5f + 0.5f);
        }
        // The fan closes by wrapping to the first rim vertex; the flat uv has no seam, so no
        // repeated vertex is needed. Both caps list corners alike, and Triangle turns the winding
        // for the one that faces the other way.
        for (int segment = 0; segment < segments; ++segment)
            builder.Triangle(center, first + std::uint32_t(segment), first + std::uint32_t((segment + 1) % segments),
                             normal);
    }
    return builder.Make("Cylinder");
}

std::shared_ptr<Mesh> Primitives::Plane(const glm::vec2& size, int cells, const glm::vec2& tiling) {
    Builder builder;
    cells = std::max(cells, 1);
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            const glm::vec2 t(float(x) / float(cells), float(z) / float(cells));
            builder.Add({(t.x - 0.5f) * size.x, 0, (t.y - 0.5f) * size.y}, {0, 1, 0}, t * tiling);
        }
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // Rows are cells + 1 vertices apart. With 2 cells, the square at x = 1, z = 1 has a =
            // 4, b = 5, c = 8 and d = 7.
            const std::uint32_t a = std::uint32_t(z * (cells + 1) + x), b = a + 1, c = b + std::uint32_t(cells) + 1,
                                d = a + std::uint32_t(cells) + 1;
            builder.Triangle(a, b, c, {0, 1, 0});
            builder.Triangle(a, c, d, {0, 1, 0});
        }
    return builder.Make("Plane");
}

std::shared_ptr<Mesh> Primitives::Quad(const glm::vec2& size) {
    Builder builder;
    builder.Face({0, 0, 0}, {0, 0, -1}, {0, 1, 0}, size.x * 0.5f, size.y * 0.5f);
    return builder.Make("Quad");
}

}  // namespace engine
