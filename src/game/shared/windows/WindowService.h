// The only way to the pop-up windows: one of each kind, made hidden at start-up and shown and hidden in place.
#pragma once

#include <fmt/format.h>
#include <glm/vec4.hpp>

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

#include "common/data/configs/WindowType.h"
#include "common/platform/IWindowService.h"
#include "common/platform/remote/UpdateOfferWindow.h"
#include "engine/core/EnumNames.h"
#include "engine/inject/Deps.h"
#include "engine/scene/Handle.h"
#include "game/shared/windows/BaseWindow.h"

namespace engine {
class Node;
}

namespace game::shared {

class WindowFactory;

/// One instance for the whole run. There is no stack and no queue: opening a window leaves the others as they are
/// and closing one touches nothing else; windows made later draw above earlier ones. Opening a shown window shows
/// it again (the swell restarts and the caller's set-up runs again). The windows live under the HUD; a handle to
/// one that was destroyed reads as no window.
///
/// The forced-update window is a platform component of its own rather than a BaseWindow: the service shows and
/// hides it through the canvas group on its root and calls its `Setup` and `Cleanup` itself.
class WindowService final : public common::IWindowService {
public:
    using Inject = engine::Deps<WindowFactory&>;
    using Interfaces = engine::Implements<common::IWindowService>;

    /// Of the service's log lines.
    static constexpr glm::vec4 LogColor{168.0f / 255.0f, 201.0f / 255.0f, 0.0f, 1.0f};
    /// The kinds in the order they are made, and so drawn.
    static constexpr common::WindowType CreationOrder[] = {
        common::WindowType::GarageRewardOffer,   common::WindowType::IdleRatingNeeded,
        common::WindowType::RaceFailedPopUp,     common::WindowType::RaceSuccessPopUp,
        common::WindowType::LootBoxOffer,        common::WindowType::IdleRatingSuggest,
        common::WindowType::NoAvailableRewarded, common::WindowType::NotEnoughMoney,
        common::WindowType::UpdateOffer};

    explicit WindowService(WindowFactory& windowFactory);

    /// Makes every window under `windowsParent` and hides each, in creation order. Called once, at start-up; the
    /// first failure (a missing template, a template without its kind's window) stops it.
    void Setup(engine::Node& windowsParent);

    /// Shows the window of the kind and returns it for the caller to set up. Throws std::runtime_error "Window
    /// prefab for type {0} does not exist" when there is none of class T.
    template <typename T>
    T& Open(common::WindowType windowType) {
        T* window = GetWindow<T>(windowType);
        if (!window) throw MissingWindow(windowType);
        Show(windowType);
        return *window;
    }
    void Close(common::WindowType windowType) override;
    /// The window of the kind if there is one of class T.
    template <typename T>
    T* GetWindow(common::WindowType windowType) const {
        if constexpr (std::is_same_v<T, common::UpdateOfferWindow>) {
            return windowType == common::WindowType::UpdateOffer ? _updateOffer.Get() : nullptr;
        } else {
            static_assert(std::is_base_of_v<BaseWindow, T>, "a pop-up window derives from BaseWindow");
            auto found = _windows.find(windowType);
            return found == _windows.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
        }
    }

    /// For the windows with one button (no rewarded advert, not enough money, the update offer): shows it and
    /// makes the button run `action`. Throws as `Open` for a kind without a window, and std::invalid_argument for
    /// a kind whose set-up takes more than one action.
    void Open(common::WindowType type, std::function<void()> action) override;

private:
    static std::runtime_error MissingWindow(common::WindowType type) {
        return std::runtime_error(fmt::format("Window prefab for type {} does not exist", engine::EnumName(type)));
    }
    /// Shows the kind's window, which exists, and logs it.
    void Show(common::WindowType type);
    void ShowUpdateOffer(bool shown);

    WindowFactory* _windowFactory;
    std::unordered_map<common::WindowType, engine::Handle<BaseWindow>> _windows;
    engine::Handle<common::UpdateOfferWindow> _updateOffer;
};

}  // namespace game::shared
