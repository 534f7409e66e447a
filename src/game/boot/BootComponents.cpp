#include "game/boot/BootComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/boot/BootInstaller.h"
#include "game/boot/BootLogoAnimator.h"
// The handle fields' types must be complete where the fields are registered.
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace game::boot {

void RegisterBootComponents(engine::ComponentRegistry& registry) {
    registry.Register<BootInstaller>("BootInstaller");
    registry.Register<BootLogoAnimator>("BootLogoAnimator");
}

}  // namespace game::boot
