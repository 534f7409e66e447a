#include "engine/assets/EngineComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

// One line per type, under the name content uses, e.g. `registry.Register<MeshRenderer>("MeshRenderer");` with
// the type's header included above. Its fields are those its BOOST_DESCRIBE_CLASS lists.
void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace engine
