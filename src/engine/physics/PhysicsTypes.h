// The small records and constants that physics queries and forces share.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;

/// Layers are 0..31; a mask has one bit per layer.
inline constexpr int LayerCount = 32;
inline constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
/// The mask of one layer; the layer is taken modulo 32.
constexpr std::uint32_t LayerBit(int layer) {
    return 1u << (static_cast<unsigned>(layer) & 31u);
}

/// How a force given to a Rigidbody is applied.
enum class ForceMode {
    Force,           ///< Mass × distance / s², spread over the next step.
    Impulse,         ///< Mass × distance / s, applied at once.
    VelocityChange,  ///< Distance / s, applied at once whatever the mass.
};

/// Whether a query sees trigger colliders.
enum class QueryTriggers { Ignore, Collide };

/// What a ray or a sphere cast struck. The pointers stay valid until the end of the frame.
struct RaycastHit {
    Collider* HitCollider = nullptr;
    Rigidbody* Body = nullptr;  ///< The body the collider moves with, or null.
    glm::vec3 Point{0};         ///< World; for a sphere cast, the point where the sphere touched.
    glm::vec3 Normal{0};        ///< World, unit length, facing the query.
    float Distance = 0;         ///< Along the query direction from its origin, world units.
};

}  // namespace engine
