/*
 * Fills a reward card from a record, pops it in by scaling its node, and puts it back into a
 * hidden, full-size state for reuse. Setup replaces the icon's sprite, so its fallback rests on
 * Awake having kept the template's own one first. AnimateAppear and ResetForPool share `_tween`,
 * and each ends the earlier tween before going on.
 */
#include "game/shared/lootboxes/LootCard.h"

#include "common/extensions/SpriteExtensions.h"
#include "common/extensions/TweenExtensions.h"
#include "engine/assets/Catalogue.h"
#include "engine/async/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

namespace game::shared {

void LootCard::Awake() {
    if (engine::UiImage* icon = _icon.Get()) _ownIcon = icon->Sprite;
}

void LootCard::Setup(const LootCardData& data) {
    if (engine::UiImage* icon = _icon.Get()) {
        std::shared_ptr<engine::Sprite> sprite =
            common::SpriteExtensions::FromImageRef(engine::Catalogue::Of(GetWorld()), data.Icon, IconUnits);
        // A reused card may still show its last reward, so a missing sprite has to put the
        // template's own back, not leave the image alone.
        icon->Sprite = sprite ? std::move(sprite) : _ownIcon;
    }
    if (engine::Label* label = _label.Get()) label->Text = data.Label;
    if (engine::Label* name = _name.Get()) name->Text = data.Name;
    if (engine::UiImage* background = _rarityBackground.Get()) background->Color = data.BackColor;
    if (engine::UiImage* stripe = _rarity.Get())
        stripe->Color = data.LootType == common::LootType::Detail ? data.LabelColor : NonDetailStripe;
}

void LootCard::AnimateAppear(float delay, std::function<void()> onAppear) {
    engine::Node& node = GetNode();
    node.SetLocalScale(glm::vec3(0.0f));
    common::TweenExtensions::KillIfValid(_tween, true);
    _tween = engine::Tween::Scale(node, 1.0f, AppearSeconds)
                 .SetEase(engine::Ease::OutBack)
                 .SetDelay(delay)
                 .OnStart([onAppear = std::move(onAppear)] {
                     if (onAppear) onAppear();
                 });
}

void LootCard::ResetForPool() {
    // Killed before the scale is set, since a pop-in still running would go on writing the scale
    // of a pooled card.
    common::TweenExtensions::KillIfValid(_tween);
    engine::Node& node = GetNode();
    node.SetActive(false);
    node.SetLocalScale(glm::vec3(1.0f));
}

}  // namespace game::shared
