// What the windows' set-ups share: listening to a button for one opening, and writing numbers into texts.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Label;
class Lifetime;
}  // namespace engine

namespace game::shared {

struct WindowSetup final {
    /// A click on `button` runs `action` when it is set; the listener lasts until the button's listeners are
    /// removed or `owner` ends. Nothing happens without a button.
    static void Listen(const engine::Handle<engine::Button>& button, std::function<void()> action,
                       engine::Lifetime& owner);
    /// Nothing happens without a label.
    static void Write(const engine::Handle<engine::Label>& label, std::string text);
    /// At most one decimal, rounded half away from zero, without a trailing ".0": 12.25 gives "12.3", 12 gives "12".
    static std::string OneDecimal(float value);
    /// "Current rating: N", the rating rounded up to a whole number.
    static std::string CurrentRating(float rating);
};

}  // namespace game::shared
