// Offers another try or the way back to the city after a lost race.
#pragma once

#include <boost/describe/class.hpp>

#include <functional>

#include "engine/scene/Handle.h"
#include "game/shared/windows/BaseWindow.h"

namespace engine {
class Button;
}

namespace game::shared {

/// The window of kind RaceFailedPopUp. It does not close itself: the race end closes every window before it loads
/// the next scene.
class RaceFailedWindow final : public BaseWindow {
public:
    engine::Handle<engine::Button> TryAgainButton;
    engine::Handle<engine::Button> ReturnButton;

    void Initialize() override;
    void Setup(std::function<void()> onTryAgain, std::function<void()> onReturn);
    /// Removes every listener of both buttons.
    void Cleanup() override;

private:
    BOOST_DESCRIBE_CLASS(RaceFailedWindow, (BaseWindow), (TryAgainButton, ReturnButton), (), ())
};

}  // namespace game::shared
