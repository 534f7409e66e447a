// A window with one button that closes it: what the not-enough-money and no-advert windows share.
#pragma once

#include <boost/describe/class.hpp>

#include <functional>

#include "engine/scene/Handle.h"
#include "game/shared/windows/BaseWindow.h"

namespace engine {
class Button;
}

namespace game::shared {

class OneButtonWindow : public BaseWindow {
public:
    /// A click on the close button runs `onClose`; each call adds one more listener, and hiding drops them all.
    void Setup(std::function<void()> onClose);
    void Cleanup() override;

    engine::Button* CloseButton() const { return _closeButton.Get(); }
    /// For a window built in code rather than content.
    void WireCloseButton(engine::Handle<engine::Button> closeButton) { _closeButton = std::move(closeButton); }

private:
    engine::Handle<engine::Button> _closeButton;

    BOOST_DESCRIBE_CLASS(OneButtonWindow, (BaseWindow), (), (), (_closeButton))
};

}  // namespace game::shared
