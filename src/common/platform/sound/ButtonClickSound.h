// Put on a button: the menu click as a finger goes down on it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace common {

/// Plays on every press, before the button knows whether the press becomes a click.
class ButtonClickSound final : public engine::Component, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEvent& event) override;
    void PlaySound();
};

}  // namespace common
