// The idle drive's distance chests: the miles driven fill the bar towards the next chest of the car project's list;
// when they reach its distance the chest is offered, a free small box or a big one for a rewarded ad, and once the
// chosen box is claimed the next chest of the list becomes the target.
#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <set>
#include <string>

#include "engine/async/Subject.h"
#include "engine/core/Lifetime.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"
#include "game/idle/chests/IIdleChestService.h"
#include "game/idle/chests/IdleChestType.h"

namespace common {
class ADSService;
class IPlayerProgressProvider;
class PlayerStatsConfig;
struct IdleLootBoxConfig;
struct IdleProgress;
}  // namespace common

namespace game::shared {
class LootBoxService;
class PlayerSoundController;
class WindowService;
}  // namespace game::shared

namespace game::idle {

class IdleChestDistanceAnalyticsService;
class IdleGameUI;
class IdlePlayerModel;
class IdleUIController;

/// One per Idle scene, bound as itself and its dispose hook; `Setup` once the car moves, `Update` last in every
/// physics step. The saved idle record holds the chests offered and the miles; this service changes it in memory
/// and leaves saving to the game's saves, with one exception: the first chest of the list is counted only once its
/// box is claimed (and saved then), so a game closed before that offers it again.
///
/// The miles are added up in double precision and written back to the record's single-precision fields after every
/// step; a record changed from outside is taken as it stands. The offer's big box asks for a rewarded ad of its
/// own, and only that ad, watched to the end, opens it, once. Pause reasons ("Tuning", "Bonus", "Tutorial") stop the
/// counting, not an offer already open. Main thread only.
class IdleDistanceChestService final : public IIdleChestService, public engine::IDisposable {
public:
    using Interfaces = engine::Implements<IIdleChestService>;
    using Inject =
        engine::Deps<IdlePlayerModel&, shared::LootBoxService&, common::ADSService&, shared::PlayerSoundController&,
                     shared::WindowService&, common::IPlayerProgressProvider&, IdleUIController&, IdleGameUI&,
                     IdleChestDistanceAnalyticsService&>;

    /// Of this service's log lines: EA7EFC.
    static constexpr glm::vec4 LogColor{234.0f / 255.0f, 126.0f / 255.0f, 252.0f / 255.0f, 1.0f};
    static constexpr const char* TuningReason = "Tuning";
    static constexpr const char* BonusReason = "Bonus";
    static constexpr const char* TutorialReason = "Tutorial";

    /// A box of an offered chest was chosen.
    engine::Subject<IdleChestType> ChestOpened;

    IdleDistanceChestService(IdlePlayerModel& model, shared::LootBoxService& lootBoxService,
                             common::ADSService& adsService, shared::PlayerSoundController& soundController,
                             shared::WindowService& windowService, common::IPlayerProgressProvider& progress,
                             IdleUIController& uiController, IdleGameUI& ui,
                             IdleChestDistanceAnalyticsService& analytics);

    /// Takes the current project's idle record and chest list and picks the next chest.
    void Setup() override;
    /// Counts the miles of the physics step just run (`IdlePlayerModel::PassedChestDistance`) and offers the chest
    /// they reach; nothing before `Setup`, while paused, while a chest is offered or shown, or after the last.
    void Update() override;
    /// A reason already there changes nothing.
    void AddBlockReason(const std::string& reason) override;
    /// A reason that is not there changes nothing.
    void RemoveBlockReason(const std::string& reason) override;
    bool IsBlocked() const { return !_blockReasons.empty(); }
    /// Counting on or off, with the HUD's distance view; the view stays hidden once every chest is collected.
    void EnableDistanceCheck(bool enable);
    /// Offers the next chest at once, whatever the miles and the pause reasons; nothing without a next chest or
    /// while one is offered.
    void OpenNextChestForcibly();
    /// Stops listening for the offer's ad and clears the loot box service.
    void Dispose() override;

    bool IsEnabled() const { return _enabled; }
    bool IsOpenedChest() const { return _isOpenedChest; }
    bool IsAllChestsCollected() const { return _isAllChestsCollected; }
    /// The chest driven towards; null when all are collected or before `Setup`.
    const common::IdleLootBoxConfig* NextBox() const { return _nextBox; }

private:
    void UpdateNextChest();
    void OpenLootBoxOffer();
    void ShowRewarded();
    void OpenRewardedChest();
    void OpenDefaultChest();
    /// The claim of the chosen box: the first chest is counted now, then the next one is picked.
    void HandleClaimed();
    bool AllChestsCollected() const;
    const common::IdleLootBoxConfig* GetLootChestByIndex(std::int32_t index) const;
    /// The number the chest on offer has in the list, from 1.
    std::int32_t OfferedChestNumber() const { return _offeredIndex + 1; }
    static void Log(const std::string& message);

    std::set<std::string> _blockReasons;
    IdlePlayerModel* _model;
    shared::LootBoxService* _lootBoxService;
    common::IPlayerProgressProvider* _progress;
    IdleUIController* _uiController;
    IdleGameUI* _ui;
    common::ADSService* _adsService;
    shared::PlayerSoundController* _soundController;
    shared::WindowService* _windowService;
    IdleChestDistanceAnalyticsService* _analytics;
    const common::PlayerStatsConfig* _stats = nullptr;
    common::IdleProgress* _idleProgress = nullptr;
    const common::IdleLootBoxConfig* _nextBox = nullptr;
    bool _enabled = true;
    bool _isAllChestsCollected = false;
    bool _isOpenedChest = false;
    bool _isBoxChosen = false;       // A box of the chest on offer was chosen; the other is no longer offered.
    bool _offerCounted = false;      // The chest on offer is in `ChestOpenedCount` already.
    std::int32_t _offeredIndex = 0;  // Of the chest on offer in the list.
    double _milesTotal = 0;          // The record's two distances, added up without rounding.
    double _milesToNextChest = 0;
    engine::Lifetime _life;  // Owns the offer's ad request and the box presentations.
};

}  // namespace game::idle
