// The persistent object "[Input Module]": the UI toolkit's event system, through which touches reach UI controls.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class EventSystem;
}

namespace root {

/// Makes sure the world's event system runs from the moment the object wakes, before any canvas asks for it, and
/// hands it out to whoever switches UI touches off and on.
class UiInputModule final : public engine::Component {
public:
    /// Valid once the object has woken.
    engine::EventSystem& Events() const { return *_events; }

private:
    void Awake() override;

    engine::EventSystem* _events = nullptr;  // A world system: lives as long as the world.
};

}  // namespace root
