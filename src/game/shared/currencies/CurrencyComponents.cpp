#include "game/shared/currencies/CurrencyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/shared/currencies/PriceTextSetter.h"
#include "game/shared/currencies/ResourceBilling.h"
#include "game/shared/currencies/ResourceView.h"
// The handle fields' types must be complete where the fields are registered.
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace game::shared {

void RegisterCurrencyComponents(engine::ComponentRegistry& registry) {
    registry.Register<ResourceView>("ResourceView");
    registry.Register<ResourceBilling>("ResourceBilling");
    registry.Register<PriceTextSetter>("PriceTextSetter");
}

}  // namespace game::shared
