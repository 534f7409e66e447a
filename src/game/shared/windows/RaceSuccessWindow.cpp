/*
 * Runs an endless swing whose every step moves the pointer and rewrites the reward label. `Setup`
 * stores the reward, ties the buttons and starts the swing; a click on take profit or `Cleanup`
 * ends it.
 */
#include "game/shared/windows/RaceSuccessWindow.h"

#include <fmt/format.h>

#include "common/extensions/TweenExtensions.h"
#include "engine/async/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/shared/formatting/PriceValidator.h"
#include "game/shared/windows/WindowSetup.h"

namespace game::shared {

void RaceSuccessWindow::Initialize() {
    Type = common::WindowType::RaceSuccessPopUp;
}

void RaceSuccessWindow::Setup(std::function<void(const boost::multiprecision::cpp_int&)> onTakeProfit,
                              std::function<void()> onSkipWheel, boost::multiprecision::cpp_int originalReward) {
    // Stored before the swing starts, because each step computes `Profit` from it.
    _originalReward = std::move(originalReward);
    WindowSetup::Listen(SkipWheelButton, std::move(onSkipWheel), Life());
    WindowSetup::Listen(
        TakeProfitButton,
        [this, onTakeProfit = std::move(onTakeProfit)] {
            // The pointer is stopped first, so the profit is worked out for the place where it
            // rests. The action receives a reference to a local, valid only during the call.
            StopRoulette();
            const boost::multiprecision::cpp_int profit = Profit();
            engine::Log::Info("<color=white>Profit : {}</color>", profit.str());
            if (onTakeProfit) onTakeProfit(profit);
        },
        Life());

    // A second `Setup` without a hide between would otherwise leave two swings driving the same
    // pointer.
    common::TweenExtensions::KillIfValid(_tween);
    _tween = engine::Tween::Value<float>(-1.0f, 1.0f, SwingSeconds, [this](float value) { OnSwing(value); })
                 .SetEase(engine::Ease::InOutQuart)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetOwner(Life());
}

void RaceSuccessWindow::OnSwing(float value) {
    _rewardPercent = value;
    // The sign turns the pointer against the value: -1 gives +70 degrees, 0.5 gives -35.
    if (engine::Node* pointer = _pointer.Get()) pointer->SetLocalEulerAngles({0.0f, 0.0f, value * -SwingDegrees});
    WindowSetup::Write(_reward, PriceValidator::AsInGamePrice(Profit()) + " $");
}

boost::multiprecision::cpp_int RaceSuccessWindow::Profit() const {
    // Fixed point with six decimals, as every price multiplier is applied.
    const auto micro = static_cast<long long>(CalculateProfitMultiply() * 1'000'000.0f);
    // Multiplies before dividing, as the integer division drops the fraction: 1500 * 1000000 /
    // 1000000 is 1500, while 1500 / 1000000 first would give 0. The product cannot overflow, since
    // cpp_int grows as needed.
    return _originalReward * micro / 1'000'000;
}

void RaceSuccessWindow::StopRoulette() {
    common::TweenExtensions::KillIfValid(_tween);
}

void RaceSuccessWindow::Cleanup() {
    StopRoulette();
    if (SkipWheelButton) SkipWheelButton->RemoveAllClickListeners();
    if (TakeProfitButton) TakeProfitButton->RemoveAllClickListeners();
}

}  // namespace game::shared
