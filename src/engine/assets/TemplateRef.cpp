/*
 * Passes a stored address to the template library, found through the world of the target node or
 * scene, and reads that address from JSON.
 */
#include "engine/assets/TemplateRef.h"

#include "engine/assets/ReferenceScope.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

const Prototype& TemplateRef::Load(TemplateLibrary& library) const {
    return library.Load(Address);
}

Node& TemplateRef::Instantiate(Node& parent) const {
    return TemplateLibrary::Of(parent.GetWorld()).Instantiate(Address, parent);
}

Node& TemplateRef::Instantiate(Scene& scene) const {
    return TemplateLibrary::Of(scene.GetWorld()).Instantiate(Address, scene);
}

void JsonCodec<TemplateRef>::Read(const JsonReader& reader, TemplateRef& value) {
    // Null and "" both end as an empty address, which skips the catalogue check.
    if (reader.IsNull()) {
        value.Address.clear();
        return;
    }
    value.Address = reader.String();
    if (!value.Address.empty()) ReferenceScope::CheckAddress(reader, value.Address, "Template");
}

}  // namespace engine
