/*
 * Fills one tuning item from its config and switches its look as the owner reports its state.
 * Awake stores the face's colour, Setup writes the texts and icon, and the three setters then
 * change the look. Locked and bought are remembered as flags, and both take precedence over
 * affordability, which is not stored. Child views are optional, so each is checked before use.
 */
#include "game/shared/hud/IdleTuningButton.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/data/configs/TuningConfig.h"
#include "common/extensions/SpriteExtensions.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/EnumNames.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/shared/details/DetailExtensions.h"
#include "game/shared/formatting/PriceValidator.h"

namespace game::shared {
namespace {

/// Icons are drawn at the size their image is authored at, so that they stay sharp.
constexpr float DefaultIconUnits = 96;

void Show(const engine::Handle<engine::Node>& view, bool show) {
    if (view) view->SetActive(show);
}

}  // namespace

// Must run before the first tint: the face would otherwise be stored already tinted, and later
// tints would multiply on top of that.
void IdleTuningButton::Awake() {
    if (Button)
        if (engine::Graphic* face = Button->TargetGraphic.Get()) _imageColor = face->Color;
}

void IdleTuningButton::Setup(const common::TuningConfig& data) {
    Category = data.Category;
    // The set drops duplicate categories from the config's list.
    UnlockConditions = std::set<common::DetailCategory>(data.ConditionToUnlock.begin(), data.ConditionToUnlock.end());
    Price = data.Price();
    if (_unlockCondition) _unlockCondition->Text = data.ConditionDescription;
    if (_name) _name->Text = DetailExtensions::AsName(Category);
    if (_price) _price->Text = "$ " + PriceValidator::AsInGamePrice(Price);
    if (_stat) _stat->Text = GetStatView(data);
    if (_icon && !data.Icon.Empty()) {
        const auto* rect = _icon->GetComponent<engine::RectTransform>();
        // The longer side sets the requested size, so an 80 by 120 icon asks for 120. A size of
        // zero or less falls back to the default below.
        const float units = rect ? std::max(rect->SizeDelta.x, rect->SizeDelta.y) : DefaultIconUnits;
        // When no sprite comes back, the icon keeps the one it already has.
        if (auto sprite = common::SpriteExtensions::FromImageRef(engine::Catalogue::Of(GetWorld()), data.Icon,
                                                                 units > 0 ? units : DefaultIconUnits))
            _icon->Sprite = std::move(sprite);
    }
}

// The stat's name comes from its enum name, so renaming an enumerator changes the text on the
// button. A value of 12.5 for Power gives "+12.5PH Power".
std::string IdleTuningButton::GetStatView(const common::TuningConfig& data) {
    const std::string value = engine::NumberText::Format(data.ImmediateBuffValue, "0.#");
    const std::string_view stat = engine::EnumName(data.BuffStatType);
    switch (data.BuffStatType) {
        case common::StatType::None:
            return {};
        case common::StatType::Unknown:
            return "UNKNOWN";
        case common::StatType::Power:
            return fmt::format("+{}PH {}", value, stat);
        case common::StatType::Stamina:
            return fmt::format("+{}s {}", value, stat);
        case common::StatType::Income:
            return fmt::format("+{}$ {}", value, stat);
        default:
            return fmt::format("+{} {}", value, stat);
    }
}

void IdleTuningButton::SetLocked(bool locked) {
    _isLocked = locked;
    if (Button) Button->Interactable = !locked;
    if (_unlockCondition) _unlockCondition->GetNode().SetActive(locked);
    Show(_lockedView, locked);
    ShowPriceView();
}

// A bought item stays clickable unless it is locked.
void IdleTuningButton::SetPurchased(bool purchased) {
    _isPurchased = purchased;
    if (Button) Button->Interactable = !_isLocked;
    // Hidden here because SetPurchasable returns early for a bought item and could no longer
    // remove the cover.
    if (purchased) Show(_notEnoughCurrencyView, false);
    Show(_purchasedView, purchased);
    ShowPriceView();
}

// Affordability is not kept, so after an item is unlocked this must be called again to bring its
// colours up to date.
void IdleTuningButton::SetPurchasable(bool isPurchasable) {
    if (_isPurchased || _isLocked) return;
    if (_price) _price->Color = isPurchasable ? PriceColorEnough : PriceColorShort;
    // An item that is too dear still takes clicks; just its colours and cover differ.
    if (Button) Button->Interactable = true;
    Show(_notEnoughCurrencyView, !isPurchasable);
    TintImage(isPurchasable ? glm::vec4(1.0f) : ImageColorNotEnoughCurrency);
}

void IdleTuningButton::ShowPriceView() {
    Show(_priceView, ShowPrice());
}

// Starts from the stored colour each time, so repeated calls do not darken the face further.
void IdleTuningButton::TintImage(const glm::vec4& tint) {
    if (Button)
        if (engine::Graphic* face = Button->TargetGraphic.Get()) face->Color = _imageColor * tint;
}

}  // namespace game::shared
