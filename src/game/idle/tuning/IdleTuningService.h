// The idle tuning panel's purchases: how many tunings the car has and owns, which is owned, buying one, the category
// selected last, and what follows a purchase on the car.
#pragma once

#include "common/data/configs/DetailCategory.h"
#include "engine/inject/Deps.h"
#include "game/shared/signals/TuningUnlockedSignal.h"

namespace common {
class IPlayerProgressProvider;
class TuningConfig;
}  // namespace common

namespace engine {
class SignalBus;
}

namespace game::shared {
class CarDetailHandleService;
class PurchaseService;
class ResourceService;
}  // namespace game::shared

namespace game::idle {

class IdlePlayerController;

/// One per Idle scene, bound as itself. A purchase is final the moment it is paid: the tuning's default and
/// on-purchase options are recorded as owned with the payment and saved, so a game closed while the camera still
/// turns to the car keeps them. What the player sees of it (the options fitted, the sound and sparks, the signal and
/// the report) waits for `AnimateOpenLastSelectedTuning`. Main thread only.
class IdleTuningService final {
public:
    using Inject =
        engine::Deps<common::IPlayerProgressProvider&, shared::ResourceService&, shared::CarDetailHandleService&,
                     IdlePlayerController&, engine::SignalBus&, shared::PurchaseService&>;

    IdleTuningService(common::IPlayerProgressProvider& progress, shared::ResourceService& resourceService,
                      shared::CarDetailHandleService& detailService, IdlePlayerController& playerController,
                      engine::SignalBus& signalBus, shared::PurchaseService& purchaseService);

    /// Counts the current project's tunings and the bought ones.
    void Setup();
    void UpdatePurchasedCount();
    /// Whether the dollars cover the cheapest tuning not bought yet (the earlier in the list on a tie), locked or
    /// not; false once every tuning is bought, whatever the balance.
    bool HasTuningsToBuyNow() const;
    bool IsTuningPurchased(common::DetailCategory category) const;
    /// True, and it becomes the selected one, when `category` is not the one selected last.
    bool TryToSelectTuning(common::DetailCategory category);
    /// Pays for the tuning; when paid it becomes the selected one and its options are owned. False, with the
    /// purchase service's not-enough-money window, when the dollars fall short.
    bool TryToPurchaseTuning(common::DetailCategory category);
    /// After a purchase, for the category selected last: the counts, the opened option fitted and saved as the
    /// category's choice, the car's effect, `TuningUnlockedSignal` and the `Buy_tuning` report.
    void AnimateOpenLastSelectedTuning();
    void DeselectLastSelectedTuning() { _lastSelectedTuning = common::DetailCategory::None; }

    int TotalCount() const { return _totalCount; }
    int PurchasedCount() const { return _purchasedCount; }
    common::DetailCategory LastSelectedTuning() const { return _lastSelectedTuning; }

private:
    /// The tuning's default and on-purchase options that the progress lacks, as owned and seen.
    void RecordOpenedDetails(const common::TuningConfig& tuning);

    shared::TuningUnlockedSignal _tuningUnlockedSignal;
    common::IPlayerProgressProvider* _progress;
    shared::ResourceService* _resourceService;
    shared::CarDetailHandleService* _detailService;
    IdlePlayerController* _playerController;
    shared::PurchaseService* _purchaseService;
    engine::SignalBus* _signalBus;
    common::DetailCategory _lastSelectedTuning = common::DetailCategory::None;
    int _totalCount = 0;
    int _purchasedCount = 0;
};

}  // namespace game::idle
