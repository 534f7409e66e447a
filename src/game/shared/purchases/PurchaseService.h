// Buys with in-game currency: a tuning of the current car project, a level of power, stamina or income, a nitro.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include "common/data/configs/DetailCategory.h"
#include "engine/inject/Deps.h"

namespace common {
class IPlayerProgressProvider;
class IWindowService;
}  // namespace common

namespace game::shared {

class PlayerStatsHandler;
class ResourceService;

/// A request pays first (the balance is written and `ResourcesChangedSignal` fires while the old level or tuning
/// state still holds), then applies the purchase and saves the progress; with too few dollars it opens the
/// not-enough-money window instead. Each returns true when it paid. Keeps no state. Main thread only.
class PurchaseService final {
public:
    using Inject =
        engine::Deps<common::IPlayerProgressProvider&, ResourceService&, PlayerStatsHandler&, common::IWindowService&>;

    PurchaseService(common::IPlayerProgressProvider& progress, ResourceService& resources, PlayerStatsHandler& stats,
                    common::IWindowService& windows);

    /// At the tuning's price in dollars; applies it to the stats and records it as bought. A category already bought
    /// is refused without charging, and without the window.
    bool RequestPurchaseTuning(common::DetailCategory category);
    /// One level at the stats' price of the next level, in dollars.
    bool RequestPurchasePower();
    bool RequestPurchaseStamina();
    bool RequestPurchaseIncome();
    /// One nitro; false, and no window, when there is none.
    bool RequestConsumeNitro();
    const boost::multiprecision::cpp_int& GetNitroCount() const;

private:
    bool PayDollars(const boost::multiprecision::cpp_int& price);

    common::IPlayerProgressProvider* _progress;
    ResourceService* _resources;
    PlayerStatsHandler* _stats;
    common::IWindowService* _windows;
};

}  // namespace game::shared
