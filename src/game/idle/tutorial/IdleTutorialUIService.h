// What the idle tutorial shows on the HUD: it dims the screen, lifts the one control to press above the dimming,
// points the finger at it, and blocks groups of buttons so that the player follows the lesson.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"
#include "engine/scene/Handle.h"

namespace engine {
class Node;
class RectTransform;
}  // namespace engine

namespace game::shared {
class MainUIController;
}

namespace game::idle {

class IdleGameUI;

/// Where the finger sits on a control, in the control's own space, and how it is turned (Euler degrees).
struct FingerPlacement {
    glm::vec2 Position{0.0f};
    glm::vec3 Rotation{0.0f};
};

/// Bound in the Idle scene as itself and its initialise hook, after the scene's state machine, whose set-up gives
/// the HUD its tuning items first. Positions under the home parents are recorded as the scene starts and hold for
/// that scene: a lifted control goes back to the place it had then. Bonus buttons are never blocked.
class IdleTutorialUIService final : public engine::IInitializable {
public:
    using Inject = engine::Deps<IdleGameUI&, shared::MainUIController&>;

    static constexpr float HintShowSeconds = 0.5f;
    static constexpr float HintHideSeconds = 1.0f;

    IdleTutorialUIService(IdleGameUI& ui, shared::MainUIController& mainUIController);

    /// Records the home positions, frees every stat and left button and hides the tap-and-hold hint at once.
    void Initialize() override;

    void ShowHintTapNHold(bool show);

    void BlockAllButtonsAndInteractionExceptBonuses();
    void BlockLeftButtons();
    void BlockAllLeftButtonsExceptTuning();
    void BlockAllButtonsAndInteractionExceptBonusesNTuning();
    /// Frees the tuning button; blocks or frees the garage and race buttons.
    void BlockGarageAndRace(bool block);
    /// Garage, tuning, power and stamina free; race and income blocked.
    void BlockButtonsForPowerSaving();

    /// Each lifts its control above the dimming and points the finger at it, or puts it back and hides the finger.
    void EnableTuningButtonFade(bool enable);
    void EnableStaminaFade(bool enable);
    void EnablePowerFade(bool enable);
    void EnableGarageSelectFade(bool enable);
    /// Lifting the race button also frees it.
    void EnableRaceSelectFade(bool enable);
    /// The first tuning item, without the finger; the panel's layout holds still while it is lifted.
    void EnableTuningSelectFade(bool enable);

    FingerPlacement CalculateStaminaFingerPositionAndRotation() const;
    FingerPlacement CalculatePowerFingerPositionAndRotation() const;
    FingerPlacement CalculateTuningFingerPositionAndRotation() const;
    FingerPlacement CalculateGarageFingerPositionAndRotation() const;
    FingerPlacement CalculateRaceFingerPositionAndRotation() const;

private:
    enum class Control { Stamina, Power, Tuning, Garage, Race };

    void Highlight(Control control, bool enable);
    engine::RectTransform* RectOf(Control control) const;
    engine::Node* HomeOf(Control control) const;
    std::int32_t IndexOf(Control control) const;
    FingerPlacement PlacementOf(Control control) const;
    engine::Node* FirstTuningItem() const;

    engine::Handle<IdleGameUI> _ui;
    shared::MainUIController* _mainUIController;
    std::int32_t _staminaButtonChildIndex = 0;
    std::int32_t _powerButtonChildIndex = 0;
    std::int32_t _tuningButtonChildIndex = 0;
    std::int32_t _garageButtonChildIndex = 0;
    std::int32_t _raceButtonChildIndex = 0;
    std::int32_t _firstTuningSelectButtonChildIndex = 0;
};

}  // namespace game::idle
