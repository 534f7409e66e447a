#include "game/shared/SharedComponents.h"

#include "game/shared/currencies/CurrencyComponents.h"

namespace game::shared {

void RegisterSharedComponents(engine::ComponentRegistry& registry) {
    RegisterCurrencyComponents(registry);
}

}  // namespace game::shared
