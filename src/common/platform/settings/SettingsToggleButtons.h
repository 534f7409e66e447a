// A switch made of an on button and an off button: the chosen side shows green, the other red.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

namespace common {

class SettingsToggleButtons final : public engine::Component {
public:
    /// The new state, when a press chooses the side that was not chosen.
    engine::Subject<bool> OnToggled;

    static inline const glm::vec4 ActiveColor{0.4f, 1.0f, 0.4f, 1.0f};
    static inline const glm::vec4 InactiveColor{1.0f, 0.4f, 0.4f, 1.0f};

    /// Ignores the current state; otherwise stores it, raises OnToggled and recolours.
    void ChangeState(bool state);
    /// Stores and recolours without raising anything.
    void ApplyStateImmediately(bool state);
    /// Recolours the two images after the state.
    void ToggleButton();
    bool State() const { return _state; }

    /// For a switch built in code rather than content: its parts, after which it listens to the new buttons.
    void Wire(engine::Handle<engine::Button> onButton, engine::Handle<engine::Button> offButton,
              engine::Handle<engine::Graphic> onImage, engine::Handle<engine::Graphic> offImage);

private:
    void Awake() override;
    void OnDestroy() override;
    void Listen();

    engine::Handle<engine::Button> _onButton;
    engine::Handle<engine::Button> _offButton;
    engine::Handle<engine::Graphic> _onImage;
    engine::Handle<engine::Graphic> _offImage;
    bool _state = false;
    engine::Subscription _onClicks;
    engine::Subscription _offClicks;

    BOOST_DESCRIBE_CLASS(SettingsToggleButtons, (Component), (), (),
                         (_onButton, _offButton, _onImage, _offImage, _state))
};

}  // namespace common
