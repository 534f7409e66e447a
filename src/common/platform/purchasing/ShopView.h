// The shop screen on the main HUD; the HUD closes it with its close button, and nothing opens it.
#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}

namespace common {

class ShopView final : public engine::Component {
public:
    engine::Handle<engine::Button> CloseButton;

private:
    BOOST_DESCRIBE_CLASS(ShopView, (Component), (CloseButton), (), ())
};

}  // namespace common
