/*
 * Runs the chest display by passing calls on to two chest animators, a card view and a tinted
 * background. A reveal goes through AnimateBox, which starts the backdrop, chest and sound
 * together and then waits; cards are added and shown by separate calls. HideRewards returns
 * everything to rest, and CleanupRewards gives the cards back. Missing scene objects are skipped,
 * so each step works with whatever is present.
 */
#include "game/shared/lootboxes/LootBoxPresenter.h"

#include "common/extensions/TweenExtensions.h"
#include "engine/async/Tween.h"
#include "engine/async/Waits.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "game/shared/hud/MainUIController.h"
#include "game/shared/lootboxes/LootBoxAnimator.h"
#include "game/shared/lootboxes/LootBoxView.h"
#include "game/shared/lootboxes/LootCard.h"
#include "game/shared/sound/PlayerSoundController.h"

namespace game::shared {

namespace {

// White at zero alpha: invisible, yet the first fade has a neutral colour to bring up before the
// tint.
constexpr glm::vec4 ClearWhite{1, 1, 1, 0};

void SetActive(const engine::Handle<LootBoxAnimator>& box, bool active) {
    if (LootBoxAnimator* animator = box.Get()) animator->GetNode().SetActive(active);
}

}  // namespace

// These pointers are not owned. Initialize uses them to bind the canvas and set up the view, so
// injection has to come first.
void LootBoxPresenter::Construct(PlayerSoundController& soundController, MainUIController& mainUIController) {
    _soundController = &soundController;
    _mainUIController = &mainUIController;
}

void LootBoxPresenter::Awake() {
    // The view's button press is relayed through the presenter's own subject, and the subscription
    // ends with this component.
    if (LootBoxView* view = View.Get(); view && view->ClaimButton)
        view->ClaimButton->Clicked().Subscribe([this] { _claimed.OnNext(); }).AddTo(Life());
}

void LootBoxPresenter::OnDestroy() {
    // Ends a pending chest wait, which holds this object's token.
    _waits.Cancel();
}

void LootBoxPresenter::Initialize() {
    if (_mainUIController && _canvas) _mainUIController->CanvasUIBind(*_canvas);
    if (engine::UiImage* background = _background.Get()) background->Color = ClearWhite;
    SetActive(_smallBox, false);
    SetActive(_bigBox, false);
    if (LootBoxView* view = View.Get()) {
        if (_soundController) view->Setup(*_soundController);
        view->Hide();
    }
}

engine::Node* LootBoxPresenter::PooledCardsParent() {
    LootBoxView* view = View.Get();
    return view ? view->PooledCardsParent.Get() : nullptr;
}

void LootBoxPresenter::AnimateAppearBackground(const common::LootRarityData& lootData) {
    common::TweenExtensions::KillIfValid(_backgroundTween);
    engine::UiImage* background = _background.Get();
    if (!background) return;
    // The tweens belong to the presenter's life, not the image's, so they capture a handle and
    // check it on each access in case the image goes first.
    const engine::Handle<engine::UiImage> image(background);
    auto read = [image] { return image ? image->Color : glm::vec4(0); };
    auto write = [image](const glm::vec4& color) {
        if (image) image->Color = color;
    };
    engine::TweenHandle fade = engine::Tween::Fade([image] { return image ? image->Color.a : 0.0f; },
                                                   [image](float alpha) {
                                                       if (image) image->Color.a = alpha;
                                                   },
                                                   BackgroundAlpha, BackgroundFadeSeconds)
                                   .SetOwner(Life());
    engine::TweenHandle tint =
        engine::Tween::To<glm::vec4>(read, write, lootData.BackFinalColor, BackgroundTintSeconds).SetOwner(Life());
    // The steps run in turn: alpha rises first, then the whole colour moves to BackFinalColor,
    // whose own alpha replaces BackgroundAlpha at the end.
    engine::Sequence sequence = engine::Tween::NewSequence();
    sequence.Append(fade).Append(tint);
    sequence.SetOwner(Life());
    _backgroundTween = sequence;
}

engine::Task<> LootBoxPresenter::AnimateBigBox(const common::LootBoxResources& boxData,
                                               const common::LootRarityData& lootData) {
    return AnimateBox(_bigBox.Get(), true, boxData, lootData);
}

engine::Task<> LootBoxPresenter::AnimateSmallBox(const common::LootBoxResources& boxData,
                                                 const common::LootRarityData& lootData) {
    return AnimateBox(_smallBox.Get(), false, boxData, lootData);
}

engine::Task<> LootBoxPresenter::AnimateBox(LootBoxAnimator* box, bool blockTouches,
                                            const common::LootBoxResources& boxData,
                                            const common::LootRarityData& lootData) {
    AnimateAppearBackground(lootData);
    // Set only for the big chest; FinalizeAnimations clears it again, so touches stay blocked
    // until the rewards are hidden.
    if (blockTouches)
        if (engine::UiImage* background = _background.Get()) background->RaycastTarget = true;
    if (box) {
        // StartLootAnim activates the chest node but not the node carrying the animator, which
        // Initialize and FinalizeAnimations switch off.
        box->GetNode().SetActive(true);
        box->StartLootAnim(boxData, lootData);
    }
    if (_soundController) _soundController->PlayChestOpenSound();
    // The wait's length comes from the box record, not from the tweens, so it must be long enough
    // to cover them. It is spent even when there is no chest to animate.
    co_await engine::Delay(boxData.BoxOpenAnimationTime, engine::DelayClock::Scaled, _waits.Token());
}

void LootBoxPresenter::AddCard(ILootCard& card) {
    // The view stores concrete LootCard handles, so any other ILootCard implementation is ignored.
    auto* lootCard = dynamic_cast<LootCard*>(&card);
    LootBoxView* view = View.Get();
    if (!lootCard || !view) return;
    engine::Node& node = lootCard->GetNode();
    if (engine::Node* parent = view->ActiveCardsParent.Get()) node.SetParent(parent, false);
    node.SetActive(true);
    view->AddCard(*lootCard);
}

void LootBoxPresenter::ShowReward() {
    if (LootBoxView* view = View.Get()) view->Show();
}

void LootBoxPresenter::HideRewards() {
    FinalizeAnimations();
    if (LootBoxView* view = View.Get()) view->Hide();
}

void LootBoxPresenter::FinalizeAnimations() {
    // A claim made before the tint has finished must not leave it running over the resting backdrop.
    common::TweenExtensions::KillIfValid(_backgroundTween);
    // The colour is reset only after the tween has been killed, and the next reveal then fades in
    // from clear again.
    if (engine::UiImage* background = _background.Get()) {
        background->RaycastTarget = false;
        background->Color = ClearWhite;
    }
    SetActive(_smallBox, false);
    SetActive(_bigBox, false);
}

void LootBoxPresenter::CleanupRewards(const std::function<void(ILootCard&)>& returnCard) {
    LootBoxView* view = View.Get();
    if (!view) return;
    // Iterating over a copy keeps the loop valid whatever the callback does to the view's list.
    // Cards whose objects have gone are passed over, and the view drops its links only after the
    // last card is handed back.
    const std::vector<engine::Handle<LootCard>> cards = view->Cards();
    for (const engine::Handle<LootCard>& card : cards)
        if (LootCard* live = card.Get()) returnCard(*live);
    view->CleanupLinks();
}

}  // namespace game::shared
