// The objects that the composition root made from its templates, kept for as long as the application container.
#pragma once

#include <vector>

#include "engine/inject/LifecycleHooks.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace root {

/// Bound first, so that it is disposed after every other service: the objects then go with the container that
/// bound their components, and a container built anew (a reboot from the developer tools) makes each one once more
/// rather than a second copy.
class PersistentObjects final : public engine::IDisposable {
public:
    void Keep(engine::Node& object) { _objects.emplace_back(&object); }
    /// Destroys the objects that are still there. Once.
    void Dispose() override {
        for (engine::Handle<engine::Node>& object : _objects)
            if (object) object->Destroy();
        _objects.clear();
    }

private:
    std::vector<engine::Handle<engine::Node>> _objects;
};

}  // namespace root
