/*
 * Turns a box's packs into grants and card descriptions, then passes those to the presenter.
 * `OpenLootBox` drives it: `ProcessLootAdded` fans out by loot type flag to the `Process...`
 * methods, which append to one shared vector, and `ProcessView` dresses pooled cards from the
 * result. The rarest detail is gathered in a member during the roll, so the roll has to end before
 * the chest's look is fetched. A claim and a logged error both end in `NotifyClaimed`, whose
 * `Cleanup` resets that member and the callback for the next box.
 */
#include "game/shared/lootboxes/LootBoxService.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/data/staticdata/IStaticDataService.h"
#include "common/extensions/EnumerableExtension.h"
#include "common/framework/logging/TesselLogger.h"
#include "engine/async/Cancellation.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/inject/SignalBus.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/details/DetailExtensions.h"
#include "game/shared/lootboxes/ILootBoxPresenter.h"
#include "game/shared/lootboxes/ILootBoxUIStateHandler.h"
#include "game/shared/lootboxes/ILootCard.h"
#include "game/shared/lootboxes/ILootCardsFactory.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::shared {

using common::HasFlag;
using common::LootType;
using common::StatType;

namespace {

// Opaque yellow, each channel a fraction of 255: 235 becomes about 0.92.
const glm::vec4 OpeningLogColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

}  // namespace

// Keeps pointers only, so the eight services must outlive every use of this object.
LootBoxService::LootBoxService(ResourceService& resources, PlayerStatsHandler& stats, engine::SignalBus& signalBus,
                               ILootCardsFactory& cardsFactory, common::IPlayerProgressProvider& progress,
                               ILootBoxPresenter& presenter, common::IStaticDataService& staticData,
                               ILootBoxUIStateHandler& mainUI)
    : _resourcesService(&resources),
      _statsHandler(&stats),
      _signalBus(&signalBus),
      _cardsFactory(&cardsFactory),
      _progress(&progress),
      _lootBoxPresenter(&presenter),
      _staticData(&staticData),
      _mainUIController(&mainUI) {}

// Covers an owner that never called `Dispose`; after an earlier call it simply runs a second time.
LootBoxService::~LootBoxService() {
    Dispose();
}

void LootBoxService::Initialize() {
    // The handler captures `this`, so the subscription is kept in a member and dropped in
    // `Dispose`.
    _claimed = _lootBoxPresenter->OnClaimed().Subscribe([this] { NotifyClaimed(); });
    // Runs in the background, tied to `_life`. An opening need not wait for it, as `GetLootCard`
    // makes a card itself when the pool is empty.
    SetupPool().Forget(_life);
}

void LootBoxService::Dispose() {
    _claimed.Dispose();
    _life.End();
}

// The box is taken by value because a coroutine outlives the call that started it: its rarity is
// still read after the chest animation has been awaited. The roll itself runs without suspending,
// so the grants are made before the first wait.
engine::Task<> LootBoxService::OpenLootBox(common::LootBoxData box, bool isBigChest, std::function<void()> onClaimed) {
    _onClaimed = std::move(onClaimed);
    _isPreview = true;
    _mainUIController->SetLootBoxOpenedUIState(true);
    _signalBus->Fire(_boxOpenedSignal);
    _trafficPreviewSignal.IsPreview = true;
    _signalBus->Fire(_trafficPreviewSignal);

    bool failed = false;
    std::vector<LootCardData> cards;
    const common::LootBoxResources* boxData = nullptr;
    const common::LootRarityData* lootData = nullptr;
    try {
        // Grants are made entry by entry, so an error in the second pack can come after the first
        // has already given a detail. Saving before the rethrow keeps that detail, although no
        // cards are shown for this box.
        try {
            cards = ProcessLootAdded(box.Loot);
        } catch (...) {
            _progress->SaveProgress();
            throw;
        }
        _progress->SaveProgress();
        common::TesselLogger::Log(fmt::format("Opening loot box: {} highest detail: {}", engine::EnumName(box.Rarity),
                                              engine::EnumName(_currentHighestDetailRarity)),
                                  OpeningLogColor, common::TesselLogTag::Gameplay);
        // Read after the roll, since `ProcessDetail` raises the rarity as it grants. It is still
        // Unknown when the box gave no detail, so the static data has to hold an entry for that
        // too. The chest's own resources follow the box's rarity instead.
        lootData = &_staticData->GetDetailLootBoxData(_currentHighestDetailRarity);
        boxData = &_staticData->GetLootBoxResources(box.Rarity);
    } catch (const std::exception& error) {
        engine::Log::Error("Opening a {} loot box failed: {}", engine::EnumName(box.Rarity), error.what());
        failed = true;
    }
    if (failed) {
        // Nothing has been shown yet, but the HUD is locked and the preview signal is on; the
        // claim path undoes both and calls the opener back.
        NotifyClaimed();
        co_return;
    }

    try {
        if (isBigChest)
            co_await _lootBoxPresenter->AnimateBigBox(*boxData, *lootData);
        else
            co_await _lootBoxPresenter->AnimateSmallBox(*boxData, *lootData);
        co_await ProcessView(std::move(cards));
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error("Showing a {} loot box failed: {}", engine::EnumName(box.Rarity), error.what());
        failed = true;
    }
    // The loot was granted and saved before the animation, so a display error costs the player
    // only the sight of it.
    if (failed) NotifyClaimed();
}

