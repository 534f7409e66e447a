// Squashes and stretches an item when it is tapped, with a little hop if asked.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace common {

/// Steps of 0.1 s on game time. A tap during the wobble snaps it to its end (the uniform start width) first.
class FunTouchItem final : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr float StepSeconds = 0.1f;

    void Action();

    void OnPointerClick(engine::PointerEvent& /*event*/) override { Action(); }

private:
    void Start() override;

    bool _jump = false;
    float _jumpHeight = 0.16f;  // World units.
    engine::Sequence _funTouchSequence;
    glm::vec3 _startScale{1.0f};

    BOOST_DESCRIBE_CLASS(FunTouchItem, (engine::Component), (), (), (_jump, _jumpHeight))
};

}  // namespace common
