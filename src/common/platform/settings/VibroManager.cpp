/*
 * Vibrates the device through the current world's platform, testing the switch before it looks for
 * a world.
 */
#include "common/platform/settings/VibroManager.h"

#include "engine/device/Platform.h"
#include "engine/scene/World.h"

namespace common {

void VibroManager::Vibrate() {
    if (!IsVibrationEnabled) return;
    if (engine::World* world = engine::World::TryCurrent()) engine::Platform::Of(*world).Vibrate();
}

}  // namespace common
