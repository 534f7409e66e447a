// The idle HUD: every widget of the idle drive's screen, their clicks as streams, and the view operations that the
// HUD controller, the chests, the HUD factory and the tutorial use.
#pragma once

#include <boost/describe.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

#include "common/data/configs/BonusType.h"
#include "common/data/configs/DetailCategory.h"
#include "engine/async/Stream.h"
#include "engine/async/TweenHandle.h"
#include "engine/async/Unit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace common {
struct TuningProgress;
}

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class FloatingText;
class FloatingTextPool;
class GraphicRaycaster;
class Label;
class LayoutGroup;
class Node;
class RectTransform;
class UiImage;
}  // namespace engine

namespace game::shared {
class IdleTuningButton;
}

namespace game::idle {

class IdleBonusButton;
class IdleNotifyButton;
class IdleUpgradeButton;
class RaceStartButton;
class TuningPanelOpenButton;

/// On the root of the "Idle UI" template in the Idle scene; lives as long as the scene. It keeps no game state but
/// the lists of made items and its two running tweens. The tuning and bonus items are made by the HUD factory and
/// handed over in `Setup`.
class IdleGameUI final : public engine::Component {
public:
    static constexpr float TuningFadeSeconds = 0.4f;
    static constexpr float TuningDimmedAlpha = 0.4f;
    static constexpr float TuningBarSeconds = 0.5f;
    static constexpr int RatingNumberPoolSize = 3;
    /// The rating gain floats where it appears this long, then flies into the HUD's rating for as long again.
    static constexpr float RatingNumberWaitSeconds = 1.0f;
    static constexpr float RatingNumberFlightSeconds = 1.0f;

    engine::Handle<engine::Canvas> Canvas;
    engine::Handle<engine::Node> TuningButtonRoot;
    engine::Handle<engine::Node> BonusButtonRoot;
    /// Parent of the three upgrade buttons; the tutorial lifts one out and puts it back here.
    engine::Handle<engine::Node> UpgradeButtonsRoot;
    /// Parent of the tuning-open, garage and race buttons.
    engine::Handle<engine::Node> LeftButtonsRoot;
    /// Driven miles, written by the HUD controller.
    engine::Handle<engine::Label> DistanceText;

    /// The rects the tutorial points at and lifts above its fade; null when the template lacks the button.
    engine::RectTransform* StaminaButton() const;
    engine::RectTransform* PowerButton() const;
    engine::RectTransform* TuningButton() const;
    engine::RectTransform* GarageButton() const;
    engine::RectTransform* RaceButton() const;
    /// In creation order, which is the panel's order.
    const std::vector<engine::Handle<shared::IdleTuningButton>>& TuningButtons() const { return _tuningButtons; }
    const std::vector<engine::Handle<IdleBonusButton>>& BonusButtons() const { return _bonusButtons; }

    /// Each a new stream over that button's clicks; every subscriber hears every click.
    engine::Stream<engine::Unit> StaminaUpgradeClick() const;
    engine::Stream<engine::Unit> PowerUpgradeClick() const;
    engine::Stream<engine::Unit> IncomeUpgradeClick() const;
    engine::Stream<engine::Unit> GarageOpenButtonClick() const;
    engine::Stream<engine::Unit> RaceOpenButtonClick() const;
    engine::Stream<engine::Unit> TuningOpenButtonClick() const;
    engine::Stream<engine::Unit> TuningBackButtonClick() const;
    /// Built by `Setup`: a click on a tuning item as its category, on a bonus's take button as its type.
    const engine::Stream<common::DetailCategory>& TuningOfCategorySelected() const { return _tuningOfCategorySelected; }
    const engine::Stream<common::BonusType>& BonusSelected() const { return _bonusSelected; }

    void Setup(std::vector<engine::Handle<shared::IdleTuningButton>> tuningButtons,
               std::vector<engine::Handle<IdleBonusButton>> bonusButtons);

    /// Off, no touch reaches the HUD.
    void EnableRaycasts(bool enable);
    /// The same, and the tuning panel fades to full or to 40 % over 0.4 s.
    void EnableRaycastsNTuningAlpha(bool enable);
    /// The tuning panel's automatic layout; off, the items stay where they are.
    void SetTuningPanelContentFilling(bool enable);

