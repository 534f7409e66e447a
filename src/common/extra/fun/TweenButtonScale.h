// Swells a button once as a finger comes down on it.
#pragma once

#include <boost/describe.hpp>

#include "engine/async/TweenHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Button;
}

namespace common {

/// On the button's node. The scale grows by `_scale` and comes back once, without overshoot, in 0.2 s.
class TweenButtonScale final : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr float PunchSeconds = 0.2f;

    /// Completes a running swell first.
    void PlayAnimation();

    void OnPointerDown(engine::PointerEvent& /*event*/) override { PlayAnimation(); }

private:
    void Awake() override;
    void OnDestroy() override;

    float _scale = 0.08f;
    engine::Handle<engine::Button> _button;
    engine::TweenHandle _tween;

    BOOST_DESCRIBE_CLASS(TweenButtonScale, (engine::Component), (), (), (_scale))
};

}  // namespace common
