// Runs the rewarded bonuses of the idle drive: a watched ad switches the asked-for bonus on for its time, then it
// cools down for its time, then it can be taken again.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <vector>

#include "common/data/configs/BonusType.h"
#include "common/data/configs/IdleBonusConfig.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/core/Lifetime.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"

namespace common {
class ADSService;
class ITimeService;
}  // namespace common

namespace game::idle {

class IdleBonusEffectProvider;

/// Seconds left of a bonus's active time or cooldown.
struct BonusTimeLeft {
    common::BonusType Type = common::BonusType::Unknown;
    float Seconds = 0;
};

/// One per Idle scene, bound as itself and its initialise and dispose hooks. Nothing is saved: each scene starts
/// every bonus ready with neutral effects. A bonus is paid only by the rewarded ad that its own request showed,
/// watched to the end, and once; an ad of another request (a chest's) pays nothing, and a request whose ad fails,
/// is closed early or is replaced by a newer one is dropped. Bonuses of different types run side by side. The
/// countdowns take the time service's frame delta from the frame after they start, so they stand still while the game
/// is paused.
class IdleStatsBonusHandler final : public engine::IInitializable, public engine::IDisposable {
public:
    using Inject = engine::Deps<common::ITimeService&, common::ADSService&, IdleBonusEffectProvider&>;

    engine::Subject<common::BonusType> OnBonusApplied;
    /// Each frame while active, with the time left (above 0).
    engine::Subject<BonusTimeLeft> OnBonusProcessing;
    engine::Subject<common::BonusType> OnBonusEnded;
    /// Each frame while cooling down, with the time left (above 0).
    engine::Subject<BonusTimeLeft> OnBonusCooldown;
    engine::Subject<common::BonusType> OnBonusReadyToUse;
    /// When the last bonus that was on has ended.
    engine::Subject<> AreBonusesEnded;

    IdleStatsBonusHandler(common::ITimeService& time, common::ADSService& adsService,
                          IdleBonusEffectProvider& effectProvider);

    /// Nothing to follow: each request hears about its own ad.
    void Initialize() override {}
    /// Every bonus of the list becomes ready, in list order. std::invalid_argument when a type is listed twice.
    void Setup(const std::vector<common::IdleBonusData>& availableBonuses);
    /// Asks for the rewarded ad of the bonus; nothing changes until the ad reports. std::invalid_argument "Bonus with
    /// type N not found" for a type the list lacks; std::out_of_range naming "bonusType" for one without an ad
    /// placement.
    void ApplyBonus(common::BonusType bonusType);
    /// Stops the countdowns without their end events, makes every effect neutral and drops a pending request.
    void Dispose() override;

    const std::vector<common::BonusType>& ActiveBonuses() const { return _activeBonuses; }

private:
    void ApplyCachedBonus(const common::IdleBonusData& bonus);
    void HandleBonusEnded(const common::IdleBonusData& bonus);
    void Cleanup() { _bonusToApply.reset(); }
    void NotifyBonusReadyToUse(common::BonusType type) { OnBonusReadyToUse.OnNext(type); }
    /// Counts `seconds` down by the frame delta, calling `tick` while time is left and `done` on the first frame
    /// without any.
    void Countdown(float seconds, std::function<void(float)> tick, std::function<void()> done);

    std::list<engine::Subscription> _disposable;    // The running countdowns; each leaves as it ends.
    std::vector<common::BonusType> _activeBonuses;  // In the order they were switched on.
    common::ITimeService* _time;
    common::ADSService* _adsService;
    IdleBonusEffectProvider* _effectProvider;
    std::map<common::BonusType, common::IdleBonusData> _availableBonuses;
    std::optional<common::IdleBonusData> _bonusToApply;  // Asked for; its ad is showing.
    engine::Lifetime _requests;                          // Owns the pending ad request's handlers.
};

}  // namespace game::idle
