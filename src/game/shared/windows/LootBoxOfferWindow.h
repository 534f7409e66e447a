// Offers two chests: the small one free on the left, the big one for a rewarded advert on the right.
#pragma once

#include <boost/describe/class.hpp>

#include <functional>

#include "engine/async/CompositeSubscription.h"
#include "engine/scene/Handle.h"
#include "game/shared/windows/BaseWindow.h"
#include "game/shared/windows/LootBoxPanel.h"

namespace game::shared {

/// The window of kind LootBoxOffer, opened by the idle distance chests and after a won race. Whoever opens it fills
/// the panels (`LeftChest`, `RightChest`) with the boxes' looks.
class LootBoxOfferWindow final : public BaseWindow {
public:
    void Initialize() override;
    /// A choice of the left chest runs `onDefault`, of the right one `onRewarded`, until the window is hidden.
    void Setup(std::function<void()> onDefault, std::function<void()> onRewarded);
    /// Ends the choices' subscriptions.
    void Cleanup() override;
    void Dispose() override;

    LootBoxPanel* LeftChest() const { return _leftChest.Get(); }
    LootBoxPanel* RightChest() const { return _rightChest.Get(); }

private:
    engine::Handle<LootBoxPanel> _leftChest;
    engine::Handle<LootBoxPanel> _rightChest;
    engine::CompositeSubscription _disposables;

    BOOST_DESCRIBE_CLASS(LootBoxOfferWindow, (BaseWindow), (), (), (_leftChest, _rightChest))
};

}  // namespace game::shared
