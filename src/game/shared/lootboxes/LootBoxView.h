// The card grid of the chest display: the cards won, in one row or two, popping in one after another over a
// rounded panel, and the claim button.
#pragma once

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include <vector>

#include "engine/async/TweenHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class CanvasGroup;
class GridLayoutGroup;
class Node;
class RectTransform;
}  // namespace engine

namespace game::shared {

class LootCard;
class PlayerSoundController;

/// Lives as long as the presenter. Cards are the loot box service's; the view only lays out and animates those it
/// is given, until `CleanupLinks` forgets them.
class LootBoxView final : public engine::Component {
public:
    static constexpr float PunchScale = 0.08f;  ///< Added to the panel's rest scale at the top of its swell.
    static constexpr float PunchSeconds = 0.2f;

    engine::Handle<engine::Button> ClaimButton;
    engine::Handle<engine::Node> ActiveCardsParent;  ///< Shown cards hang here, in the grid.
    engine::Handle<engine::Node> PooledCardsParent;  ///< Idle cards hang here, inactive.

    /// Appends the card, shrunk to nothing until it pops in; more than `_countOfDetailsWhenApplySecondRow` cards
    /// switch the grid to two rows and the panel to its double-row size.
    void AddCard(LootCard& card);
    /// Forgets the cards; one row and the single-row size again.
    void CleanupLinks();
    /// Opaque and taking touches, then a swell of the panel, after which the cards pop in.
    void Show();
    /// Transparent and letting touches through; nothing without the canvas group.
    void Hide();
    /// The shown cards in a random order, each popping in `_cardsAnimationDelay` seconds after the one before,
    /// the first at once, each with its sound.
    void AnimateCards();
    void PlaySoundOfCardAppear();
    void Setup(PlayerSoundController& soundController) { _soundController = &soundController; }

    const std::vector<engine::Handle<LootCard>>& Cards() const { return _cards; }
    float CardsAnimationDelay() const { return _cardsAnimationDelay; }
    int CountOfDetailsWhenApplySecondRow() const { return _countOfDetailsWhenApplySecondRow; }
    glm::vec2 SizeOnSingleRow() const { return _sizeOnSingleRow; }
    glm::vec2 SizeOnDoubleRow() const { return _sizeOnDoubleRow; }
    engine::RectTransform* Panel() const { return _panel.Get(); }
    engine::GridLayoutGroup* Grid() const { return _layoutGroup.Get(); }
    engine::CanvasGroup* Group() const { return _view.Get(); }

private:
    void SetRows(int rows, glm::vec2 panelSize);

    engine::Handle<engine::RectTransform> _panel;
    engine::Handle<engine::CanvasGroup> _view;
    engine::Handle<engine::GridLayoutGroup> _layoutGroup;  // Constrained to a fixed number of rows.
    float _cardsAnimationDelay = 0.1f;                     // Seconds.
    int _countOfDetailsWhenApplySecondRow = 3;
    glm::vec2 _sizeOnSingleRow{100, 100};
    glm::vec2 _sizeOnDoubleRow{100, 100};
    engine::TweenHandle _tween;  // The panel's swell; owned by the view.
    PlayerSoundController* _soundController = nullptr;
    std::vector<engine::Handle<LootCard>> _cards;  // In the order added.

    BOOST_DESCRIBE_CLASS(LootBoxView, (engine::Component), (ClaimButton, ActiveCardsParent, PooledCardsParent), (),
                         (_panel, _view, _layoutGroup, _cardsAnimationDelay, _countOfDetailsWhenApplySecondRow,
                          _sizeOnSingleRow, _sizeOnDoubleRow))
};

}  // namespace game::shared
