/*
 * Stops, releases and then clears the caller's handle, in that order, so the variable no longer
 * refers to the released instance.
 */
#include "common/platform/sound/SoundInstanceExtensions.h"

#include "engine/audio/SoundInstance.h"

namespace common {

void SoundInstanceExtensions::Dispose(engine::SoundInstance& instance) {
    instance.Stop(engine::StopMode::Immediate);
    instance.Release();
    instance = engine::SoundInstance();
}

}  // namespace common
