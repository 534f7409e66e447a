/*
 * Turns the distance of each physics step into miles on the saved idle record and runs the chest
 * offer those miles lead to. Control goes round in a loop: `Update` counts until the target is
 * reached, `OpenLootBoxOffer` stops the counting, one of the two open methods takes a box, and
 * `HandleClaimed` calls `UpdateNextChest`, which picks the next target and lets `Update` count
 * again. `_isOpenedChest` and `_isBoxChosen` guard the steps of that loop, and a null `_nextBox`
 * halts it. `Setup` has to come first, because the record and the chest list are reached through
 * the pointers it stores.
 */
#include "game/idle/chests/IdleDistanceChestService.h"

#include <fmt/format.h>

#include "common/data/configs/LootBoxData.h"
#include "common/data/configs/PlayerStatsConfig.h"
#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/framework/logging/TesselLogger.h"
#include "common/platform/ads/ADSService.h"
#include "common/platform/analytics/CustomAnalyticsService.h"
#include "game/idle/chests/IdleChestDistanceAnalyticsService.h"
#include "game/idle/hud/IdleGameUI.h"
#include "game/idle/hud/IdleUIController.h"
#include "game/idle/player/IdlePlayerModel.h"
#include "game/shared/formatting/WorldUnitValidator.h"
#include "game/shared/lootboxes/LootBoxService.h"
#include "game/shared/sound/PlayerSoundController.h"
#include "game/shared/windows/LootBoxOfferWindow.h"
#include "game/shared/windows/WindowService.h"

