/*
 * Ties each platform component class to the string that content uses for it. The registry is
 * filled by one function, which keeps no state of its own. A component added to the platform
 * services needs both its header included here and a `Register` call.
 */
#include "common/platform/PlatformComponents.h"

#include "common/platform/ads/RewardedAdCardView.h"
#include "common/platform/attribution/AttributionService.h"
#include "common/platform/purchasing/ShopButton.h"
#include "common/platform/purchasing/ShopView.h"
#include "common/platform/rating/RatingDialogView.h"
#include "common/platform/remote/UpdateOfferWindow.h"
#include "common/platform/settings/SettingsSlider.h"
#include "common/platform/settings/SettingsToggleButtons.h"
#include "common/platform/settings/SettingsView.h"
#include "engine/scene/ComponentRegistry.h"
// The handle fields' types must be complete where the fields are registered.
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace common {

void RegisterPlatformComponents(engine::ComponentRegistry& registry) {
    // Each string matches its class name today, but the two are independent: if a class is
    // renamed, its string has to stay, or content written with the old name no longer finds it.
    registry.Register<SettingsView>("SettingsView");
    registry.Register<SettingsToggleButtons>("SettingsToggleButtons");
    registry.Register<SettingsSlider>("SettingsSlider");
    registry.Register<UpdateOfferWindow>("UpdateOfferWindow");
    registry.Register<RewardedAdCardView>("RewardedAdCardView");
    registry.Register<RatingDialogView>("RatingDialogView");
    registry.Register<ShopButton>("ShopButton");
    registry.Register<ShopView>("ShopView");
    registry.Register<AttributionService>("AttributionService");
}

}  // namespace common
