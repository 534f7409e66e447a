// A reward wheel after a won race: a pointer swings to and fro over multipliers until the player takes the profit.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/multiprecision/cpp_int.hpp>

#include <functional>

#include "engine/async/TweenHandle.h"
#include "engine/scene/Handle.h"
#include "game/shared/windows/BaseWindow.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace game::shared {

/// The window of kind RaceSuccessPopUp. It is made and closed with the other race windows; the race flow opens the
/// chest offer instead, so nothing opens it yet.
class RaceSuccessWindow final : public BaseWindow {
public:
    static constexpr float SwingSeconds = 2.0f;  ///< One sweep from one end of the wheel to the other.
    static constexpr float SwingDegrees = 70.0f;

    engine::Handle<engine::Button> SkipWheelButton;
    engine::Handle<engine::Button> TakeProfitButton;

    void Initialize() override;
    /// Starts the wheel; taking the profit stops it and hands `onTakeProfit` the reward times the multiplier.
    void Setup(std::function<void(const boost::multiprecision::cpp_int&)> onTakeProfit,
               std::function<void()> onSkipWheel, boost::multiprecision::cpp_int originalReward);
    void StopRoulette();
    /// The reward at the wheel's multiplier, which is 1 wherever the pointer is.
    boost::multiprecision::cpp_int Profit() const;
    /// -1..1, where the pointer is on the wheel.
    float RewardPercent() const { return _rewardPercent; }
    /// Stops the wheel without completing it and removes every listener of both buttons.
    void Cleanup() override;

private:
    float CalculateProfitMultiply() const { return 1.0f; }
    void OnSwing(float value);

    engine::Handle<engine::Label> _reward;
    engine::Handle<engine::Node> _pointer;
    engine::TweenHandle _tween;
    float _rewardPercent = 1;
    boost::multiprecision::cpp_int _originalReward = 0;

    BOOST_DESCRIBE_CLASS(RaceSuccessWindow, (BaseWindow), (SkipWheelButton, TakeProfitButton), (), (_reward, _pointer))
};

}  // namespace game::shared
