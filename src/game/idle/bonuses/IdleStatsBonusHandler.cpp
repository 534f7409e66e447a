/*
 * Takes each bonus through ready, ad, active and cooldown, and back to ready. Setup has to run
 * first, as ApplyBonus accepts only types from its list. An earned ad switches the effect on in
 * the shared effect provider and starts a countdown, whose end switches the effect off and starts
 * a second countdown for the cooldown. Listeners follow each stage through the subjects.
 */
#include "game/idle/bonuses/IdleStatsBonusHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "common/framework/ticks/ITimeService.h"
#include "common/platform/ads/ADSService.h"
#include "engine/async/EveryFrame.h"
#include "engine/core/EnumNames.h"
#include "game/idle/bonuses/IdleBonusEffectProvider.h"

namespace game::idle {
namespace {

common::ADSAnalyticsPlacement PlacementOf(common::BonusType type) {
    switch (type) {
        case common::BonusType::Income_X2:
            return common::ADSAnalyticsPlacement::idle_bonus_double_income;
        case common::BonusType::Max_Power:
            return common::ADSAnalyticsPlacement::idle_bonus_max_power;
        case common::BonusType::Infinite_Stamina:
            return common::ADSAnalyticsPlacement::idle_bonus_infinity_stamina;
        default:
            throw std::out_of_range(fmt::format("bonusType: no rewarded ad for {}", engine::EnumName(type)));
    }
}

}  // namespace

IdleStatsBonusHandler::IdleStatsBonusHandler(common::ITimeService& time, common::ADSService& adsService,
                                             IdleBonusEffectProvider& effectProvider)
    : _time(&time), _adsService(&adsService), _effectProvider(&effectProvider) {}

// The new map is built on the side, so a duplicate type throws with the previous list still in
// place and no bonus announced.
void IdleStatsBonusHandler::Setup(const std::vector<common::IdleBonusData>& availableBonuses) {
    std::map<common::BonusType, common::IdleBonusData> keyed;
    for (const common::IdleBonusData& bonus : availableBonuses)
        if (!keyed.emplace(bonus.Type, bonus).second)
            throw std::invalid_argument(
                fmt::format("Bonus with type {} is listed more than once", engine::EnumName(bonus.Type)));
    _availableBonuses = std::move(keyed);
    // Announced only after the map is stored, so a listener may call ApplyBonus at once.
    for (const common::IdleBonusData& bonus : availableBonuses) NotifyBonusReadyToUse(bonus.Type);
}

void IdleStatsBonusHandler::ApplyBonus(common::BonusType bonusType) {
    const auto found = _availableBonuses.find(bonusType);
    if (found == _availableBonuses.end()) {
        _bonusToApply.reset();
        throw std::invalid_argument(fmt::format("Bonus with type {} not found", engine::EnumName(bonusType)));
    }
    // Looked up before the request is recorded, so a type without a placement starts no ad.
    const common::ADSAnalyticsPlacement placement = PlacementOf(bonusType);
    _bonusToApply = found->second;
    common::RewardedHandlers handlers;
    // The handler carries its own copy of the bonus because Cleanup empties _bonusToApply before
    // the bonus is applied.
    handlers.OnEarned = [this, bonus = found->second] {
        Cleanup();
        ApplyCachedBonus(bonus);
    };
    handlers.OnFailed = [this] { Cleanup(); };
    handlers.OnHidden = [this] { Cleanup(); };
    _adsService->ShowRewarded(placement, std::move(handlers), &_requests);
}

// Listeners are told before the effect changes, here and in HandleBonusEnded, so one that reads
// the effect provider still sees the earlier state.
void IdleStatsBonusHandler::ApplyCachedBonus(const common::IdleBonusData& bonus) {
    _activeBonuses.push_back(bonus.Type);
    OnBonusApplied.OnNext(bonus.Type);
    _effectProvider->ProcessBonusEffect(bonus.Type, true);
    Countdown(
        bonus.ActiveTime, [this, type = bonus.Type](float left) { OnBonusProcessing.OnNext({type, left}); },
        [this, bonus] { HandleBonusEnded(bonus); });
}

void IdleStatsBonusHandler::HandleBonusEnded(const common::IdleBonusData& bonus) {
    if (const auto at = std::find(_activeBonuses.begin(), _activeBonuses.end(), bonus.Type); at != _activeBonuses.end())
        _activeBonuses.erase(at);
    OnBonusEnded.OnNext(bonus.Type);
    // With Income_X2 and Max_Power both on, the first to end leaves one entry and sends nothing;
    // the second empties the list and sends this.
    if (_activeBonuses.empty()) AreBonusesEnded.OnNext();
    _effectProvider->ProcessBonusEffect(bonus.Type, false);
    Countdown(
        bonus.CooldownTime, [this, type = bonus.Type](float left) { OnBonusCooldown.OnNext({type, left}); },
        [this, type = bonus.Type] { NotifyBonusReadyToUse(type); });
}

// An empty subscription is listed first so that the callback can capture its own position; list
// iterators stay valid while other countdowns come and go. For 0.05 seconds at 0.02 a frame, tick
// gets about 0.03 and 0.01, then the third frame calls done. Zero seconds ends on the first frame
// without a tick.
void IdleStatsBonusHandler::Countdown(float seconds, std::function<void(float)> tick, std::function<void()> done) {
    const auto slot = _disposable.emplace(_disposable.end());
    *slot = engine::EveryFrame().Subscribe(
        [this, slot, remaining = seconds, tick = std::move(tick), done = std::move(done)](float) mutable {
            remaining -= _time->DeltaTime();
            if (remaining > 0) {
                tick(remaining);
                return;
            }
            // The hook list keeps this callback alive until it returns, so it may end its own subscription.
            const std::function<void()> finish = std::move(done);
            _disposable.erase(slot);
            finish();
        });
}

// With the countdowns gone nothing would switch a running effect off, so all effects are reset
// here.
void IdleStatsBonusHandler::Dispose() {
    _disposable.clear();
    _effectProvider->EndAllBonuses();
    _requests.End();
    _bonusToApply.reset();
}

}  // namespace game::idle
