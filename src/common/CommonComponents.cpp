#include "common/CommonComponents.h"

#include "common/extra/AngleDirectionProvider.h"
#include "common/framework/scenes/LoadingCurtain.h"
#include "common/platform/PlatformComponents.h"
#include "common/platform/sound/ButtonClickSound.h"
#include "common/platform/sound/SoundBankLoader.h"
#include "engine/scene/ComponentRegistry.h"

namespace common {

void RegisterCommonComponents(engine::ComponentRegistry& registry) {
    RegisterPlatformComponents(registry);
    registry.Register<ButtonClickSound>("ButtonClickSound");
    registry.Register<SoundBankLoader>("SoundBankLoader");
    registry.Register<AngleDirectionProvider>("AngleDirectionProvider");
    registry.Register<LoadingCurtain>("LoadingCurtain");
}

}  // namespace common
