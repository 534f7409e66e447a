// Tells the player that the balance is too low for what they tried to buy.
#pragma once

#include <boost/describe/class.hpp>

#include <functional>

#include "engine/scene/Handle.h"
#include "game/shared/windows/BaseWindow.h"

namespace engine {
class Button;
}

namespace game::shared {

/// The window of kind NotEnoughMoney, with one button that closes it.
class NotEnoughMoneyWindow final : public BaseWindow {
public:
    void Initialize() override;
    /// A click on the close button runs `onClose`; each call adds one more listener, and hiding drops them all.
    void Setup(std::function<void()> onClose);
    void Cleanup() override;

    engine::Button* CloseButton() const { return _closeButton.Get(); }
    /// For a window built in code rather than content.
    void WireCloseButton(engine::Handle<engine::Button> closeButton) { _closeButton = std::move(closeButton); }

private:
    engine::Handle<engine::Button> _closeButton;

    BOOST_DESCRIBE_CLASS(NotEnoughMoneyWindow, (BaseWindow), (), (), (_closeButton))
};

}  // namespace game::shared
