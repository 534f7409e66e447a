// The idle HUD's button that opens the tuning panel, showing how many tunings are bought.
#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Label;
}

namespace game::idle {

class IdleNotifyButton;

class TuningPanelOpenButton final : public engine::Component {
public:
    /// The button it wraps, with the badge for tunings that can be bought now.
    engine::Handle<IdleNotifyButton> NotifyButton;

    /// "{0} / {1}".
    void SetTuningProgress(int purchased, int total);
    void Block(bool block);

private:
    engine::Handle<engine::Label> _tuningProgress;

    BOOST_DESCRIBE_CLASS(TuningPanelOpenButton, (engine::Component), (NotifyButton), (), (_tuningProgress))
};

}  // namespace game::idle
