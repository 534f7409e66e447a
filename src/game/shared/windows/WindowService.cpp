/*
 * Makes the pop-up windows once, hidden, and then shows, closes and logs them by kind. `Setup`
 * must run first: it gives the factory its parent and fills `_windows`, where the other calls look
 * a window up. The update offer is kept in a field of its own, so showing and closing branch on
 * its kind and switch its canvas group here.
 */
#include "game/shared/windows/WindowService.h"

#include "common/framework/logging/TesselLogger.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shared/windows/LootBoxOfferWindow.h"
#include "game/shared/windows/RaceFailedWindow.h"
#include "game/shared/windows/RaceSuccessWindow.h"
#include "game/shared/windows/RatingNeededWindow.h"
#include "game/shared/windows/RatingSuggestWindow.h"
#include "game/shared/windows/RewardedOfferWindow.h"
#include "game/shared/windows/WindowFactory.h"
#include "game/shared/windows/common/NoAvailableRewardedWindow.h"
#include "game/shared/windows/common/NotEnoughMoneyWindow.h"

namespace game::shared {

using common::WindowType;

namespace {

void Log(WindowType type, const char* what) {
    common::TesselLogger::Log(fmt::format("Window {} {}", engine::EnumName(type), what), WindowService::LogColor,
                              common::TesselLogTag::Gameplay);
}

}  // namespace

WindowService::WindowService(WindowFactory& windowFactory) : _windowFactory(&windowFactory) {
    _windows.reserve(9);
}

void WindowService::Setup(engine::Node& windowsParent) {
    // Must come before the first window is made, since `CreateWindow` throws without a parent.
    _windowFactory->SetWindowsParent(windowsParent);
    // The type_identity argument only carries T, which lets the lambda deduce the window class. A
    // template whose root lacks that class throws here and ends the set-up with the later windows
    // unmade.
    auto add = [this]<typename T>(WindowType type, std::type_identity<T>) {
        _windows[type] = &_windowFactory->CreateWindow<T>(type);
    };
    add(WindowType::GarageRewardOffer, std::type_identity<RewardedOfferWindow>());
    add(WindowType::IdleRatingNeeded, std::type_identity<RatingNeededWindow>());
    add(WindowType::RaceFailedPopUp, std::type_identity<RaceFailedWindow>());
    add(WindowType::RaceSuccessPopUp, std::type_identity<RaceSuccessWindow>());
    add(WindowType::LootBoxOffer, std::type_identity<LootBoxOfferWindow>());
    add(WindowType::IdleRatingSuggest, std::type_identity<RatingSuggestWindow>());
    add(WindowType::NoAvailableRewarded, std::type_identity<NoAvailableRewardedWindow>());
    add(WindowType::NotEnoughMoney, std::type_identity<NotEnoughMoneyWindow>());
    _updateOffer = &_windowFactory->CreateWindow<common::UpdateOfferWindow>(WindowType::UpdateOffer);

    // Hiding runs each window's Cleanup before it has started, let alone been set up.
    for (WindowType type : CreationOrder) {
        if (type == WindowType::UpdateOffer)
            ShowUpdateOffer(false);
        else if (BaseWindow* window = GetWindow<BaseWindow>(type))
            window->Hide();
    }
}

// The window must have been made by `Setup`. This shows it with whatever it was last filled with;
// the actions come from the window's own `Setup`.
void WindowService::Show(WindowType type) {
    if (type == WindowType::UpdateOffer)
        ShowUpdateOffer(true);
    else
        GetWindow<BaseWindow>(type)->Show();
    Log(type, "opened");
}

// A kind without a window is passed over silently and not logged. Closing a hidden window runs its
// `Cleanup` once more, so that has to bear repeating.
void WindowService::Close(WindowType windowType) {
    if (windowType == WindowType::UpdateOffer) {
        if (!_updateOffer) return;
        ShowUpdateOffer(false);
    } else {
        BaseWindow* window = GetWindow<BaseWindow>(windowType);
        if (!window) return;
        window->Hide();
    }
    Log(windowType, "closed");
}

// Serves the kinds whose `Setup` takes a single action and nothing else.
void WindowService::Open(WindowType type, std::function<void()> action) {
    switch (type) {
        case WindowType::NoAvailableRewarded:
            Open<NoAvailableRewardedWindow>(type).Setup(std::move(action));
            return;
        case WindowType::NotEnoughMoney:
            Open<NotEnoughMoneyWindow>(type).Setup(std::move(action));
            return;
        case WindowType::UpdateOffer:
            Open<common::UpdateOfferWindow>(type).Setup(std::move(action));
            return;
        default:
            // Tells a window that was not made from one that needs more than this call can pass,
            // such as IdleRatingNeeded with its two ratings. Either way it throws before anything
            // is shown.
            if (!GetWindow<BaseWindow>(type)) throw MissingWindow(type);
            throw std::invalid_argument(fmt::format(
                "Window {} is set up with more than one action; open it by its class", engine::EnumName(type)));
    }
}

// Does nothing before the window is made. The node stays in place either way; only transparency
// and touches change.
void WindowService::ShowUpdateOffer(bool shown) {
    common::UpdateOfferWindow* window = _updateOffer.Get();
    if (!window) return;
    if (engine::CanvasGroup* group = window->GetComponent<engine::CanvasGroup>()) {
        group->Alpha = shown ? 1.0f : 0.0f;
        group->Interactable = shown;
        group->BlocksRaycasts = shown;
    }
    // Outside the group check, so the window drops its set-up on hiding even when it has no canvas
    // group.
    if (!shown) window->Cleanup();
}

}  // namespace game::shared
