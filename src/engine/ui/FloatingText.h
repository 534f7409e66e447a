// A number or word that pops up, rises and fades away: a gain, a bonus, time added.
#pragma once

#include <boost/describe.hpp>
#include <functional>
#include <glm/vec2.hpp>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class Label;

/// On a node with a RectTransform, a CanvasGroup and a Label (its own or a child's). `Play` starts from where the
/// node is: it pops in over `PopSeconds`, rises `Rise` units over `Seconds` and fades out over the last `FadeShare`
/// of them, in real time; then it stops and calls `Finished`. Switching the component off freezes it where it is.
class FloatingText final : public Component {
public:
    float Seconds = 1.0f;
    float Rise = 90;
    float FadeShare = 0.5f;
    float PopSeconds = 0.15f;
    /// Called once when the flight ends (not when stopped); the pool returns it.
    std::function<void(FloatingText&)> Finished;

    void Play();
    void Play(std::string_view text);
    void Stop();
    bool Playing() const { return _playing; }
    Label* Text() const;

private:
    void Update() override;
    void Show(float t);

    bool _playing = false;
    float _time = 0;
    glm::vec2 _start{0.0f};

    BOOST_DESCRIBE_CLASS(FloatingText, (Component), (Seconds, Rise, FadeShare, PopSeconds), (), ())
};

}  // namespace engine
