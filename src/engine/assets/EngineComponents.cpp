/*
 * Fills the given registry with the component types that content can name: first the particle,
 * camera rig and UI groups through their own functions, then the other types one at a time.
 * NodeTreeReader and ReferenceScope later find these types by name in the registry they are given.
 */
#include "engine/assets/EngineComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/cameras/CameraRigComponents.h"
#include "engine/render/particles/ParticleComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Spline.h"
#include "engine/ui/UiComponents.h"

namespace engine {

// One line per type or per area, under the names content uses, e.g. `registry.Register<MeshRenderer>("MeshRenderer");`
// with the type's header included above. Its fields are those its BOOST_DESCRIBE_CLASS lists.
void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterParticleComponents(registry);
    RegisterCameraRigComponents(registry);
    RegisterUiComponents(registry);
    // The string is what a component entry's "Type", and the part after ':' in a reference or a
    // "Remove" item, is looked up by. Changing one breaks the content that uses it, even if the
    // C++ class keeps its name.
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<Spline>("Spline");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<Rigidbody2D>("Rigidbody2D");
    registry.Register<BoxCollider2D>("BoxCollider2D");
    registry.Register<CircleCollider2D>("CircleCollider2D");
    registry.Register<Rigidbody>("Rigidbody");
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<CapsuleCollider>("CapsuleCollider");
    registry.Register<WheelCollider>("WheelCollider");
}

}  // namespace engine