// Each pack gets its own draw, so one box can yield several packs or none. With a chance of 0.25,
// a draw of 0.25 takes the pack and 0.3 skips it. The types are flags: a pack marked both Detail
// and Resource gives both, in the order tested below.
std::vector<LootCardData> LootBoxService::ProcessLootAdded(const std::vector<common::LootPack>& packs) {
    // Found before the roll and without regard to its own chance: the first compensation pack is
    // owed if a detail misses, even when its own draw fails.
    const auto compensation = std::ranges::find_if(
        packs, [](const common::LootPack& pack) { return HasFlag(pack.LootType, LootType::Compensation); });
    bool missed = false;
    std::vector<LootCardData> cards;
    for (const common::LootPack& pack : packs) {
        const float draw = engine::Random::Shared().Value();
        if (pack.ChancePercent < draw) continue;
        if (HasFlag(pack.LootType, LootType::Customizable)) ProcessCustomizable(pack.Customizable, cards);
        if (HasFlag(pack.LootType, LootType::Sector)) ProcessSector(pack.Sectors, cards);
        if (HasFlag(pack.LootType, LootType::Detail)) ProcessDetail(pack.Details, cards, missed);
        if (HasFlag(pack.LootType, LootType::Resource)) ProcessResourcePack(pack.Resources, cards);
        if (HasFlag(pack.LootType, LootType::Stat)) ProcessStat(pack, cards);
    }
    // Paid at most once, after every pack, however many details missed. Misses inside a
    // customizable entry don't count here; `ProcessCustomizable` settles those itself.
    if (compensation != packs.end() && missed) ProcessCompensation(compensation->Compensation, cards);
    return cards;
}

// Grants at most one pack per entry, unlike the box's own roll. One draw is shared by the entry's
// packs, and the first in shuffled order with a chance above it wins. With chances 0.3, 0.5 and
// 0.9 and a draw of 0.4, the first is out and whichever of the other two comes earlier is taken; a
// draw of 0.95 gives nothing. A chosen pack may itself be customizable, which recurses.
void LootBoxService::ProcessCustomizable(const std::vector<common::LootCustomizableData>& entries,
                                         std::vector<LootCardData>& cards) {
    for (const common::LootCustomizableData& entry : entries) {
        const float draw = engine::Random::Shared().Value();
        // Pointers are shuffled, not packs, so the static order stays untouched; they stay valid
        // because `entries` isn't changed here.
        std::vector<const common::LootPack*> packs;
        for (const common::LootPack& pack : entry.Packs) packs.push_back(&pack);
        std::vector<const common::LootPack*> order;
        for (const common::LootPack* pack : common::EnumerableExtension::Shuffle(packs)) order.push_back(pack);

        // Searched in the shuffled order, so among several compensation packs a random one is
        // used.
        const auto compensation = std::ranges::find_if(
            order, [](const common::LootPack* pack) { return HasFlag(pack->LootType, LootType::Compensation); });
        bool missed = false;
        const auto chosen =
            std::ranges::find_if(order, [draw](const common::LootPack* pack) { return pack->ChancePercent > draw; });
        if (chosen != order.end()) {
            const common::LootPack& pack = **chosen;
            if (HasFlag(pack.LootType, LootType::Sector)) ProcessSector(pack.Sectors, cards);
            if (HasFlag(pack.LootType, LootType::Detail)) ProcessDetail(pack.Details, cards, missed);
            if (HasFlag(pack.LootType, LootType::Resource)) ProcessResourcePack(pack.Resources, cards);
            if (HasFlag(pack.LootType, LootType::Stat)) ProcessStat(pack, cards);
            if (HasFlag(pack.LootType, LootType::Customizable)) ProcessCustomizable(pack.Customizable, cards);
        }
        if (compensation != order.end() && missed) ProcessCompensation((*compensation)->Compensation, cards);
    }
}

