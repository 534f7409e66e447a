/*
 * Turns each request into a payment followed by its effect. The dollar purchases go through
 * PayDollars, and a false from it ends the request before stats or progress are touched. Saving
 * comes last, so that the saved progress can take in what the purchase changed.
 */
#include "game/shared/purchases/PurchaseService.h"

#include <algorithm>

#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/platform/IWindowService.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::shared {

using boost::multiprecision::cpp_int;
using common::StatType;

PurchaseService::PurchaseService(common::IPlayerProgressProvider& progress, ResourceService& resources,
                                 PlayerStatsHandler& stats, common::IWindowService& windows)
    : _progress(&progress), _resources(&resources), _stats(&stats), _windows(&windows) {}

bool PurchaseService::PayDollars(const cpp_int& price) {
    if (_resources->TryBePurchasedByDollars(price)) return true;
    // The closing callback holds the window service's pointer and not `this`, so it needs the
    // window service to be alive when it runs, but not this object.
    _windows->Open(common::WindowType::NotEnoughMoney,
                   [windows = _windows] { windows->Close(common::WindowType::NotEnoughMoney); });
    return false;
}

bool PurchaseService::RequestPurchaseTuning(common::DetailCategory category) {
    const std::vector<common::TuningProgress>& owned = _progress->GetCurrentTuningProgress();
    // Checked before paying: the price is taken inside PayDollars, and nothing here gives it back.
    if (std::ranges::any_of(owned,
                            [category](const common::TuningProgress& tuning) { return tuning.Type == category; })) {
        engine::Log::Warning("Tuning {} is already bought; nothing charged", engine::EnumName(category));
        return false;
    }
    const common::TuningConfig& tuning = _progress->GetTuningOfCategoryForCurrentProject(category);
    if (!PayDollars(tuning.Price())) return false;
    _stats->ProcessTuning(tuning);
    _progress->SaveTuningForCurrentProject(category);
    _progress->SaveProgress();
    return true;
}

bool PurchaseService::RequestPurchasePower() {
    // The price is read before the level goes up; read afterwards it would be that of the level
    // after the one being bought.
    if (!PayDollars(_stats->GetCurrentPowerPrice())) return false;
    _stats->UpgradeStatLevel(StatType::Power, 1);
    _progress->SaveProgress();
    return true;
}

bool PurchaseService::RequestPurchaseStamina() {
    if (!PayDollars(_stats->GetCurrentStaminaPrice())) return false;
    _stats->UpgradeStatLevel(StatType::Stamina, 1);
    _progress->SaveProgress();
    return true;
}

bool PurchaseService::RequestPurchaseIncome() {
    if (!PayDollars(_stats->GetCurrentIncomePrice())) return false;
    _stats->UpgradeStatLevel(StatType::Income, 1);
    _progress->SaveProgress();
    return true;
}

bool PurchaseService::RequestConsumeNitro() {
    // Paid in nitro and not in dollars, so it goes past PayDollars and its window.
    return _resources->TryBePurchasedByNitro(1);
}

const cpp_int& PurchaseService::GetNitroCount() const {
    return _resources->GetNitro();
}

}  // namespace game::shared
