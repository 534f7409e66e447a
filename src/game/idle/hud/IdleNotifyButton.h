// A HUD button with a badge that tells the player something new is behind it: the garage, the tuning panel.
#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game::shared {
class NotifyLabel;
}

namespace game::idle {

/// Blocked, it takes no clicks, hides its badge and shows its block cover.
class IdleNotifyButton final : public engine::Component {
public:
    engine::Handle<engine::Button> Button;

    /// Fades the badge in or out over a second.
    void ShowNotify(bool show);
    void ShowNotifyImmediate(bool show);
    void Block(bool block);

private:
    engine::Handle<engine::Node> _blockView;
    engine::Handle<shared::NotifyLabel> _notifyLabel;

    BOOST_DESCRIBE_CLASS(IdleNotifyButton, (engine::Component), (Button), (), (_blockView, _notifyLabel))
};

}  // namespace game::idle
