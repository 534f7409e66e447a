// One item of the idle tuning panel: a tuning category with its icon, name, stat bonus, price and unlock rule, in one
// of four looks (locked, bought, affordable, too dear). The idle HUD decides the look and handles the click.
#pragma once

#include <boost/describe.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <glm/vec4.hpp>

#include <set>
#include <string>

#include "common/data/configs/DetailCategory.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace common {
class TuningConfig;
}

namespace engine {
class Button;
class Label;
class Node;
class UiImage;
}  // namespace engine

namespace game::shared {

/// A bought or locked item keeps the price colour and tint it last had for sale, hidden behind its state's view.
class IdleTuningButton final : public engine::Component {
public:
    static inline const glm::vec4 ImageColorNotEnoughCurrency{0.7f, 0.7f, 0.7f, 1.0f};
    static inline const glm::vec4 PriceColorEnough{0.0f, 1.0f, 0.0f, 1.0f};
    static inline const glm::vec4 PriceColorShort{1.0f, 0.0f, 0.0f, 1.0f};

    engine::Handle<engine::Button> Button;
    common::DetailCategory Category = common::DetailCategory::None;
    /// Every one must be bought before this one can be.
    std::set<common::DetailCategory> UnlockConditions;
    boost::multiprecision::cpp_int Price;  ///< Dollars.

    bool IsSelectable() const { return !_isLocked; }
    bool ShowPrice() const { return !_isPurchased && !_isLocked; }
    bool IsLocked() const { return _isLocked; }
    bool IsPurchased() const { return _isPurchased; }

    /// Takes the tuning's category, unlock rule and price, and writes its texts and icon; once, as it is made.
    void Setup(const common::TuningConfig& data);
    /// "+{0:0.#}PH Power", "+{0:0.#}s Stamina", "+{0:0.#}$ Income", "+{0:0.#} Handling"; empty without a buff and
    /// "UNKNOWN" for an unknown stat.
    static std::string GetStatView(const common::TuningConfig& data);

    /// Locked: not interactable, the unlock text and locked view shown, no price.
    void SetLocked(bool locked);
    void SetPurchased(bool purchased);
    /// Green price and a white button, or a red price, the not-enough cover and a grey tint; nothing on a bought or
    /// locked item.
    void SetPurchasable(bool isPurchasable);

private:
    void Awake() override;
    void ShowPriceView();
    /// The button's face in its authored colour times `tint`.
    void TintImage(const glm::vec4& tint);

    engine::Handle<engine::UiImage> _icon;
    engine::Handle<engine::Label> _price;
    engine::Handle<engine::Label> _stat;
    engine::Handle<engine::Label> _name;
    engine::Handle<engine::Label> _unlockCondition;
    engine::Handle<engine::Node> _purchasedView;
    engine::Handle<engine::Node> _notEnoughCurrencyView;
    engine::Handle<engine::Node> _lockedView;
    engine::Handle<engine::Node> _priceView;
    bool _isLocked = false;
    bool _isPurchased = false;
    glm::vec4 _imageColor{1.0f};  // The face's authored colour, which the tints multiply.

    BOOST_DESCRIBE_CLASS(IdleTuningButton, (engine::Component), (Button), (),
                         (_icon, _price, _stat, _name, _unlockCondition, _purchasedView, _notEnoughCurrencyView,
                          _lockedView, _priceView))
};

}  // namespace game::shared
