/*
 * Plays the shared menu click on pointer down, and on request through PlaySound.
 */
#include "common/platform/sound/ButtonClickSound.h"

#include "common/platform/sound/SoundFacade.h"

namespace common {

void ButtonClickSound::OnPointerDown(engine::PointerEvent&) {
    PlaySound();
}

void ButtonClickSound::PlaySound() {
    SoundFacade::PlayButtonClick();
}

}  // namespace common