void LootBoxService::ProcessDetail(const std::vector<common::LootDetailData>& entries, std::vector<LootCardData>& cards,
                                   bool& missed) {
    // What the player owns per car, read once per call and extended with each grant below, so two
    // entries for the same car can't give the same detail twice.
    std::map<common::PlayerCarModel, std::set<std::int32_t>> ownedByModel;
    bool anyMissed = false;
    for (const common::LootDetailData& entry : entries) {
        const common::PlayerProjectConfig& project = _staticData->GetProjectDataByModel(entry.Car);
        const std::int32_t projectId = project.Id();
        auto [found, added] = ownedByModel.try_emplace(entry.Car);
        std::set<std::int32_t>& owned = found->second;
        // Only the first entry for a car loads its progress; later ones reuse the set.
        if (added)
            for (const common::DetailProgress& detail : _progress->GetProjectProgressById(projectId).DetailProgresses)
                owned.insert(detail.Id);

        common::DetailCategoryData candidate;
        // A named detail is never swapped for another: if it is owned already, or isn't among the
        // project's droppable ones, the entry counts as missed.
        if (entry.IsSpecifiedId) {
            if (!owned.contains(entry.SpecifiedId)) {
                for (const common::DetailCategoryData& pair : _progress->GetAllDroppableDetailsForProject(projectId)) {
                    if (pair.Detail->Id() == entry.SpecifiedId) {
                        candidate = pair;
                        break;
                    }
                }
            }
        } else {
            // Otherwise the pick is among droppable details of exactly the asked rarity that
            // aren't owned. With three of that rarity and two owned, the third is certain.
            std::vector<common::DetailCategoryData> choices;
            for (const common::DetailCategoryData& pair : _progress->GetAllDroppableDetailsForProject(projectId))
                if (pair.Detail->Rarity == entry.Rarity && !owned.contains(pair.Detail->Id())) choices.push_back(pair);
            candidate = common::EnumerableExtension::PickRandom(choices);
        }
        if (!candidate.Detail) {
            anyMissed = true;
            continue;
        }

        const common::DetailConfig& detail = *candidate.Detail;
        // Recorded before the look is fetched and the signal fired, so listeners hear of a detail
        // that has already been handed to the progress, and a missing look can't undo it.
        _progress->SaveDetailForProject(projectId, detail.Id(), false);
        owned.insert(detail.Id());
        const common::DetailAssetData& look = _staticData->GetDetailAssetData(detail.Rarity);
        // Compared by rank, not by enum value. The result only rises during a box and later picks
        // the backdrop's look.
        if (LootBoxDetailRarityComparer::Rank(detail.Rarity) >
            LootBoxDetailRarityComparer::Rank(_currentHighestDetailRarity))
            _currentHighestDetailRarity = detail.Rarity;
        LootCardData card;
        card.LootType = LootType::Detail;
        card.Label = DetailExtensions::AsName(candidate.Category);
        card.LabelColor = look.LabelColor;
        card.BackColor = look.BackgroundColor;
        card.Icon = detail.Icon;
        card.Name = std::string(engine::EnumName(detail.Rarity));
        cards.push_back(std::move(card));
        // The signal object is a reused member, so both fields are set before each firing;
        // otherwise the previous detail's values would go out again.
        _detailUnlockedSignal.IdWasSpecified = entry.IsSpecifiedId;
        _detailUnlockedSignal.Id = detail.Id();
        _signalBus->Fire(_detailUnlockedSignal);
    }
    if (anyMissed) missed = true;
}