namespace game::idle {

IdleDistanceChestService::IdleDistanceChestService(IdlePlayerModel& model, shared::LootBoxService& lootBoxService,
                                                   common::ADSService& adsService,
                                                   shared::PlayerSoundController& soundController,
                                                   shared::WindowService& windowService,
                                                   common::IPlayerProgressProvider& progress,
                                                   IdleUIController& uiController, IdleGameUI& ui,
                                                   IdleChestDistanceAnalyticsService& analytics)
    : _model(&model),
      _lootBoxService(&lootBoxService),
      _progress(&progress),
      _uiController(&uiController),
      _ui(&ui),
      _adsService(&adsService),
      _soundController(&soundController),
      _windowService(&windowService),
      _analytics(&analytics) {}

void IdleDistanceChestService::Log(const std::string& message) {
    common::TesselLogger::Log(message, LogColor, common::TesselLogTag::Gameplay);
}

void IdleDistanceChestService::Setup() {
    _idleProgress = &_progress->GetCurrentIdleProgress();
    _stats = &_progress->GetCurrentProjectConfig().Stats;
    _milesTotal = _idleProgress->PassedMilesDistanceTotal;
    _milesToNextChest = _idleProgress->PassedMilesDistanceToNextChest;
    UpdateNextChest();
}

// Drops the finished offer and derives the next target from `ChestOpenedCount` alone, so a claimed
// chest has to be counted before this runs. When every chest is collected `_nextBox` stays null.
void IdleDistanceChestService::UpdateNextChest() {
    _uiController->UpdateGarageView();
    _nextBox = nullptr;
    _isOpenedChest = false;
    _isBoxChosen = false;
    _lootBoxService->Cleanup();
    if (AllChestsCollected()) {
        _isAllChestsCollected = true;
        _ui->ShowDistanceView(false);
        Log("All chests collected!");
        return;
    }
    // The count of opened chests doubles as the zero-based index of the next one: with 2 opened,
    // index 2 is the third box and the log says 3.
    const std::int32_t index = _idleProgress->ChestOpenedCount;
    _nextBox = GetLootChestByIndex(index);
    if (_nextBox)
        Log(fmt::format("Next chest: {} of {}, {} mi", index + 1, _stats->IdleDistanceBoxes().size(),
                        _nextBox->DistanceMiles));
}

void IdleDistanceChestService::Update() {
    if (!_idleProgress || !_nextBox || _isOpenedChest || _isAllChestsCollected || !_enabled) return;
    // Whatever changed the record from outside (a chest offered, a developer command) holds.
    if (float(_milesTotal) != _idleProgress->PassedMilesDistanceTotal)
        _milesTotal = _idleProgress->PassedMilesDistanceTotal;
    // Both sides are compared as floats because the record holds the rounded sum. Against the
    // unrounded double they would differ after nearly every step, and the sum would be replaced by
    // its rounded copy, losing the precision it is kept for.
    if (float(_milesToNextChest) != _idleProgress->PassedMilesDistanceToNextChest)
        _milesToNextChest = _idleProgress->PassedMilesDistanceToNextChest;

    const double miles = double(_model->PassedChestDistance) *
                         double(shared::WorldUnitValidator::Miles_UnitToRealWorldProportion) / 1000.0;
    _milesTotal += miles;
    _milesToNextChest += miles;
    _idleProgress->PassedMilesDistanceTotal = float(_milesTotal);
    _idleProgress->PassedMilesDistanceToNextChest = float(_milesToNextChest);

    _uiController->UpdateDistancePassed(float(_milesTotal));
    // With 3 of 4 miles driven the bar gets 0.75. The step that reaches the chest can pass a value
    // a little above 1.
    _ui->UpdateDistancePercent(float(_milesToNextChest / double(_nextBox->DistanceMiles)));
    // The total is reported, not the miles to the next chest, since those fall back to 0 with each
    // offer.
    _analytics->ProcessMiles(_milesTotal, _progress->GetCurrentCarModel());
    // This comes last because the offer sets the miles to the next chest to 0. What was driven
    // beyond the distance is not carried over: at 5.02 of 5 miles the next chest still starts from
    // 0, while the total keeps the 0.02.
    if (_milesToNextChest >= double(_nextBox->DistanceMiles)) OpenLootBoxOffer();
}

void IdleDistanceChestService::OpenNextChestForcibly() {
    if (!_idleProgress || !_nextBox || _isOpenedChest) return;
    OpenLootBoxOffer();
}

void IdleDistanceChestService::OpenLootBoxOffer() {
    // Raised before anything else, so `Update` and `OpenNextChestForcibly` return early until
    // `UpdateNextChest` lowers it again.
    _isOpenedChest = true;
    _isBoxChosen = false;
    _soundController->PlayIdleChestAppearSound();
    const common::IdleLootBoxConfig& box = *_nextBox;
    auto& window = _windowService->Open<shared::LootBoxOfferWindow>(common::WindowType::LootBoxOffer);
    window.Setup(box.DefaultLootBox, box.RewardedLootBox, [this] { OpenDefaultChest(); }, [this] { ShowRewarded(); });

    // Read before the count goes up, so the number sent to analytics is the same whether or not
    // the chest is counted yet. With 3 chests opened the index is 3, the count becomes 4 and
    // `OfferedChestNumber` gives 4.
    _offeredIndex = _idleProgress->ChestOpenedCount;
    // The first chest is the tutorial's: it waits for its claim to be counted, so that it is offered again after a
    // game that ended before.
    _offerCounted = _offeredIndex > 0;
    if (_offerCounted) _idleProgress->ChestOpenedCount += 1;
    // The record and the running sum are cleared together. If only the sum were, the next counting
    // step would see a difference and take the old miles back from the record.
    _idleProgress->PassedMilesDistanceToNextChest = 0;
    _milesToNextChest = 0;
}

// Asking for the ad chooses nothing yet: `_isBoxChosen` goes up only once the reward is earned, so
// the free box can still be taken until then.
void IdleDistanceChestService::ShowRewarded() {
    if (!_isOpenedChest || _isBoxChosen) return;
    common::RewardedHandlers handlers;
    handlers.OnEarned = [this] { OpenRewardedChest(); };
    _adsService->ShowRewarded(common::ADSAnalyticsPlacement::idle_chest, std::move(handlers), &_life);
}

void IdleDistanceChestService::OpenRewardedChest() {
    // Tested again here because the free box may have been chosen between the ad request and its
    // reward.
    if (!_isOpenedChest || _isBoxChosen || !_nextBox) return;
    _isBoxChosen = true;
    // The box and its number are copied first, since the claim leads to `UpdateNextChest`, which
    // replaces `_nextBox`, and the analytics call below still needs this box's rarity.
    const common::LootBoxData box = _nextBox->RewardedLootBox;
    const std::int32_t number = OfferedChestNumber();
    _windowService->Close(common::WindowType::LootBoxOffer);
    _lootBoxService->OpenLootBox(box, true, [this] { HandleClaimed(); }).Forget(_life);
    ChestOpened.OnNext(IdleChestType::Rewarded);
    common::CustomAnalyticsService::SendChestOpenAnalytics(box.Rarity, true, number);
}

void IdleDistanceChestService::OpenDefaultChest() {
    if (!_isOpenedChest || _isBoxChosen || !_nextBox) return;
    _isBoxChosen = true;
    const common::LootBoxData box = _nextBox->DefaultLootBox;
    const std::int32_t number = OfferedChestNumber();
    _windowService->Close(common::WindowType::LootBoxOffer);
    _lootBoxService->OpenLootBox(box, false, [this] { HandleClaimed(); }).Forget(_life);
    common::CustomAnalyticsService::SendChestOpenAnalytics(box.Rarity, false, number);
    ChestOpened.OnNext(IdleChestType::Default);
}

void IdleDistanceChestService::HandleClaimed() {
    if (!_offerCounted) {
        _offerCounted = true;
        // For the first chest the count is still 0 here and becomes 1. It has to change before
        // `UpdateNextChest`, which would otherwise pick the same chest again.
        _idleProgress->ChestOpenedCount += 1;
        _progress->SaveProgress();
    }
    UpdateNextChest();
}

bool IdleDistanceChestService::AllChestsCollected() const {
    // A negative count is raised to 0 first, as the cast to an unsigned type would turn it into a
    // huge number and read as everything collected. An empty list counts as all collected.
    return std::size_t(std::max(_idleProgress->ChestOpenedCount, 0)) >= _stats->IdleDistanceBoxes().size();
}

const common::IdleLootBoxConfig* IdleDistanceChestService::GetLootChestByIndex(std::int32_t index) const {
    const auto boxes = _stats->IdleDistanceBoxes();
    if (index < 0 || std::size_t(index) >= boxes.size()) return nullptr;
    return &boxes[std::size_t(index)];
}

void IdleDistanceChestService::AddBlockReason(const std::string& reason) {
    if (!_blockReasons.insert(reason).second) return;
    Log("Added chest blocker: " + reason);
    // Reasons add up. With "Tuning" and "Bonus" both set, removing "Tuning" leaves the counting
    // off until "Bonus" goes too.
    if (_enabled && IsBlocked()) {
        Log("Disable chest");
        EnableDistanceCheck(false);
    }
}

void IdleDistanceChestService::RemoveBlockReason(const std::string& reason) {
    if (_blockReasons.erase(reason) == 0) return;
    Log("Removed chest blocker: " + reason);
    if (!_enabled && !IsBlocked()) {
        Log("Re-enable chest");
        EnableDistanceCheck(true);
    }
}

// Leaves the set of reasons alone, so a direct call holds until a reason is added or removed that
// flips the switch.
void IdleDistanceChestService::EnableDistanceCheck(bool enable) {
    _enabled = enable;
    _ui->ShowDistanceView(enable && !_isAllChestsCollected);
}

void IdleDistanceChestService::Dispose() {
    // Ended before the cleanup, because the ad request and the box presentations tied to this
    // lifetime hold callbacks into this object.
    _life.End();
    _lootBoxService->Cleanup();
}

}  // namespace game::idle