    void UpdatePowerUpgradeView(int level, const boost::multiprecision::cpp_int& price, const std::string& info,
                                bool isMaxLevel, bool isEnoughCurrency);
    void UpdateStaminaUpgradeView(int level, const boost::multiprecision::cpp_int& price, const std::string& info,
                                  bool isMaxLevel, bool isEnoughCurrency);
    void UpdateIncomeUpgradeView(int level, const boost::multiprecision::cpp_int& price, const std::string& info,
                                 bool isMaxLevel, bool isEnoughCurrency);
    void UpdateGarageView(bool showNotify);
    void UpdateRaceView(int nextRace, int totalCount, bool isEnoughRating);
    void SetRaceButtonCompletedView(int raceCount);
    void UpdateTuningView(int purchasedCount, int totalCount, bool showNotify);
    /// "+N" pops up under the rating-gain root, waits, then flies into `moveParent` shrinking to nothing.
    void EmitRatingAddNumber(float rating, engine::RectTransform* moveParent);
    /// The heat bar: `value` is its fill, 0..1.
    void UpdateStaminaBar(float value, const glm::vec4& color);
    void ShowTuningView(bool show);
    /// The first bonus button of that type, or null.
    IdleBonusButton* GetBonusView(common::BonusType type) const;
    void ShowStaminaView(bool show);
    void ShowDistanceView(bool show);
    /// Slides the chest icon along the distance track: `percent` of the way to the next chest is driven.
    void UpdateDistancePercent(float percent);
    /// Marks the items bought and locked from the project's tuning records, and fills the tuning bar to `percent`.
    void UpdateTuningPurchaseView(const std::vector<common::TuningProgress>& progress, float percent);
    /// Each item is affordable when `count` dollars cover its price.
    void UpdateTuningCurrencyPurchasableView(const boost::multiprecision::cpp_int& count);
    /// Fades the tap-and-hold hint in or out over `time` seconds, from where a running fade left it.
    void ShowTapNHold(bool show, float time);

    void BlockStatsButtons(bool block);
    void BlockIncomeUpgradeButton(bool block);
    void BlockLeftButtons(bool block);
    void BlockGarageButton(bool block);
    void BlockRaceButton(bool block);
    void BlockTuningButton(bool block);
    /// Always frees the tuning-open button; blocks or frees the garage and race buttons.
    void BlockLeftButtonsExceptTuning(bool block);

    IdleUpgradeButton* StaminaUpgrade() const { return _staminaUpgradeButton.Get(); }
    IdleUpgradeButton* PowerUpgrade() const { return _powerUpgradeButton.Get(); }
    IdleUpgradeButton* IncomeUpgrade() const { return _incomeUpgradeButton.Get(); }
    IdleNotifyButton* Garage() const { return _garageButton.Get(); }
    RaceStartButton* Race() const { return _raceButton.Get(); }
    TuningPanelOpenButton* TuningOpen() const { return _tuningButton.Get(); }
    engine::CanvasGroup* TuningPanel() const { return _tuningUI.Get(); }
    engine::CanvasGroup* TapNHoldHint() const { return _tapNHoldGroup.Get(); }
    bool RaycastsEnabled() const;
    bool TuningPanelContentFilling() const;

private:
    void UpdateTuningPercentAnimated(float percent);
    void UpdatePercentText();
    void AnimateRatingAddNumber(engine::FloatingText& number, engine::RectTransform& parent);

    engine::Handle<engine::GraphicRaycaster> _raycaster;
    engine::Handle<IdleUpgradeButton> _staminaUpgradeButton;
    engine::Handle<IdleUpgradeButton> _powerUpgradeButton;
    engine::Handle<IdleUpgradeButton> _incomeUpgradeButton;
    engine::Handle<IdleNotifyButton> _garageButton;
    engine::Handle<RaceStartButton> _raceButton;
    engine::Handle<TuningPanelOpenButton> _tuningButton;
    engine::Handle<engine::UiImage> _staminaBar;
    engine::Handle<engine::Node> _staminaObject;
    engine::Handle<engine::CanvasGroup> _tuningUI;
    engine::Handle<engine::UiImage> _tuningBar;
    engine::Handle<engine::Label> _tuningPercentText;
    engine::Handle<engine::LayoutGroup> _tuningLayoutGroup;
    engine::Handle<engine::Button> _tuningBackButton;
    std::vector<engine::Handle<engine::Node>> _objectsToHideOnTuning;
    engine::Handle<engine::RectTransform> _ratingAddNumberRoot;
    /// The pool of rating-gain numbers, with their template.
    engine::Handle<engine::FloatingTextPool> _ratingAddNumberTemplate;
    engine::Handle<engine::Node> _distanceShowView;
    engine::Handle<engine::RectTransform> _boxParent;
    engine::Handle<engine::RectTransform> _boxIcon;
    engine::Handle<engine::CanvasGroup> _tapNHoldGroup;

    std::vector<engine::Handle<IdleBonusButton>> _bonusButtons;
    std::vector<engine::Handle<shared::IdleTuningButton>> _tuningButtons;
    engine::TweenHandle _tuningPercentAnimation;
    engine::TweenHandle _tapNHoldAnimation;
    engine::Stream<common::DetailCategory> _tuningOfCategorySelected;
    engine::Stream<common::BonusType> _bonusSelected;

    BOOST_DESCRIBE_CLASS(IdleGameUI, (engine::Component),
                         (Canvas, TuningButtonRoot, BonusButtonRoot, UpgradeButtonsRoot, LeftButtonsRoot, DistanceText),
                         (),
                         (_raycaster, _staminaUpgradeButton, _powerUpgradeButton, _incomeUpgradeButton, _garageButton,
                          _raceButton, _tuningButton, _staminaBar, _staminaObject, _tuningUI, _tuningBar,
                          _tuningPercentText, _tuningLayoutGroup, _tuningBackButton, _objectsToHideOnTuning,
                          _ratingAddNumberRoot, _ratingAddNumberTemplate, _distanceShowView, _boxParent, _boxIcon,
                          _tapNHoldGroup))
};

}  // namespace game::idle