void LootBoxService::ProcessSector(const std::vector<common::LootSectorData>& entries,
                                   std::vector<LootCardData>& cards) {
    for (const common::LootSectorData& entry : entries) {
        const common::PlayerProjectConfig& project = _staticData->GetProjectDataByModel(entry.Car);
        // An entry without a sector fails this test too. The throw ends the whole roll: later
        // packs are not drawn, and `OpenLootBox` logs it.
        const bool belongs = entry.Sector && std::ranges::any_of(project.PurchasableSectors,
                                                                 [&](const common::PurchasableSector& sector) {
                                                                     return sector.Id() == entry.Sector->Id();
                                                                 });
        if (!belongs)
            throw std::runtime_error(fmt::format("Sector not purchasable in {}", engine::EnumName(project.Model)));

        const std::vector<common::SectorProgress>& owned =
            _progress->GetProjectProgressById(project.Id()).SectorProgresses;
        std::vector<std::int32_t> candidates;
        for (const common::PurchasableSector& sector : project.PurchasableSectors)
            if (std::ranges::none_of(owned, [&](const common::SectorProgress& had) { return had.Id == sector.Id(); }))
                candidates.push_back(sector.Id());
        if (candidates.empty()) continue;

        const std::int32_t id = common::EnumerableExtension::PickRandom(candidates);
        // The id was taken from this same list, so the search always finds it.
        const common::PurchasableSector& sector = *std::ranges::find_if(
            project.PurchasableSectors, [id](const common::PurchasableSector& each) { return each.Id() == id; });
        LootCardData card;
        card.Label = "Road Track";
        card.LootType = LootType::Detail;
        card.BackColor = _staticData->GetSectorAssetData(sector.Type).BackColor;
        card.Icon = sector.Icon;
        card.Name = sector.Name;
        cards.push_back(std::move(card));
    }
}

void LootBoxService::ProcessResource(const common::LootPack& pack, std::vector<LootCardData>& cards) {
    ProcessResourcePack(pack.Resources, cards);
}

void LootBoxService::ProcessResourcePack(const std::vector<common::LootResourcesData>& entries,
                                         std::vector<LootCardData>& cards) {
    for (const common::LootResourcesData& entry : entries) {
        // The currency is added before the look is fetched, so a missing look loses the card but
        // not the amount. Each entry makes its own card, even when two share a type.
        _resourcesService->AddResource(entry.Type, entry.Count);
        const common::ResourceAssetData& look = _staticData->GetResourceAssetData(entry.Type);
        LootCardData card;
        card.LootType = LootType::Resource;
        card.Label = "Resource";
        card.BackColor = look.BackColor;
        card.Icon = look.Icon;
        card.Name = fmt::format("{} {}", engine::EnumName(entry.Type), entry.Count);
        cards.push_back(std::move(card));
    }
}

void LootBoxService::ProcessStat(const common::LootPack& pack, std::vector<LootCardData>& cards) {
    ProcessStatPack(pack.Stats, false, cards);
}

void LootBoxService::ProcessStatPack(const std::vector<common::LootStatData>& entries, bool pickOne,
                                     std::vector<LootCardData>& cards) {
    if (_statsHandler->IsAllStatsMaxed()) return;
    if (pickOne) {
        // Checked first because an empty list has no index to draw; `Below` is given the size, so
        // the draw lands on a valid entry.
        if (entries.empty()) return;
        const common::LootStatData& entry =
            entries[std::size_t(engine::Random::Shared().Below(std::uint64_t(entries.size())))];
        const StatType stat = GetNextStatType(entry.Type);
        if (stat != StatType::None) UpgradeAndShow(stat, entry, cards);
        return;
    }
    for (const common::LootStatData& entry : entries) {
        // Asked again for each entry, since the upgrade just made may have been the last one
        // possible.
        if (_statsHandler->IsAllStatsMaxed()) break;
        const StatType stat = GetNextStatType(entry.Type);
        // None means no stat can be raised at the moment, even though not all are at their cap;
        // the entry then gives neither a level nor a card.
        if (stat == StatType::None) continue;
        UpgradeAndShow(stat, entry, cards);
    }
}

