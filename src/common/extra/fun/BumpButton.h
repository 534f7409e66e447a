// Bumps a button when it is clicked: it swells, dips and settles, even while the game is paused.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec3.hpp>

#include <string>

#include "engine/async/Sequence.h"
#include "engine/async/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}

namespace common {

/// To 1.1 times its rest scale, to 0.9, and back, 0.1 s each on real time. Listens to its button while enabled.
class BumpButton final : public engine::Component {
public:
    static constexpr float StepSeconds = 0.1f;

    /// Ends a running bump where it stands and starts a new one.
    void AnimateBump();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Handle<engine::Button> _button;
    std::string _audioClip;  // Names a click sound; the button's own click sound plays instead.
    engine::Sequence _sequence;
    glm::vec3 _baseScale{1.0f};
    engine::Subscription _clicks;

    BOOST_DESCRIBE_CLASS(BumpButton, (engine::Component), (), (), (_button, _audioClip))
};

}  // namespace common
