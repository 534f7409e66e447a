// The full-screen chest display: a backdrop that tints to the rarest detail's colour, the small or the big chest
// opening with its effects, and the card grid with the claim button, driven by the loot box service.
#pragma once

#include <boost/describe/class.hpp>

#include "engine/async/Cancellation.h"
#include "engine/async/Subject.h"
#include "engine/async/TweenHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/shared/lootboxes/ILootBoxPresenter.h"

namespace engine {
class Canvas;
class UiImage;
}  // namespace engine

namespace game::shared {

class LootBoxAnimator;
class LootBoxView;
class MainUIController;
class PlayerSoundController;

/// On the root of the "[Loot Box Presenter]" object that the composition root makes from its template; it lives
/// for the whole run. The root installer hands it its services with `Construct`, and the start-up calls
/// `Initialize` once. Between openings the view is hidden, both chests are off and the backdrop is clear; its
/// tweens belong to it, and a chest wait under way ends cancelled when it goes.
class LootBoxPresenter final : public engine::Component, public ILootBoxPresenter {
public:
    static constexpr float BackgroundAlpha = 0.9f;
    static constexpr float BackgroundFadeSeconds = 2.75f;
    static constexpr float BackgroundTintSeconds = 0.25f;

    engine::Handle<LootBoxView> View;

    void Construct(PlayerSoundController& soundController, MainUIController& mainUIController);
    /// Binds the canvas to the HUD's UI camera, clears the backdrop, switches both chests off, hands the view the
    /// sound controller and hides it.
    void Initialize();

    engine::Node* PooledCardsParent() override;
    const engine::Subject<>& OnClaimed() const override { return _claimed; }

    engine::Task<> AnimateBigBox(const common::LootBoxResources& boxData,
                                 const common::LootRarityData& lootData) override;
    engine::Task<> AnimateSmallBox(const common::LootBoxResources& boxData,
                                   const common::LootRarityData& lootData) override;
    void AddCard(ILootCard& card) override;
    void ShowReward() override;
    void HideRewards() override;
    void CleanupRewards(const std::function<void(ILootCard&)>& returnCard) override;
    /// Back to rest at once: the backdrop clear, taking no touch and no longer tinting, both chests off.
    void FinalizeAnimations();
    /// Restarts the backdrop's tint: its alpha up to `BackgroundAlpha`, then its colour to the reveal's final one.
    void AnimateAppearBackground(const common::LootRarityData& lootData);

    engine::Canvas* Canvas() const { return _canvas.Get(); }
    engine::UiImage* Background() const { return _background.Get(); }
    LootBoxAnimator* SmallBox() const { return _smallBox.Get(); }
    LootBoxAnimator* BigBox() const { return _bigBox.Get(); }
    /// The backdrop's tint while it runs.
    const engine::TweenHandle& BackgroundTween() const { return _backgroundTween; }

private:
    void Awake() override;
    void OnDestroy() override;
    /// The backdrop, the chest and its sound, then the box's animation time of game time.
    engine::Task<> AnimateBox(LootBoxAnimator* box, bool blockTouches, const common::LootBoxResources& boxData,
                              const common::LootRarityData& lootData);

    engine::Handle<engine::Canvas> _canvas;
    engine::Handle<engine::UiImage> _background;  // Full screen, behind the chest.
    engine::Handle<LootBoxAnimator> _smallBox;
    engine::Handle<LootBoxAnimator> _bigBox;
    PlayerSoundController* _soundController = nullptr;
    MainUIController* _mainUIController = nullptr;
    engine::TweenHandle _backgroundTween;  // Owned by the presenter.
    engine::Subject<> _claimed;
    engine::CancellationSource _waits;  // Cancelled as the presenter goes.

    BOOST_DESCRIBE_CLASS(LootBoxPresenter, (engine::Component), (View), (), (_canvas, _background, _smallBox, _bigBox))
};

}  // namespace game::shared
