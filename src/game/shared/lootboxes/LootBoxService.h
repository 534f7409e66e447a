// Opens loot boxes: locks the HUD, rolls the packs and grants what they hold at once, plays the chest, shows one
// card per grant and, on the claim, unlocks everything and calls the opener back.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "common/data/configs/LootBoxData.h"
#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/core/Lifetime.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"
#include "game/shared/lootboxes/LootCardData.h"
#include "game/shared/signals/BoxClosedSignal.h"
#include "game/shared/signals/BoxOpenedSignal.h"
#include "game/shared/signals/DetailUnlockedSignal.h"
#include "game/shared/signals/TrafficPreviewSignal.h"

namespace common {
class IPlayerProgressProvider;
class IStaticDataService;
}  // namespace common
namespace engine {
class SignalBus;
}

namespace game::shared {

class ILootBoxPresenter;
class ILootBoxUIStateHandler;
class ILootCard;
class ILootCardsFactory;
class PlayerStatsHandler;
class ResourceService;

/// Grants are final when the roll ends: currency is in the preferences at once, and the progress (details, stat
/// levels) is saved right after the roll. Nothing stops a second opening while one is shown: it replaces the
/// callback and adds its cards to the shown ones. Main thread only.
class LootBoxService final : public engine::IInitializable, public engine::IDisposable {
public:
    using Inject = engine::Deps<ResourceService&, PlayerStatsHandler&, engine::SignalBus&, ILootCardsFactory&,
                                common::IPlayerProgressProvider&, ILootBoxPresenter&, common::IStaticDataService&,
                                ILootBoxUIStateHandler&>;

    /// Cards made ahead, so that an opening normally makes none.
    static constexpr int PooledCardsOnStart = 10;

    LootBoxService(ResourceService& resources, PlayerStatsHandler& stats, engine::SignalBus& signalBus,
                   ILootCardsFactory& cardsFactory, common::IPlayerProgressProvider& progress,
                   ILootBoxPresenter& presenter, common::IStaticDataService& staticData,
                   ILootBoxUIStateHandler& mainUI);
    LootBoxService(const LootBoxService&) = delete;
    LootBoxService& operator=(const LootBoxService&) = delete;
    ~LootBoxService() override;

    /// True from the start of an opening until its cards start to be shown.
    bool IsPreview() const { return _isPreview; }

    /// Completes once the cards are shown; the claim comes later. A data error (a missing look, sector or project)
    /// ends the opening at that step: it is logged, what was granted stays, and everything is unlocked and the
    /// opener called back as a claim would.
    engine::Task<> OpenLootBox(common::LootBoxData box, bool isBigChest, std::function<void()> onClaimed);
    /// Returns the shown cards to the pool and forgets the callback and the rarest detail. Harmless twice.
    void Cleanup();

    /// Listens to the claim button and starts filling the card pool.
    void Initialize() override;
    void Dispose() override;

    /// The roll: takes each pack whose chance reaches a draw from 0 to 1, grants its contents, then the box's
    /// compensation when a detail entry missed. The cards in the order made.
    std::vector<LootCardData> ProcessLootAdded(const std::vector<common::LootPack>& packs);
    void ProcessCustomizable(const std::vector<common::LootCustomizableData>& entries,
                             std::vector<LootCardData>& cards);
    /// Fails with "Sector not purchasable in {car}" for a sector outside its project.
    void ProcessSector(const std::vector<common::LootSectorData>& entries, std::vector<LootCardData>& cards);
    /// Sets `missed` when an entry found no detail to grant; never clears it.
    void ProcessDetail(const std::vector<common::LootDetailData>& entries, std::vector<LootCardData>& cards,
                       bool& missed);
    void ProcessResource(const common::LootPack& pack, std::vector<LootCardData>& cards);
    void ProcessResourcePack(const std::vector<common::LootResourcesData>& entries, std::vector<LootCardData>& cards);
    void ProcessStat(const common::LootPack& pack, std::vector<LootCardData>& cards);
    /// Every entry in order, or one at random with `pickOne`; nothing once every stat is on its absolute cap.
    void ProcessStatPack(const std::vector<common::LootStatData>& entries, bool pickOne,
                         std::vector<LootCardData>& cards);
    void ProcessCompensation(const std::vector<common::LootCompensationData>& entries,
                             std::vector<LootCardData>& cards);
    /// The requested stat when it can still be upgraded, else one that can at random, else None.
    common::StatType GetNextStatType(common::StatType requested);

    engine::Task<> ProcessView(std::vector<LootCardData> cards);
    engine::Task<ILootCard*> GetLootCard();
    void PutCardIntoPool(ILootCard& card);
    engine::Task<> SetupPool();
    /// The claim: the callback, `BoxClosedSignal`, `TrafficPreviewSignal` off, the HUD unlocked, the cards put away.
    void NotifyClaimed();

private:
    void UpgradeAndShow(common::StatType stat, const common::LootStatData& entry, std::vector<LootCardData>& cards);

    DetailUnlockedSignal _detailUnlockedSignal;
    BoxClosedSignal _boxClosedSignal;
    BoxOpenedSignal _boxOpenedSignal;
    TrafficPreviewSignal _trafficPreviewSignal;
    ResourceService* _resourcesService;
    PlayerStatsHandler* _statsHandler;
    engine::SignalBus* _signalBus;
    ILootCardsFactory* _cardsFactory;
    common::IPlayerProgressProvider* _progress;
    ILootBoxPresenter* _lootBoxPresenter;
    common::IStaticDataService* _staticData;
    ILootBoxUIStateHandler* _mainUIController;
    std::function<void()> _onClaimed;
    common::DetailRarity _currentHighestDetailRarity = common::DetailRarity::Unknown;
    bool _isPreview = false;
    std::vector<ILootCard*> _cardsPool;  // A stack of idle cards; the scene objects own them.
    engine::Subscription _claimed;
    engine::Lifetime _life;  // Owns the pool filling.
};

}  // namespace game::shared
