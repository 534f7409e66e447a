/*
 * Fills a scene component registry with the common layer's components, pairing each C++ class with
 * the string that content uses to name it. The public function is the one way in: it hands the
 * platform layer's components to their own function, registers a few classes directly, then calls
 * a file-local helper for the tween and touch effects. Nothing is kept here between calls; all
 * results go into the registry passed in.
 */
#include "common/CommonComponents.h"

#include "common/extra/AngleDirectionProvider.h"
#include "common/extra/fun/AppearAnimator.h"
#include "common/extra/fun/AppearEffectObject.h"
#include "common/extra/fun/BumpButton.h"
#include "common/extra/fun/CompositeTweenObject.h"
#include "common/extra/fun/DropEffectObject.h"
#include "common/extra/fun/FloatingTransform.h"
#include "common/extra/fun/FunTouchItem.h"
#include "common/extra/fun/JellyEffectObject.h"
#include "common/extra/fun/JumpEffectObject.h"
#include "common/extra/fun/PulsingEffectObject.h"
#include "common/extra/fun/PunchPositionEffect.h"
#include "common/extra/fun/PunchRotationEffect.h"
#include "common/extra/fun/RingingEffectObject.h"
#include "common/extra/fun/ShineImage.h"
#include "common/extra/fun/ShineTweenAnimator.h"
#include "common/extra/fun/TapTweenEffect.h"
#include "common/extra/fun/TweenButtonScale.h"
#include "common/framework/scenes/LoadingCurtain.h"
#include "common/platform/PlatformComponents.h"
#include "common/platform/sound/ButtonClickSound.h"
#include "common/platform/sound/SoundBankLoader.h"
#include "engine/scene/ComponentRegistry.h"
// The handle fields' types must be complete where the fields are registered.
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Button.h"

namespace common {
namespace {

/// The small animations that templates put on buttons, icons and panels.
void RegisterFunComponents(engine::ComponentRegistry& registry) {
    // The string is independent of the class name, though the two match throughout. Content refers
    // to the string, so renaming a class must leave its string as it is, or the content that names
    // it has to change too.
    registry.Register<RingingEffectObject>("RingingEffectObject");
    registry.Register<PunchRotationEffect>("PunchRotationEffect");
    registry.Register<PunchPositionEffect>("PunchPositionEffect");
    registry.Register<PulsingEffectObject>("PulsingEffectObject");
    registry.Register<JumpEffectObject>("JumpEffectObject");
    registry.Register<JellyEffectObject>("JellyEffectObject");
    registry.Register<DropEffectObject>("DropEffectObject");
    registry.Register<AppearEffectObject>("AppearEffectObject");
    registry.Register<CompositeTweenObject>("CompositeTweenObject");
    registry.Register<TapTweenEffect>("TapTweenEffect");
    registry.Register<FloatingTransform>("FloatingTransform");
    registry.Register<AppearAnimator>("AppearAnimator");
    registry.Register<FunTouchItem>("FunTouchItem");
    registry.Register<ShineImage>("ShineImage");
    registry.Register<ShineTweenAnimator>("ShineTweenAnimator");
    registry.Register<TweenButtonScale>("TweenButtonScale");
    registry.Register<BumpButton>("BumpButton");
}

}  // namespace

// Includes the platform layer's registrations, so a caller that uses this function does not also
// call RegisterPlatformComponents on the same registry.
void RegisterCommonComponents(engine::ComponentRegistry& registry) {
    RegisterPlatformComponents(registry);
    registry.Register<ButtonClickSound>("ButtonClickSound");
    registry.Register<SoundBankLoader>("SoundBankLoader");
    registry.Register<AngleDirectionProvider>("AngleDirectionProvider");
    registry.Register<LoadingCurtain>("LoadingCurtain");
    // The helper has internal linkage, so this call is the only route by which the effect
    // components reach the registry.
    RegisterFunComponents(registry);
}

}  // namespace common
