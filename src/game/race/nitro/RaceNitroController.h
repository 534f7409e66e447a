// The nitro of a race: a press spends one nitro for a boost of a few seconds that lifts the speed multiplier; the
// seconds left are kept on the device, so a boost cut short resumes on the next press, in this race or a later one.
#pragma once

#include <string_view>

#include "engine/async/CompositeSubscription.h"
#include "engine/async/Subject.h"
#include "engine/async/TweenHandle.h"
#include "engine/core/Lifetime.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"
#include "engine/scene/Handle.h"

namespace common {
class PreferencesService;
}

namespace game::shared {
class PurchaseService;
}

namespace game::race {

class IRaceScreen;
class RaceHUD;

/// Idle (multiplier 1, button pressable, display hidden) → a press → burning (multiplier rising to the boost, button
/// not pressable, display shown, the seconds counting down on scaled frame time and saved at each step) → the
/// countdown ends or the boost is cut → idle. The saved seconds are read clamped to 0..`RaceNitroDuration`. A car
/// without a display leaves the display steps out. Main thread only.
class RaceNitroController final : public engine::IInitializable, public engine::IDisposable {
public:
    using Inject = engine::Deps<IRaceScreen&, shared::PurchaseService&, common::PreferencesService&>;

    /// Preferences key of the boost seconds left, a float; never deleted, written without flushing.
    static constexpr std::string_view NitroKey = "nitro_duration_left";
    /// Seconds of the display's fade.
    static constexpr float FadeSeconds = 0.2f;

    RaceNitroController(IRaceScreen& screen, shared::PurchaseService& purchases,
                        common::PreferencesService& preferences);
    ~RaceNitroController() override;

    engine::Subject<> NitroStarted;
    engine::Subject<> NitroStopped;

    /// Listens to the nitro button.
    void Initialize() override;
    /// With the car's display: hides it, shows the stock and the saved seconds and makes sure no boost burns.
    /// Nothing at all without a display.
    void Setup(RaceHUD* hud);
    /// A press: resumes the saved seconds, or spends one nitro for a full boost; nothing with neither.
    void TryToStartNitroConsumption();
    /// Cuts the boost; the saved seconds keep what was left.
    void StopNitroConsumption();
    float GetSavedNitroLeft() const;
    void SetSavedNitroLeft(float seconds);
    /// Saves a full boost and shows the new stock; returns its seconds.
    float ConsumeNitro();
    void UpdateNitroView(float seconds);
    void Dispose() override;

    /// Read by the car's movement every step.
    float NitroSpeedMult = 1;
    bool IsBurning() const { return _nitroDurationTween.IsActive(); }

private:
    void StartNitroConsumption(float seconds);
    void FadeDisplay(float alpha);
    void MoveSpeedMult(float to);

    IRaceScreen* _screen;
    shared::PurchaseService* _purchaseService;
    common::PreferencesService* _preferences;
    engine::CompositeSubscription _disposables;
    engine::Handle<RaceHUD> _hud;
    engine::TweenHandle _hudTween;
    engine::TweenHandle _speedMultTween;
    engine::TweenHandle _nitroDurationTween;
    engine::Lifetime _life;  // Owns the multiplier and countdown tweens.
};

}  // namespace game::race
