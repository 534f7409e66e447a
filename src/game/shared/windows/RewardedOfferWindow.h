// The garage's free stat offer: a stat and its extra levels, taken by watching an advert or declined.
#pragma once

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Handle.h"
#include "game/shared/windows/BaseWindow.h"

namespace engine {
class Button;
class Label;
class Sprite;
class UiImage;
}  // namespace engine

namespace game::shared {

/// The window of kind GarageRewardOffer.
class RewardedOfferWindow final : public BaseWindow {
public:
    engine::Handle<engine::Button> GetButton;
    engine::Handle<engine::Button> CancelButton;

    void Initialize() override;
    /// Shows the stat's name, "+N" levels and its icon (kept when null); get runs `onGet`, cancel `onCancel`.
    void Setup(std::string statName, int levelUp, std::shared_ptr<engine::Sprite> icon, std::function<void()> onGet,
               std::function<void()> onCancel);
    /// Removes every listener of both buttons.
    void Cleanup() override;

private:
    engine::Handle<engine::UiImage> _icon;
    engine::Handle<engine::Label> _statName;
    engine::Handle<engine::Label> _statLevel;

    BOOST_DESCRIBE_CLASS(RewardedOfferWindow, (BaseWindow), (GetButton, CancelButton), (),
                         (_icon, _statName, _statLevel))
};

}  // namespace game::shared
