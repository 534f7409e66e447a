/*
 * Hands one component registry to the registration function of each shared area in turn, so a new
 * component is added in its own area and only a new area needs a line here.
 */
#include "game/shared/SharedComponents.h"

#include "game/shared/cars/CarComponents.h"
#include "game/shared/currencies/CurrencyComponents.h"
#include "game/shared/hud/HudComponents.h"
#include "game/shared/lootboxes/LootBoxComponents.h"
#include "game/shared/road/RoadComponents.h"
#include "game/shared/windows/WindowComponents.h"

namespace game::shared {

void RegisterSharedComponents(engine::ComponentRegistry& registry) {
    RegisterCurrencyComponents(registry);
    RegisterWindowComponents(registry);
    RegisterHudComponents(registry);
    RegisterRoadComponents(registry);
    RegisterLootBoxComponents(registry);
    RegisterCarComponents(registry);
}

}  // namespace game::shared
