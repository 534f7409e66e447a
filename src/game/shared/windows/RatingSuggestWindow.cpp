/*
 * Writes the current and the optimal rating and ties one action to each of the two buttons until
 * the window is hidden.
 */
#include "game/shared/windows/RatingSuggestWindow.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/shared/windows/WindowSetup.h"

namespace game::shared {

void RatingSuggestWindow::Initialize() {
    Type = common::WindowType::IdleRatingSuggest;
}

// The optimal rating comes before the current one. Nothing in this class hides the window on a
// click, so closing it is left to the two actions.
void RatingSuggestWindow::Setup(float preferableRating, float currentRating, std::function<void()> onOk,
                                std::function<void()> onRaceAnyway) {
    WindowSetup::Write(_currentRating, WindowSetup::CurrentRating(currentRating));
    WindowSetup::Write(_neededRating, fmt::format("Optimal rating: {}", WindowSetup::OneDecimal(preferableRating)));
    WindowSetup::Listen(OkButton, std::move(onOk), Life());
    WindowSetup::Listen(RaceAnywayButton, std::move(onRaceAnyway), Life());
}

void RatingSuggestWindow::Cleanup() {
    if (OkButton) OkButton->RemoveAllClickListeners();
    if (RaceAnywayButton) RaceAnywayButton->RemoveAllClickListeners();
}

}  // namespace game::shared