// Expects a real stat, as both callers filter out None. The card names the stat that was raised,
// which may differ from `entry.Type` after a substitution; `entry.Levels` of 2 ends its name in
// "+2".
void LootBoxService::UpgradeAndShow(StatType stat, const common::LootStatData& entry,
                                    std::vector<LootCardData>& cards) {
    _statsHandler->UpgradeStatLevel(stat, entry.Levels);
    const common::StatAssetData& look = _staticData->GetStatAssetData(stat);
    LootCardData card;
    card.LootType = LootType::Stat;
    card.Label = "Upgrade";
    card.BackColor = look.BackColor;
    card.Icon = look.Icon;
    card.Name = fmt::format("{} +{}", engine::EnumName(stat), entry.Levels);
    cards.push_back(std::move(card));
}

// Each entry pays all its resources but only one of its stats, drawn at random.
void LootBoxService::ProcessCompensation(const std::vector<common::LootCompensationData>& entries,
                                         std::vector<LootCardData>& cards) {
    for (const common::LootCompensationData& entry : entries) {
        ProcessResourcePack(entry.Resources, cards);
        ProcessStatPack(entry.Stats, true, cards);
    }
}

// If speed-like stat A is asked for but only B and C can be raised, one of those two is drawn, so
// the entry isn't wasted. The empty case is handled first, leaving the draw at least one choice.
StatType LootBoxService::GetNextStatType(StatType requested) {
    const std::vector<StatType> available = _statsHandler->GetAvailableToUpdateStats().ToVector();
    if (available.empty()) return StatType::None;
    if (std::ranges::find(available, requested) != available.end()) return requested;
    return common::EnumerableExtension::PickRandom(available);
}

// Owns its list, because getting a card may suspend while one is being made. Each card is filled
// before the presenter gets it, and `ShowReward` runs once at the end, also for a box that gave no
// cards, so that the display still moves on.
engine::Task<> LootBoxService::ProcessView(std::vector<LootCardData> cards) {
    _isPreview = false;
    for (const LootCardData& data : cards) {
        ILootCard* card = co_await GetLootCard();
        card->Setup(data);
        _lootBoxPresenter->AddCard(*card);
    }
    _lootBoxPresenter->ShowReward();
}

engine::Task<ILootCard*> LootBoxService::GetLootCard() {
    // A new card goes through the pool like any other, so it is reset before use. Nothing suspends
    // between putting it in and taking it out, so the stack can't be empty below.
    if (_cardsPool.empty())
        PutCardIntoPool(*co_await _cardsFactory->CreateLootCard(_lootBoxPresenter->PooledCardsParent()));
    ILootCard* card = _cardsPool.back();
    _cardsPool.pop_back();
    co_return card;
}

void LootBoxService::PutCardIntoPool(ILootCard& card) {
    card.ResetForPool();
    _cardsPool.push_back(&card);
}

// Makes its cards one after another and doesn't count those made meanwhile by an opening, so the
// pool can end up larger than `PooledCardsOnStart`.
engine::Task<> LootBoxService::SetupPool() {
    for (int i = 0; i < PooledCardsOnStart; ++i)
        PutCardIntoPool(*co_await _cardsFactory->CreateLootCard(_lootBoxPresenter->PooledCardsParent()));
}

void LootBoxService::NotifyClaimed() {
    if (_onClaimed) {
        // Called through a copy, so the running function stays alive even if it causes
        // `_onClaimed` to be replaced or cleared. A repeated claim finds the member empty and
        // skips the call.
        const std::function<void()> onClaimed = _onClaimed;
        onClaimed();
    }
    _signalBus->Fire(_boxClosedSignal);
    _trafficPreviewSignal.IsPreview = false;
    _signalBus->Fire(_trafficPreviewSignal);
    _mainUIController->SetLootBoxOpenedUIState(false);
    _lootBoxPresenter->HideRewards();
    Cleanup();
}

void LootBoxService::Cleanup() {
    _isPreview = false;
    // The service keeps no list of shown cards, so the presenter hands each one back through this
    // function.
    _lootBoxPresenter->CleanupRewards([this](ILootCard& card) { PutCardIntoPool(card); });
    _onClaimed = nullptr;
    // Without this reset, a rare detail from one box would still tint the next, poorer one.
    _currentHighestDetailRarity = common::DetailRarity::Unknown;
}

}  // namespace game::shared
