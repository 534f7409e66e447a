// Sweeps a glint across a UI element over and over, its colour, tilt, width and glow changing as it goes.
#pragma once

#include <boost/describe.hpp>

#include <string_view>

#include "engine/async/Ease.h"
#include "engine/async/TweenHandle.h"
#include "engine/async/TweenOptions.h"
#include "engine/core/Gradient.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace common {

class ShineImage;

/// Off when made. Each sweep lasts `_shineTime`: location and colour run once across it, while tilt, width and glow
/// go from their start to their maximum and back.
class ShineTweenAnimator final : public engine::Component {
public:
    static constexpr std::string_view ShineKeyword = "SHINE_ON";

    bool IsAnimating() const { return _tween.IsActive(); }
    /// Switches the shine on and starts the sweeps anew, completing any running ones.
    void Animate();
    /// Switches the shine off and completes the running sweeps.
    void Stop();

private:
    void Awake() override;
    void ApplyColor(float t);

    // The glint it drives. Each animator has a graphic of its own, which plays the part of a material copy.
    engine::Handle<ShineImage> _renderer;
    float _shineTime = 0.5f;
    engine::Ease _ease = engine::Ease::Linear;
    engine::LoopType _loopType = engine::LoopType::Restart;
    engine::Gradient _color;
    float _startAngle = 0;
    float _maxAngle = 0;
    float _startWidth = 0.05f;
    float _maxWidth = 0.1f;
    float _startGlow = 0.4f;
    float _maxGlow = 1;
    engine::TweenHandle _tween;
    float _backTweenTime = 0;
    float _colorPercent = 0;  // Kept as the sweep goes; nothing reads it.

    BOOST_DESCRIBE_CLASS(ShineTweenAnimator, (engine::Component), (), (),
                         (_renderer, _shineTime, _ease, _loopType, _color, _startAngle, _maxAngle, _startWidth,
                          _maxWidth, _startGlow, _maxGlow))
};

}  // namespace common
