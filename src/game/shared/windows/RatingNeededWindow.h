// Tells the player that the car's rating is below what the next race requires.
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

/// The window of kind IdleRatingNeeded, opened by the idle race button.
class RatingNeededWindow final : public BaseWindow {
public:
    engine::Handle<engine::Button> OkButton;

    void Initialize() override;
    /// Writes "Current rating: N" (rounded up to a whole number) and "Needed rating: N.N"; a click on OK runs `onOk`.
    void Setup(float preferableRating, float currentRating, std::function<void()> onOk);
    /// Removes every listener of the OK button.
    void Cleanup() override;

private:
    engine::Handle<engine::Label> _neededRating;
    engine::Handle<engine::Label> _currentRating;

    BOOST_DESCRIBE_CLASS(RatingNeededWindow, (BaseWindow), (OkButton), (), (_neededRating, _currentRating))
};

}  // namespace game::shared
