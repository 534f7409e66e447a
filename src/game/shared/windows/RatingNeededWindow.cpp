/*
 * Writes the two ratings and ties the OK button to the caller's action until the window is hidden.
 */
#include "game/shared/windows/RatingNeededWindow.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/shared/windows/WindowSetup.h"

namespace game::shared {

void RatingNeededWindow::Initialize() {
    Type = common::WindowType::IdleRatingNeeded;
}

// Both ratings are floats, the needed one first, so swapped arguments compile without a word and
// show under the wrong captions.
void RatingNeededWindow::Setup(float preferableRating, float currentRating, std::function<void()> onOk) {
    WindowSetup::Write(_currentRating, WindowSetup::CurrentRating(currentRating));
    WindowSetup::Write(_neededRating, fmt::format("Needed rating: {}", WindowSetup::OneDecimal(preferableRating)));
    WindowSetup::Listen(OkButton, std::move(onOk), Life());
}

void RatingNeededWindow::Cleanup() {
    if (OkButton) OkButton->RemoveAllClickListeners();
}

}  // namespace game::shared
