// The one way into the main HUD for the rest of the game: its canvases, speedometer, temperature gauge, project
// panel, tutorial fade and finger, advert countdown and currency counters.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>

#include "common/platform/IMainUIController.h"
#include "engine/async/Subscription.h"
#include "engine/async/TweenHandle.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"
#include "engine/inject/SignalSubscription.h"
#include "engine/scene/Handle.h"
#include "game/shared/lootboxes/ILootBoxUIStateHandler.h"

namespace engine {
class Canvas;
class Node;
class RectTransform;
class SignalBus;
}  // namespace engine

namespace game::shared {

class MainUI;

/// Bound once in the application container, as itself, its interfaces and its initialise and dispose hooks; the HUD
/// object it works lives as long. Every operation does nothing once that object has gone.
class MainUIController final : public common::IMainUIController,
                               public ILootBoxUIStateHandler,
                               public engine::IInitializable,
                               public engine::IDisposable {
public:
    using Inject = engine::Deps<MainUI&, engine::SignalBus&>;
    using Interfaces = engine::Implements<common::IMainUIController, ILootBoxUIStateHandler>;

    static constexpr int TopCanvasOrder = 32767;
    static constexpr float FadeInSeconds = 0.5f;
    static constexpr float FadeOutSeconds = 0.3f;
    /// The tutorial fade passes 0.8: below it the gauge rests at its minimum, from it to 1 the needle crosses the dial.
    static constexpr float TemperatureThreshold = 0.8f;

    MainUIController(MainUI& view, engine::SignalBus& signalBus);

    /// Rewrites the counters, hides the fade, finger, speedometer and advert countdown, follows the speed-unit
    /// switch and the shop's close button, and turns the gameplay, shop and settings canvases off.
    void Initialize() override;
    /// Drops the signal and button subscriptions. Harmless twice.
    void Dispose() override;

    common::SettingsView* GetSettingsView() override;
    engine::Node* WindowsParent() const;
    engine::Node* TutorialRoot() const;
    /// The project panel's rating text, where a rating gain floats up from.
    engine::RectTransform* RatingNumber() const;

    void EnableAllUI(bool enable);
    void EnableGameplayUI(bool enable);
    void EnableShopUI(bool enable);
    void CloseShop() { EnableShopUI(false); }
    /// Nothing in the game opens the shop.
    void OpenShop() {}
    void EnableSettingsUI(bool enable) override;
    /// Makes `canvas` draw in screen space through the HUD's UI camera (over the whole frame without one).
    void CanvasUIBind(engine::Canvas& canvas);
    void SetAsTopCanvas() override;
    /// True: no main canvas takes touches and the windows canvas is hidden; false restores both.
    void SetLootBoxOpenedUIState(bool lootBoxOpened) override;

    void ShowSpeedometer(bool show);
    /// `currentSpeed` in road units per second, shown in the player's unit.
    void UpdateSpeedometer(float currentSpeed);
    /// Redraws the last speed, in the unit now chosen.
    void UpdateSpeedometerValue();
    /// `percent` is the stamina used, 0..1; `color` the stamina bar's.
    void UpdateTemperature(float percent, const glm::vec4& color);
    void UpdateRaceView(const std::string& projectName, float currentRating);
    /// Shows the rating rounded down and plays its animation.
    void UpdateCurrentRating(float rating);

    /// Blocks touches below it at once while `enable`, and fades in (0.5 s) or out (0.3 s), or over `time` seconds.
    void ShowTutorialFade(bool enable, std::optional<float> time = std::nullopt);
    /// Hiding puts the finger back under the tutorial root first.
    void ShowTutorialFinger(bool show);
    /// Moves the finger under `parent` as its last child, at `anchoredPosition`, turned to the world Euler angles
    /// `rotation` (degrees), and shows it.
    void PointFingerOn(engine::RectTransform* parent, glm::vec2 anchoredPosition, glm::vec3 rotation);

    void ShowADSView(bool show) override;
    /// "ADS in N seconds" with N = ⌊timeLeft⌋ + 1; the ring filled to timeLeft / timeCounting.
    void UpdateADSTimer(float timeLeft, float timeCounting);
    void ForcibleUpdateShopsView();
    void DisableAdditionalUI();

    float LastSpeedValue() const { return _lastSpeedValue; }

private:
    engine::Handle<MainUI> _view;
    engine::SignalBus* _signalBus;
    engine::TweenHandle _tutorialFadeAnimation;
    engine::TweenHandle _adsAnimation;
    float _lastSpeedValue = 0;
    engine::SignalSubscription _speedUnitChanged;
    engine::Subscription _shopClosed;
};

}  // namespace game::shared
