// The notice the Idle scene puts up in place of the loading curtain when the drive cannot be loaded.
#pragma once

#include <boost/describe.hpp>

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace game::idle {

/// In the Idle scene, its panel hidden until `Show`.
class IdleLoadFailedView final : public engine::Component {
public:
    /// Shows the panel with `reason` under its title.
    void Show(std::string_view reason);
    bool Shown() const;

private:
    engine::Handle<engine::Node> _panel;
    engine::Handle<engine::Label> _reason;

    BOOST_DESCRIBE_CLASS(IdleLoadFailedView, (engine::Component), (), (), (_panel, _reason))
};

}  // namespace game::idle
