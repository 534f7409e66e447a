// Registers the currency scene components under the names content uses.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::shared {

/// ResourceView, ResourceBilling and PriceTextSetter.
void RegisterCurrencyComponents(engine::ComponentRegistry& registry);

}  // namespace game::shared
