// One reward card of an opened chest: what was won, its label and name, coloured by its kind and rarity.
#pragma once

#include <boost/describe/class.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <memory>

#include "engine/async/TweenHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/shared/lootboxes/ILootCard.h"

namespace engine {
class Label;
class Sprite;
class UiImage;
}  // namespace engine

namespace game::shared {

/// On the root of the "Loot Card" template. The card lives in the loot box service's pool between openings;
/// its pop-in tween belongs to its node.
class LootCard final : public engine::Component, public ILootCard {
public:
    /// The stripe of every card that is not a detail's.
    static constexpr glm::vec4 NonDetailStripe{5.0f / 255.0f, 106.0f / 255.0f, 183.0f / 255.0f, 1.0f};
    static constexpr float AppearSeconds = 0.3f;
    /// How large an SVG icon is drawn, in canvas units: twice its place on the card, for a sharp picture.
    static constexpr float IconUnits = 148;

    /// Shows the record's icon (the template's own when it has none), label and name, the back colour, and the
    /// stripe: the label colour on a detail card (transparent on a road-track card, which has none), else blue.
    void Setup(const LootCardData& data) override;
    /// From nothing to full size after `delay` seconds, overshooting a little; `onAppear` runs as it starts to grow.
    void AnimateAppear(float delay, std::function<void()> onAppear);
    void ResetForPool() override;

    engine::UiImage* Icon() const { return _icon.Get(); }
    engine::UiImage* Rarity() const { return _rarity.Get(); }
    engine::UiImage* RarityBackground() const { return _rarityBackground.Get(); }
    engine::Label* LabelText() const { return _label.Get(); }
    engine::Label* NameText() const { return _name.Get(); }

private:
    void Awake() override;

    engine::Handle<engine::UiImage> _icon;
    engine::Handle<engine::UiImage> _rarity;  // The stripe.
    engine::Handle<engine::UiImage> _rarityBackground;
    engine::Handle<engine::Label> _label;
    engine::Handle<engine::Label> _name;
    engine::TweenHandle _tween;
    std::shared_ptr<engine::Sprite> _ownIcon;  // The template's, for rewards without an icon.

    BOOST_DESCRIBE_CLASS(LootCard, (engine::Component), (), (), (_icon, _rarity, _rarityBackground, _label, _name))
};

}  // namespace game::shared
