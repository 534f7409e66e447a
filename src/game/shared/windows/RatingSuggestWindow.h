// Suggests more rating before the next race, and lets the player race anyway.
#pragma once

#include <boost/describe/class.hpp>

#include <functional>

#include "engine/scene/Handle.h"
#include "game/shared/windows/BaseWindow.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game::shared {

/// The window of kind IdleRatingSuggest, opened by the idle race button.
class RatingSuggestWindow final : public BaseWindow {
public:
    engine::Handle<engine::Button> OkButton;
    engine::Handle<engine::Button> RaceAnywayButton;

    void Initialize() override;
    /// Writes "Current rating: N" and "Optimal rating: N.N"; OK runs `onOk`, race anyway runs `onRaceAnyway`.
    void Setup(float preferableRating, float currentRating, std::function<void()> onOk,
               std::function<void()> onRaceAnyway);
    /// Removes every listener of both buttons.
    void Cleanup() override;

private:
    engine::Handle<engine::Label> _neededRating;
    engine::Handle<engine::Label> _currentRating;

    BOOST_DESCRIBE_CLASS(RatingSuggestWindow, (BaseWindow), (OkButton, RaceAnywayButton), (),
                         (_neededRating, _currentRating))
};

}  // namespace game::shared
