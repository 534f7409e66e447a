/*
 * Looks up the world's event system on waking and keeps the pointer.
 */
#include "root/UiInputModule.h"

#include "engine/ui/EventSystem.h"

namespace root {

void UiInputModule::Awake() {
    _events = &engine::EventSystem::Of(GetWorld());
}

}  // namespace root
