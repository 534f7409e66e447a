/*
 * Handles buying a tuning in two steps that share the category selected last. TryToPurchaseTuning
 * pays, records the options and saves; AnimateOpenLastSelectedTuning later shows the result for
 * whatever category is selected by then. The selection must therefore not change between the two.
 * The counts are cached copies of the progress, so between the steps the purchased count can lag
 * behind what is owned.
 */
#include "game/idle/tuning/IdleTuningService.h"

#include <algorithm>
#include <set>

#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/platform/analytics/CustomAnalyticsService.h"
#include "engine/inject/SignalBus.h"
#include "game/idle/player/IdlePlayerController.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/details/CarDetailHandleService.h"
#include "game/shared/details/DetailExtensions.h"
#include "game/shared/purchases/PurchaseService.h"

namespace game::idle {

IdleTuningService::IdleTuningService(common::IPlayerProgressProvider& progress,
                                     shared::ResourceService& resourceService,
                                     shared::CarDetailHandleService& detailService,
                                     IdlePlayerController& playerController, engine::SignalBus& signalBus,
                                     shared::PurchaseService& purchaseService)
    : _progress(&progress),
      _resourceService(&resourceService),
      _detailService(&detailService),
      _playerController(&playerController),
      _purchaseService(&purchaseService),
      _signalBus(&signalBus) {}

void IdleTuningService::Setup() {
    // The total is counted only here, so Setup has to run again when the current project changes;
    // UpdatePurchasedCount leaves it as it was.
    _totalCount = int(_progress->GetCurrentProjectConfig().Tunings.size());
    UpdatePurchasedCount();
}

void IdleTuningService::UpdatePurchasedCount() {
    _purchasedCount = int(_progress->GetCurrentTuningProgress().size());
}

bool IdleTuningService::HasTuningsToBuyNow() const {
    // Only a shortcut on the cached counts. If the purchased count still lags after the last
    // purchase, the scan below finds nothing unowned, cheapest stays null and the answer is false
    // all the same.
    if (_totalCount == _purchasedCount) return false;
    std::set<common::DetailCategory> owned;
    for (const common::TuningProgress& tuning : _progress->GetCurrentTuningProgress()) owned.insert(tuning.Type);
    const common::TuningConfig* cheapest = nullptr;
    for (const common::TuningConfig& tuning : _progress->GetCurrentProjectConfig().Tunings) {
        if (owned.contains(tuning.Category)) continue;
        // Strictly cheaper only, so that of equal prices the earlier one stays.
        if (!cheapest || tuning.Price() < cheapest->Price()) cheapest = &tuning;
    }
    // Only the cheapest price matters, since dollars that miss it miss the others too. With 300
    // owned and 500 and 800 left, a balance of 500 is enough and 499 is not.
    return cheapest && _resourceService->GetDollars() >= cheapest->Price();
}

bool IdleTuningService::IsTuningPurchased(common::DetailCategory category) const {
    return std::ranges::any_of(_progress->GetCurrentTuningProgress(),
                               [category](const common::TuningProgress& tuning) { return tuning.Type == category; });
}

bool IdleTuningService::TryToSelectTuning(common::DetailCategory category) {
    // Selecting the same category again reports false until DeselectLastSelectedTuning resets it.
    // With nothing selected, None itself also gives false.
    if (category == _lastSelectedTuning) return false;
    _lastSelectedTuning = category;
    return true;
}

bool IdleTuningService::TryToPurchaseTuning(common::DetailCategory category) {
    // A refused purchase returns before anything changes, so the previous selection stays.
    if (!_purchaseService->RequestPurchaseTuning(category)) return false;
    _lastSelectedTuning = category;
    // Recorded before the save, so that the options are stored together with the payment.
    RecordOpenedDetails(_progress->GetTuningOfCategoryForCurrentProject(category));
    _progress->SaveProgress();
    return true;
}

void IdleTuningService::RecordOpenedDetails(const common::TuningConfig& tuning) {
    const std::vector<common::DetailProgress>& owned = _progress->GetCurrentDetailProgress();
    for (const common::DetailConfig& detail : tuning.Details) {
        // With a default of 0 and an on-purchase index of 2, options 0 and 2 of 0 to 3 are kept
        // and 1 and 3 skipped. If both indexes are equal, one option is recorded.
        if (detail.InsidePlacementDetailId != tuning.IndexOfDetailOpenedOnPurchase &&
            detail.InsidePlacementDetailId != tuning.IndexOfDefaultDetail)
            continue;
        // Already owned (won in a chest, or the same option listed twice) is owned still.
        if (std::ranges::any_of(owned, [&](const common::DetailProgress& had) { return had.Id == detail.Id(); }))
            continue;
        // The search above has ended by now and holds no iterator, so the progress may add to its
        // list here.
        _progress->SaveDetailForCurrentProject(detail.Id(), true);
    }
}

void IdleTuningService::AnimateOpenLastSelectedTuning() {
    // Copied, so that a signal listener changing the selection cannot switch the category halfway
    // through.
    const common::DetailCategory category = _lastSelectedTuning;
    const common::TuningConfig& tuning = _progress->GetTuningOfCategoryForCurrentProject(category);
    // Counts are renewed and the option fitted before the signal fires, so listeners that read
    // them get the state after the purchase.
    UpdatePurchasedCount();
    _detailService->SetDetailWithId(category, tuning.IndexOfDetailOpenedOnPurchase);
    _playerController->AnimateTuningPurchased();
    _playerController->UpdateMaterials(category);
    _signalBus->Fire(_tuningUnlockedSignal.Refresh(category));
    common::CustomAnalyticsService::SendTuningAnalytics(shared::DetailExtensions::AsName(tuning.Category),
                                                        _progress->GetCurrentCarModel());
}

}  // namespace game::idle
