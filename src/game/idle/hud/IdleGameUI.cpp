/*
 * Puts one face on the idle HUD: it passes clicks out as streams and writes state handed in by
 * callers to the widgets. Widgets are reached through handles that may be empty, in which case a
 * call skips that widget and a click getter gives a default stream. `Setup` takes the tuning and
 * bonus buttons and has to run before the calls that go through those lists have any effect.
 * Animated values run as tweens tied to a lifetime, and the tuning bar and the hold hint stop
 * their previous tween before a new one starts.
 */
#include "game/idle/hud/IdleGameUI.h"

#include <fmt/format.h>

#include <set>

#include "common/data/progress/ProjectProgress.h"
#include "engine/async/Ease.h"
#include "engine/async/Sequence.h"
#include "engine/async/Tween.h"
#include "engine/core/NumberText.h"
#include "engine/core/Rounding.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/FloatingTextPool.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/idle/hud/IdleBonusButton.h"
#include "game/idle/hud/IdleNotifyButton.h"
#include "game/idle/hud/IdleUpgradeButton.h"
#include "game/idle/hud/RaceStartButton.h"
#include "game/idle/hud/TuningPanelOpenButton.h"
#include "game/shared/hud/IdleTuningButton.h"

namespace game::idle {
namespace {

// Gives null when the widget is unset or its node has no rect, so callers of the button getters
// below have to test the result.
template <typename T>
engine::RectTransform* RectOf(const engine::Handle<T>& widget) {
    return widget ? widget->GetNode().template GetComponent<engine::RectTransform>() : nullptr;
}

engine::Stream<engine::Unit> ClicksOf(const engine::Handle<engine::Button>& button) {
    return button ? button->Clicked() : engine::Stream<engine::Unit>();
}

// Works for any widget with a `Button` handle. Both the widget and the button inside it may be
// missing.
template <typename T>
engine::Stream<engine::Unit> ButtonClicks(const engine::Handle<T>& widget) {
    return widget ? ClicksOf(widget->Button) : engine::Stream<engine::Unit>();
}

void Show(const engine::Handle<engine::Node>& node, bool show) {
    if (node) node->SetActive(show);
}

}  // namespace

engine::RectTransform* IdleGameUI::StaminaButton() const {
    return RectOf(_staminaUpgradeButton);
}

engine::RectTransform* IdleGameUI::PowerButton() const {
    return RectOf(_powerUpgradeButton);
}

engine::RectTransform* IdleGameUI::TuningButton() const {
    return RectOf(_tuningButton);
}

engine::RectTransform* IdleGameUI::GarageButton() const {
    return RectOf(_garageButton);
}

engine::RectTransform* IdleGameUI::RaceButton() const {
    return RectOf(_raceButton);
}

engine::Stream<engine::Unit> IdleGameUI::StaminaUpgradeClick() const {
    return ButtonClicks(_staminaUpgradeButton);
}

engine::Stream<engine::Unit> IdleGameUI::PowerUpgradeClick() const {
    return ButtonClicks(_powerUpgradeButton);
}

engine::Stream<engine::Unit> IdleGameUI::IncomeUpgradeClick() const {
    return ButtonClicks(_incomeUpgradeButton);
}

engine::Stream<engine::Unit> IdleGameUI::GarageOpenButtonClick() const {
    return ButtonClicks(_garageButton);
}

engine::Stream<engine::Unit> IdleGameUI::RaceOpenButtonClick() const {
    return ButtonClicks(_raceButton);
}

engine::Stream<engine::Unit> IdleGameUI::TuningOpenButtonClick() const {
    // The tuning widget keeps its clickable button one level deeper, inside `NotifyButton`, so
    // that handle is tested as well.
    return _tuningButton ? ButtonClicks(_tuningButton->NotifyButton) : engine::Stream<engine::Unit>();
}

engine::Stream<engine::Unit> IdleGameUI::TuningBackButtonClick() const {
    return ClicksOf(_tuningBackButton);
}

// Takes over both lists and merges the clicks of each into one stream that says which button was
// pressed. Bonus buttons need their own `Setup` first: their type is copied here, and one without
// it would report `Unknown`.
void IdleGameUI::Setup(std::vector<engine::Handle<shared::IdleTuningButton>> tuningButtons,
                       std::vector<engine::Handle<IdleBonusButton>> bonusButtons) {
    if (_ratingAddNumberTemplate) _ratingAddNumberTemplate->Prewarm(RatingNumberPoolSize);
    _tuningButtons = std::move(tuningButtons);
    _bonusButtons = std::move(bonusButtons);

    std::vector<engine::Stream<common::DetailCategory>> tunings;
    for (const engine::Handle<shared::IdleTuningButton>& item : _tuningButtons) {
        if (!item) continue;
        // Copied by value, so the click handler does not refer back to the button. A category
        // changed later is not picked up by the stream.
        const common::DetailCategory category = item->Category;
        tunings.push_back(ClicksOf(item->Button).Select([category] { return category; }));
    }
    _tuningOfCategorySelected = engine::Stream<common::DetailCategory>::Merge(std::move(tunings));

    std::vector<engine::Stream<common::BonusType>> bonuses;
    for (const engine::Handle<IdleBonusButton>& bonus : _bonusButtons) {
        if (!bonus) continue;
        const common::BonusType type = bonus->BonusType;
        bonuses.push_back(ClicksOf(bonus->TakeButton).Select([type] { return type; }));
    }
    _bonusSelected = engine::Stream<common::BonusType>::Merge(std::move(bonuses));
}

void IdleGameUI::EnableRaycasts(bool enable) {
    if (_raycaster) _raycaster->SetEnabled(enable);
}

bool IdleGameUI::RaycastsEnabled() const {
    return _raycaster && _raycaster->Enabled();
}

// Raycasts switch at once while the panel fades over `TuningFadeSeconds`. Without a panel the
// raycasts still switch.
void IdleGameUI::EnableRaycastsNTuningAlpha(bool enable) {
    EnableRaycasts(enable);
    if (!_tuningUI) return;
    // The plain pointer is enough for the two callbacks because the tween is owned by the panel's
    // own lifetime and does not outlast it.
    engine::CanvasGroup* panel = _tuningUI.Get();
    engine::Tween::Fade([panel] { return panel->Alpha; }, [panel](float alpha) { panel->Alpha = alpha; },
                        enable ? 1.0f : TuningDimmedAlpha, TuningFadeSeconds)
        .SetOwner(panel->Life())
        .SetTarget(&GetNode());
}

void IdleGameUI::SetTuningPanelContentFilling(bool enable) {
    if (_tuningLayoutGroup) _tuningLayoutGroup->SetEnabled(enable);
}

bool IdleGameUI::TuningPanelContentFilling() const {
    return _tuningLayoutGroup && _tuningLayoutGroup->Enabled();
}

void IdleGameUI::UpdatePowerUpgradeView(int level, const boost::multiprecision::cpp_int& price, const std::string& info,
                                        bool isMaxLevel, bool isEnoughCurrency) {
    if (_powerUpgradeButton) _powerUpgradeButton->Refresh(level, price, info, isMaxLevel, isEnoughCurrency);
}

void IdleGameUI::UpdateStaminaUpgradeView(int level, const boost::multiprecision::cpp_int& price,
                                          const std::string& info, bool isMaxLevel, bool isEnoughCurrency) {
    if (_staminaUpgradeButton) _staminaUpgradeButton->Refresh(level, price, info, isMaxLevel, isEnoughCurrency);
}

void IdleGameUI::UpdateIncomeUpgradeView(int level, const boost::multiprecision::cpp_int& price,
                                         const std::string& info, bool isMaxLevel, bool isEnoughCurrency) {
    if (_incomeUpgradeButton) _incomeUpgradeButton->Refresh(level, price, info, isMaxLevel, isEnoughCurrency);
}

void IdleGameUI::UpdateGarageView(bool showNotify) {
    if (_garageButton) _garageButton->ShowNotify(showNotify);
}

void IdleGameUI::UpdateRaceView(int nextRace, int totalCount, bool isEnoughRating) {
    if (!_raceButton) return;
    _raceButton->SetRaceNumber(nextRace, totalCount);
    _raceButton->SetEnoughRating(isEnoughRating);
}

void IdleGameUI::SetRaceButtonCompletedView(int raceCount) {
    if (_raceButton) _raceButton->SetCompletedView(raceCount);
}

void IdleGameUI::UpdateTuningView(int purchasedCount, int totalCount, bool showNotify) {
    if (!_tuningButton) return;
    _tuningButton->SetTuningProgress(purchasedCount, totalCount);
    // The progress is written even when the inner notify button is missing; only the badge is
    // skipped then.
    if (_tuningButton->NotifyButton) _tuningButton->NotifyButton->ShowNotify(showNotify);
}

void IdleGameUI::EmitRatingAddNumber(float rating, engine::RectTransform* moveParent) {
    if (!_ratingAddNumberTemplate || !_ratingAddNumberRoot) return;
    engine::FloatingText& number = _ratingAddNumberTemplate->Show("+" + engine::NumberText::Format(rating, "0.#"),
                                                                  glm::vec2(0.0f), _ratingAddNumberRoot.Get());
    // Without a target the number is only shown, and the flight that returns it to the pool does
    // not run.
    if (moveParent) AnimateRatingAddNumber(number, *moveParent);
}

// Lets the number wait, moves it under the target's node, then flies and shrinks it there and
// gives it back to the pool.
void IdleGameUI::AnimateRatingAddNumber(engine::FloatingText& number, engine::RectTransform& parent) {
    engine::Node& popup = number.GetNode();
    // The callbacks run later, when the number, the target or the pool may be gone, so they hold
    // handles to test and not the references passed in.
    const engine::Handle<engine::FloatingText> text(&number);
    const engine::Handle<engine::Node> target(&parent.GetNode());
    const engine::Handle<engine::FloatingTextPool> pool = _ratingAddNumberTemplate;
    engine::Sequence flight = engine::Tween::NewSequence();
    // The target's position is read now, while the sequence is built. A target that moves during
    // the wait is not followed.
    flight.AppendInterval(RatingNumberWaitSeconds)
        .AppendCallback([text, target] {
            // With the target gone the number stays enabled under its old parent, and the flight
            // still heads for the position read earlier.
            if (!text || !target) return;
            text->SetEnabled(false);
            text->GetNode().SetParent(target.Get(), true);
        })
        .Join(engine::Tween::Move(popup, parent.GetNode().Position(), RatingNumberFlightSeconds))
        .Join(engine::Tween::Scale(popup, 0.0f, RatingNumberFlightSeconds).SetEase(engine::Ease::InCirc));
    // Undoes what the flight did before the number goes back. It ends at scale 0 with its text
    // component off, so without this reset the next use of the pooled number would start out
    // invisible.
    flight.SetOwner(popup.Life()).SetTarget(&GetNode()).OnComplete([text, pool] {
        if (!text) return;
        text->SetEnabled(true);
        text->GetNode().SetLocalScale(glm::vec3(1.0f));
        if (pool) pool->Return(*text);
    });
}

void IdleGameUI::UpdateStaminaBar(float value, const glm::vec4& color) {
    if (!_staminaBar) return;
    _staminaBar->FillAmount = value;
    _staminaBar->Color = color;
}

void IdleGameUI::ShowTuningView(bool show) {
    if (_tuningUI) _tuningUI->GetNode().SetActive(show);
    // These nodes are the opposite of the panel: hidden while it shows and back when it hides.
    // They switch even when there is no panel.
    for (const engine::Handle<engine::Node>& node : _objectsToHideOnTuning) Show(node, !show);
}

// The first button of that type wins. Null when no button has the type, and before `Setup`, so
// callers have to test it.
IdleBonusButton* IdleGameUI::GetBonusView(common::BonusType type) const {
    for (const engine::Handle<IdleBonusButton>& bonus : _bonusButtons)
        if (bonus && bonus->BonusType == type) return bonus.Get();
    return nullptr;
}

void IdleGameUI::ShowStaminaView(bool show) {
    Show(_staminaObject, show);
}

void IdleGameUI::ShowDistanceView(bool show) {
    Show(_distanceShowView, show);
}

void IdleGameUI::UpdateDistancePercent(float percent) {
    if (!_boxParent || !_boxIcon) return;
    // The icon moves left from 0 by the filled share of the parent's width: 400 wide at 0.25 gives
    // x = -100. The height is kept, and the share is not clamped, so a value above 1 goes past the
    // end.
    _boxIcon->AnchoredPosition = {-(_boxParent->Rect().Size.x * percent), _boxIcon->AnchoredPosition.y};
}

void IdleGameUI::UpdateTuningPurchaseView(const std::vector<common::TuningProgress>& progress, float percent) {
    // A set, so several records of one category count once and each lookup below is short.
    std::set<common::DetailCategory> owned;
    for (const common::TuningProgress& record : progress) owned.insert(record.Type);
    for (const engine::Handle<shared::IdleTuningButton>& item : _tuningButtons) {
        if (!item) continue;
        item->SetPurchased(owned.contains(item->Category));
        bool locked = false;
        // One missing condition is enough to lock. A button that needs two categories stays locked
        // while only one is owned, and one without conditions is never locked here.
        for (const common::DetailCategory condition : item->UnlockConditions) locked |= !owned.contains(condition);
        item->SetLocked(locked);
    }
    UpdateTuningPercentAnimated(percent);
}

void IdleGameUI::UpdateTuningPercentAnimated(float percent) {
    // Stopped first so that two tweens do not write the same bar. The new one takes its start from
    // the fill the bar has now, so the bar goes on from where it was.
    if (_tuningPercentAnimation.IsActive()) _tuningPercentAnimation.Kill(false);
    if (!_tuningBar) return;
    // This tween belongs to the HUD's lifetime and not to the bar's, so its callbacks hold a
    // handle and test it in case the bar goes first.
    const engine::Handle<engine::UiImage> bar = _tuningBar;
    _tuningPercentAnimation = engine::Tween::Fill([bar] { return bar ? bar->FillAmount : 0.0f; },
                                                  [bar](float amount) {
                                                      if (bar) bar->FillAmount = amount;
                                                  },
                                                  percent, TuningBarSeconds)
                                  .SetEase(engine::Ease::InSine)
                                  .SetOwner(Life())
                                  .SetTarget(&GetNode())
                                  .OnUpdate([this] { UpdatePercentText(); });
}

void IdleGameUI::UpdatePercentText() {
    if (!_tuningBar || !_tuningPercentText) return;
    _tuningPercentText->Text =
        fmt::format("{}%", engine::RoundHalfToEvenInt(static_cast<double>(_tuningBar->FillAmount) * 100.0));
}

void IdleGameUI::UpdateTuningCurrencyPurchasableView(const boost::multiprecision::cpp_int& count) {
    // Having exactly the price is enough. Only the price is looked at here, not whether the detail
    // is owned or locked.
    for (const engine::Handle<shared::IdleTuningButton>& item : _tuningButtons)
        if (item) item->SetPurchasable(count >= item->Price);
}

void IdleGameUI::ShowTapNHold(bool show, float time) {
    // The running fade is stopped even if the hint itself is gone, and a quick show and hide do
    // not fight over the alpha.
    if (_tapNHoldAnimation.IsActive()) _tapNHoldAnimation.Kill(false);
    if (!_tapNHoldGroup) return;
    // A plain pointer will do here, since the hint's own lifetime owns the tween.
    engine::CanvasGroup* hint = _tapNHoldGroup.Get();
    _tapNHoldAnimation = engine::Tween::Fade([hint] { return hint->Alpha; },
                                             [hint](float alpha) { hint->Alpha = alpha; }, show ? 1.0f : 0.0f, time)
                             .SetEase(engine::Ease::OutCubic)
                             .SetOwner(hint->Life())
                             .SetTarget(&GetNode());
}

void IdleGameUI::BlockStatsButtons(bool block) {
    // The loop goes over addresses, so the handles are not copied, and each is tested on its own:
    // one missing button does not keep the others from being blocked.
    for (const engine::Handle<IdleUpgradeButton>* button :
         {&_powerUpgradeButton, &_staminaUpgradeButton, &_incomeUpgradeButton})
        if (*button) (*button)->Block(block);
}

void IdleGameUI::BlockIncomeUpgradeButton(bool block) {
    if (_incomeUpgradeButton) _incomeUpgradeButton->Block(block);
}

void IdleGameUI::BlockLeftButtons(bool block) {
    BlockTuningButton(block);
    BlockGarageButton(block);
    BlockRaceButton(block);
}

void IdleGameUI::BlockGarageButton(bool block) {
    if (_garageButton) _garageButton->Block(block);
}

void IdleGameUI::BlockRaceButton(bool block) {
    if (_raceButton) _raceButton->Block(block);
}

void IdleGameUI::BlockTuningButton(bool block) {
    if (_tuningButton) _tuningButton->Block(block);
}

void IdleGameUI::BlockLeftButtonsExceptTuning(bool block) {
    // The tuning button is freed whatever `block` says, which also lifts an earlier block on it.
    // With `block` false the result is the same as `BlockLeftButtons(false)`.
    BlockTuningButton(false);
    BlockGarageButton(block);
    BlockRaceButton(block);
}

}  // namespace game::idle
