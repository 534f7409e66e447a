// Offers two chests: the small one free on the left, the big one for a rewarded advert on the right.
#pragma once

#include <boost/describe/class.hpp>

#include <functional>

// Complete, so that the window factory can resolve what `Construct` takes.
#include "common/data/staticdata/IStaticDataService.h"
#include "common/framework/input/IInputService.h"
#include "engine/async/CompositeSubscription.h"
#include "engine/scene/Handle.h"
#include "game/shared/windows/BaseWindow.h"
#include "game/shared/windows/LootBoxPanel.h"

namespace common {
struct LootBoxData;
}

namespace game::shared {

/// The window of kind LootBoxOffer, opened by the idle distance chests and after a won race. While it is set up
/// the road takes no touches: the input service is off from `Setup` until the window hides.
class LootBoxOfferWindow final : public BaseWindow {
public:
    /// The window factory calls it as it makes the window.
    void Construct(const common::IStaticDataService& staticData, common::IInputService& inputService);
    void Initialize() override;
    /// Switches the input off, ending any touch; shows `smallBox` on the left and `bigBox` on the right. A choice
    /// of the left chest runs `onDefault`, of the right one `onRewarded`, until the window is hidden.
    void Setup(const common::LootBoxData& smallBox, const common::LootBoxData& bigBox, std::function<void()> onDefault,
               std::function<void()> onRewarded);
    /// The panel shows the box rarity's big or small chest picture, "{Rarity} Chest" and the box's description.
    /// Throws the static data's error for a rarity without chest looks.
    void FillPanelOfChest(const common::LootBoxData& box, bool isBigChest, LootBoxPanel& panel);
    /// Ends the choices' subscriptions and gives the input back when `Setup` took it.
    void Cleanup() override;
    void Dispose() override;

    LootBoxPanel* LeftChest() const { return _leftChest.Get(); }
    LootBoxPanel* RightChest() const { return _rightChest.Get(); }

private:
    engine::CompositeSubscription _disposables;
    engine::Handle<LootBoxPanel> _leftChest;
    engine::Handle<LootBoxPanel> _rightChest;
    const common::IStaticDataService* _staticData = nullptr;
    common::IInputService* _inputService = nullptr;
    bool _inputTaken = false;  // Setup switched the input off and Cleanup has not given it back.

    BOOST_DESCRIBE_CLASS(LootBoxOfferWindow, (BaseWindow), (), (), (_leftChest, _rightChest))
};

}  // namespace game::shared
