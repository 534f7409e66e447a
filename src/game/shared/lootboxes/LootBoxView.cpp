/*
 * Lays out the won cards and times their entrance. `AddCard` collects them at zero scale, `Show`
 * swells the panel and, when that ends, `AnimateCards` pops them in; `CleanupLinks` drops the
 * handles and restores the single row. The cards are held by handle, so one destroyed meanwhile is
 * passed over.
 */
#include "game/shared/lootboxes/LootBoxView.h"

#include <algorithm>

#include "common/extensions/EnumerableExtension.h"
#include "common/extensions/TweenExtensions.h"
#include "engine/async/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/shared/lootboxes/LootCard.h"
#include "game/shared/sound/PlayerSoundController.h"

namespace game::shared {

void LootBoxView::AddCard(LootCard& card) {
    _cards.emplace_back(&card);
    card.GetNode().SetLocalScale(glm::vec3(0.0f));
    // At the default threshold of 3, three cards stay in one row and the fourth makes two.
    if (int(_cards.size()) > _countOfDetailsWhenApplySecondRow) SetRows(2, _sizeOnDoubleRow);
}

void LootBoxView::CleanupLinks() {
    _cards.clear();
    SetRows(1, _sizeOnSingleRow);
}

void LootBoxView::SetRows(int rows, glm::vec2 panelSize) {
    if (engine::GridLayoutGroup* grid = _layoutGroup.Get()) grid->ConstraintCount = rows;
    if (engine::RectTransform* panel = _panel.Get()) panel->SizeDelta = panelSize;
}

void LootBoxView::Show() {
    if (engine::CanvasGroup* view = _view.Get()) {
        view->Alpha = 1;
        view->Interactable = true;
        view->BlocksRaycasts = true;
    }
    common::TweenExtensions::KillIfValid(_tween, true);
    // Without a panel the view's own node swells, so the cards still get their cue.
    engine::Node* panel = _panel ? &_panel->GetNode() : &GetNode();
    _tween = engine::Tween::PunchScale(*panel, glm::vec3(PunchScale), PunchSeconds, 0, 0)
                 .SetOwner(Life())
                 .OnComplete([this] { AnimateCards(); });
}

void LootBoxView::Hide() {
    engine::CanvasGroup* view = _view.Get();
    if (!view) return;
    view->Alpha = 0;
    view->Interactable = false;
    view->BlocksRaycasts = false;
}

void LootBoxView::AnimateCards() {
    // Dead handles are dropped before the delays are given out, so they leave no gap: three live
    // cards at 0.1 start at 0, 0.1 and 0.2 seconds.
    std::vector<LootCard*> shown;
    for (const engine::Handle<LootCard>& card : _cards)
        if (LootCard* live = card.Get()) shown.push_back(live);
    common::EnumerableExtension::ShuffleInPlace(shown);
    float delay = 0;
    for (LootCard* card : shown) {
        card->AnimateAppear(delay, [this] { PlaySoundOfCardAppear(); });
        delay += _cardsAnimationDelay;
    }
}

void LootBoxView::PlaySoundOfCardAppear() {
    if (_soundController) _soundController->PlayCardAppearSound();
}

}  // namespace game::shared
