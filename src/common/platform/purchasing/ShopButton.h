// The shop's button on the HUD; it has no behaviour of its own.
#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}

namespace common {

class ShopButton final : public engine::Component {
private:
    engine::Handle<engine::Button> _button;

    BOOST_DESCRIBE_CLASS(ShopButton, (Component), (), (), (_button))
};

}  // namespace common
