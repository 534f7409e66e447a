// The showcase's 3D part: a street in late-afternoon sun running into the fog, with cars, shapes and effects.
#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Camera;
class MeshRenderer;
class Scene;
class SkyLight;
}  // namespace engine

namespace showcase {

/// What the rest of the showcase (and its tests) reach into; all of it lives in the scene it was built in.
struct Street {
    engine::Camera* Camera = nullptr;
    engine::SkyLight* Sky = nullptr;
    engine::MeshRenderer* PlayerCar = nullptr;  ///< Its body.
    /// Where the road's centre line lies far beyond the end of the fog, for looking at the fog.
    glm::vec3 FarRoad{0.0f};
};

/// Builds the street in `scene`, writing the sun, sky and fog globals. The effects are seeded, so the same frame
/// count gives the same picture.
Street BuildStreet(engine::Scene& scene);

}  // namespace showcase
