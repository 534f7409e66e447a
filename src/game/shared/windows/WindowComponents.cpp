/*
 * Enters the chest panel and the concrete window classes in the engine's component registry, each
 * under its class name. `BaseWindow` is left out, as its protected constructor keeps it from being
 * made on its own.
 */
#include "game/shared/windows/WindowComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/shared/windows/LootBoxOfferWindow.h"
#include "game/shared/windows/LootBoxPanel.h"
#include "game/shared/windows/RaceFailedWindow.h"
#include "game/shared/windows/RaceSuccessWindow.h"
#include "game/shared/windows/RatingNeededWindow.h"
#include "game/shared/windows/RatingSuggestWindow.h"
#include "game/shared/windows/RewardedOfferWindow.h"
#include "game/shared/windows/common/NoAvailableRewardedWindow.h"
#include "game/shared/windows/common/NotEnoughMoneyWindow.h"
// The handle fields' types must be complete where the fields are registered.
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace game::shared {

// The strings are what content refers to, so renaming one means changing the templates that use
// it. A new window needs a line here, and the full header of any new type among its handle fields.
// `WindowFactory` looks the component up by its C++ type instead.
void RegisterWindowComponents(engine::ComponentRegistry& registry) {
    registry.Register<LootBoxPanel>("LootBoxPanel");
    registry.Register<LootBoxOfferWindow>("LootBoxOfferWindow");
    registry.Register<RaceFailedWindow>("RaceFailedWindow");
    registry.Register<RaceSuccessWindow>("RaceSuccessWindow");
    registry.Register<RatingNeededWindow>("RatingNeededWindow");
    registry.Register<RatingSuggestWindow>("RatingSuggestWindow");
    registry.Register<RewardedOfferWindow>("RewardedOfferWindow");
    registry.Register<NoAvailableRewardedWindow>("NoAvailableRewardedWindow");
    registry.Register<NotEnoughMoneyWindow>("NotEnoughMoneyWindow");
}

}  // namespace game::shared
