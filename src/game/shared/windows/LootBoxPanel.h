// One chest of the chest offer window: its picture, its title and description, and the two ways to choose it.
#pragma once

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

#include "common/data/configs/LootBoxRarity.h"
#include "engine/async/Stream.h"
#include "engine/async/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Label;
class Sprite;
class UiImage;
}  // namespace engine

namespace game::shared {

/// `ChestChosen` fires for a click on the chest itself or on its choose button, for as long as the panel lives.
class LootBoxPanel final : public engine::Component {
public:
    /// Shows `icon` (kept when null), "{Rarity} Chest" and the description.
    void Setup(std::shared_ptr<engine::Sprite> icon, common::LootBoxRarity rarity, std::string description);
    engine::Stream<engine::Unit> ChestChosen() const { return _chosen.AsStream(); }

private:
    void Awake() override;

    engine::Handle<engine::UiImage> _icon;
    engine::Handle<engine::Label> _title;
    engine::Handle<engine::Label> _description;
    engine::Handle<engine::Button> _chestButton;
    engine::Handle<engine::Button> _chooseButton;
    engine::Subject<> _chosen;

    BOOST_DESCRIBE_CLASS(LootBoxPanel, (engine::Component), (), (),
                         (_icon, _title, _description, _chestButton, _chooseButton))
};

}  // namespace game::shared
