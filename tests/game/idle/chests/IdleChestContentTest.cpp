// The shipped distance chests and option icons: one player, choosing one box of every chest, can win every detail a
// box may drop, and every tuning and option shows an icon of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include "common/data/configs/LootBoxData.h"
#include "common/data/configs/LootType.h"
#include "common/data/configs/PlayerCarProjectsConfig.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/EnumNames.h"

namespace game::idle {
namespace {

using common::DetailRarity;

constexpr std::array Rarities{DetailRarity::Common, DetailRarity::Rare, DetailRarity::Epic, DetailRarity::Legendary,
                              DetailRarity::Race};
using Counts = std::array<int, Rarities.size()>;

/// The detail draws of a box by rarity (a draw of a specified detail counts apart), nested packs included.
void CountDraws(const std::vector<common::LootPack>& packs, Counts& draws, std::set<std::int32_t>& specified) {
    for (const common::LootPack& pack : packs) {
        if (pack.ChancePercent > 0 && common::HasFlag(pack.LootType, common::LootType::Detail))
            for (const common::LootDetailData& entry : pack.Details) {
                if (entry.IsSpecifiedId) {
                    specified.insert(entry.SpecifiedId);
                    continue;
                }
                const auto at = std::ranges::find(Rarities, entry.Rarity);
                if (at != Rarities.end()) ++draws[std::size_t(at - Rarities.begin())];
            }
        for (const common::LootCustomizableData& nested : pack.Customizable) CountDraws(nested.Packs, draws, specified);
    }
}

class IdleChestContentTest : public ::testing::Test {
protected:
    engine::Catalogue catalogue{MILEPOST_ASSETS_DIR};
    const common::PlayerProjectConfig& project =
        catalogue.Load<common::PlayerCarProjectsConfig>("Player Projects Config")->Projects.front();
};

TEST_F(IdleChestContentTest, OneBoxOfEveryChestCanWinEveryDroppableDetail) {
    // What a loot box may drop: every option but a tuning's default and its on-purchase one.
    Counts needed{};
    std::set<std::int32_t> droppable;
    for (const common::TuningConfig& tuning : project.Tunings)
        for (const common::DetailConfig& detail : tuning.Details) {
            if (detail.InsidePlacementDetailId == tuning.IndexOfDefaultDetail ||
                detail.InsidePlacementDetailId == tuning.IndexOfDetailOpenedOnPurchase)
                continue;
            droppable.insert(detail.Id());
            ++needed[std::size_t(std::ranges::find(Rarities, detail.Rarity) - Rarities.begin())];
        }

    // Every reachable tally of draws, capped at what is needed, over the chests in order, one box each.
    std::set<Counts> reachable{Counts{}};
    std::set<std::int32_t> specified;
    for (const common::IdleLootBoxConfig& chest : project.Stats.IdleDistanceBoxes()) {
        std::set<Counts> next;
        for (const common::LootBoxData* box : {&chest.DefaultLootBox, &chest.RewardedLootBox}) {
            Counts draws{};
            std::set<std::int32_t> named;
            CountDraws(box->Loot, draws, named);
            for (const std::int32_t id : named) {
                EXPECT_TRUE(droppable.contains(id)) << "detail " << id << " cannot drop";
                specified.insert(id);
            }
            for (Counts tally : reachable) {
                for (std::size_t i = 0; i < tally.size(); ++i) tally[i] = std::min(tally[i] + draws[i], needed[i]);
                next.insert(tally);
            }
        }
        reachable = std::move(next);
    }
    // A detail named by a box is won by name: the rarity draws need not cover it.
    for (const common::TuningConfig& tuning : project.Tunings)
        for (const common::DetailConfig& detail : tuning.Details)
            if (specified.contains(detail.Id()))
                --needed[std::size_t(std::ranges::find(Rarities, detail.Rarity) - Rarities.begin())];
    EXPECT_TRUE(std::ranges::any_of(reachable, [&](const Counts& tally) {
        for (std::size_t i = 0; i < tally.size(); ++i)
            if (tally[i] < needed[i]) return false;
        return true;
    }));
}

TEST_F(IdleChestContentTest, EveryTuningAndEveryOptionHasAnIconOfItsOwn) {
    std::set<std::string> icons;
    for (const common::TuningConfig& tuning : project.Tunings) {
        const std::string name(engine::EnumName(tuning.Category));
        EXPECT_EQ(tuning.Icon.Address, "Images/Tunings/" + name);
        for (const common::DetailConfig& detail : tuning.Details) {
            EXPECT_NE(catalogue.Find(detail.Icon.Address), nullptr) << name << " option " << detail.Id();
            EXPECT_TRUE(icons.insert(detail.Icon.Address).second) << detail.Icon.Address << " is used twice";
        }
    }
}

}  // namespace
}  // namespace game::idle
