// One of the idle HUD's three stat upgrades (power, stamina, income): its level, what the stat gives now and the
// price of the next level.
#pragma once

#include <boost/describe.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <glm/vec4.hpp>

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace game::idle {

/// Interactable unless maxed or blocked. Short of money it stays interactable (a tap opens the not-enough-money
/// window), with a grey caption, a cover behind the price and a grey tint.
class IdleUpgradeButton final : public engine::Component {
public:
    static inline const glm::vec4 LabelColorBlocked{0.333f, 0.333f, 0.333f, 1.0f};
    static inline const glm::vec4 ImageColorNotEnoughCurrency{0.7f, 0.7f, 0.7f, 1.0f};

    engine::Handle<engine::Button> Button;

    /// `level` is the level the next purchase buys: a maxed button shows one less, its cap, and "MAX".
    void Refresh(int level, const boost::multiprecision::cpp_int& price, const std::string& info, bool isMaxLevel,
                 bool isEnoughCurrency);
    void UpdateEnoughCurrency(bool isEnoughCurrency);
    /// Shows the block cover while blocked; a blocked button short of money keeps its last tint.
    void Block(bool block);
    void UpdateButtonInteraction();

    bool IsBlocked() const { return _isBlocked; }

private:
    void Awake() override;

    engine::Handle<engine::Label> _labelText;
    engine::Handle<engine::Label> _levelText;
    engine::Handle<engine::Label> _infoText;
    engine::Handle<engine::Label> _priceText;
    engine::Handle<engine::Node> _notEnoughCurrencyPriceBackView;
    engine::Handle<engine::Node> _blockView;
    bool _isBlocked = false;
    bool _isMaxLevel = false;
    bool _isEnoughCurrency = false;
    glm::vec4 _labelColorDefault{1.0f};
    glm::vec4 _imageColor{1.0f};  // The face's authored colour, which the tints multiply.

    BOOST_DESCRIBE_CLASS(IdleUpgradeButton, (engine::Component), (Button), (),
                         (_labelText, _levelText, _infoText, _priceText, _notEnoughCurrencyPriceBackView, _blockView))
};

}  // namespace game::idle
