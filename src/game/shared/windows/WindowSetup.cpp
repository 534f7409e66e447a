/*
 * Wires window buttons to callers' actions and turns numbers into label text, keeping no state of
 * its own.
 */
#include "game/shared/windows/WindowSetup.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace game::shared {

void WindowSetup::Listen(const engine::Handle<engine::Button>& button, std::function<void()> action,
                         engine::Lifetime& owner) {
    if (!button) return;
    button->Clicked()
        .Subscribe([action = std::move(action)] {
            if (action) action();
        })
        .AddTo(owner);
}

void WindowSetup::Write(const engine::Handle<engine::Label>& label, std::string text) {
    if (label) label->Text = std::move(text);
}

std::string WindowSetup::OneDecimal(float value) {
    const double tenths = std::round(double(value) * 10.0);
    std::string text = fmt::format("{:.1f}", tenths / 10.0);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    // A rating such as -0.04 rounds to minus zero and would read "-0".
    if (text == "-0") text = "0";
    return text;
}

std::string WindowSetup::CurrentRating(float rating) {
    return fmt::format("Current rating: {}", OneDecimal(std::ceil(rating)));
}

}  // namespace game::shared
