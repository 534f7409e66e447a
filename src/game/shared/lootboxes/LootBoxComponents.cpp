/*
 * Ties four chest display component types to the string names under which the component registry
 * knows them, in one call that takes the registry from its caller.
 */
#include "game/shared/lootboxes/LootBoxComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/shared/lootboxes/LootBoxAnimator.h"
#include "game/shared/lootboxes/LootBoxPresenter.h"
#include "game/shared/lootboxes/LootBoxView.h"
#include "game/shared/lootboxes/LootCard.h"
// The handle fields' types must be complete where the fields are registered.
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace game::shared {

// The strings are what content refers to, so changing one means changing the content that uses it;
// the C++ class can be renamed freely.
void RegisterLootBoxComponents(engine::ComponentRegistry& registry) {
    registry.Register<LootCard>("LootCard");
    registry.Register<LootBoxView>("LootBoxView");
    registry.Register<LootBoxAnimator>("LootBoxAnimator");
    registry.Register<LootBoxPresenter>("LootBoxPresenter");
}

}  // namespace game::shared
