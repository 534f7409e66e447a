// Registers the platform services' scene components under the names content uses.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace common {

/// The settings panel and its controls, the update window, the ad card, the rating dialog, the shop and the
/// attribution service.
void RegisterPlatformComponents(engine::ComponentRegistry& registry);

}  // namespace common
