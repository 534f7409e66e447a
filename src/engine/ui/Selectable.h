// The base of UI controls: whether it can be used, and its normal, pressed and disabled looks.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(SelectionState, Normal, Pressed, Disabled)

/// Tints `TargetGraphic` (its own node's graphic when empty) by the colour of its state and, while pressed, draws its
/// whole node a little smaller, easing between looks over `FadeSeconds` of real time. It is interactable when
/// `Interactable` is on and every CanvasGroup above allows it; a control that is not still takes the touches that
/// land on it, and does nothing with them.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable = true;
    Handle<Graphic> TargetGraphic;
    glm::vec4 NormalColor{1.0f};
    glm::vec4 PressedColor{0.82f, 0.82f, 0.82f, 1.0f};
    glm::vec4 DisabledColor{0.62f, 0.62f, 0.62f, 0.8f};
    /// The node's drawn scale while pressed.
    float PressedScale = 0.94f;
    float FadeSeconds = 0.08f;

    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }
    SelectionState State() const;
    /// The scale it is drawn at now, about its rect's centre; 1 at rest.
    float VisualScale() const { return _scale; }
    /// Jumps to the look of the current state (after a scene is built, or in tests).
    void SnapToState();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    Selectable() = default;
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    Graphic* Target() const;
    glm::vec4 TargetColor() const;

    bool _pressed = false;
    float _scale = 1;

    BOOST_DESCRIBE_CLASS(Selectable, (Component),
                         (Interactable, TargetGraphic, NormalColor, PressedColor, DisabledColor, PressedScale,
                          FadeSeconds),
                         (), ())
};

}  // namespace engine
