// The idle tuning purchase: which tuning the money covers, and that a paid tuning's options are owned the moment it
// is paid, before the camera has turned to the car.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/platform/PlatformTestKit.h"
#include "game/idle/IdleTestKit.h"
#include "game/idle/tuning/IdleTuningService.h"
#include "game/shared/purchases/PurchaseService.h"

namespace game::idle {
namespace {

using common::DetailCategory;

/// Spoiler 300, Hood 200, Doors 200 and Toper 500; each with options 0 (default) and 1 (on purchase) and a third
/// that only a chest gives. The toper's purchase opens its default option.
constexpr const char* TuningProjects = R"({"DefaultProjectOnStart": 1, "Projects": [{"_id": 1,
  "Model": "Ravivovu_R89", "Stats": {"PowerToSpeedMultiplier": 1, "BasePower": 10},
  "Tunings": [
    {"Category": "Spoiler", "_price": "300", "IndexOfDefaultDetail": 0, "IndexOfDetailOpenedOnPurchase": 1,
     "Details": [{"_id": 10, "InsidePlacementDetailId": 0}, {"_id": 11, "InsidePlacementDetailId": 1},
                 {"_id": 12, "InsidePlacementDetailId": 2}]},
    {"Category": "Hood", "_price": "200", "IndexOfDefaultDetail": 0, "IndexOfDetailOpenedOnPurchase": 1,
     "Details": [{"_id": 20, "InsidePlacementDetailId": 0}, {"_id": 21, "InsidePlacementDetailId": 1},
                 {"_id": 22, "InsidePlacementDetailId": 2}]},
    {"Category": "Doors", "_price": "200", "IndexOfDefaultDetail": 0, "IndexOfDetailOpenedOnPurchase": 1,
     "Details": [{"_id": 30, "InsidePlacementDetailId": 0}, {"_id": 31, "InsidePlacementDetailId": 1}]},
    {"Category": "Toper", "_price": "500", "IndexOfDefaultDetail": 0, "IndexOfDetailOpenedOnPurchase": 0,
     "Details": [{"_id": 40, "InsidePlacementDetailId": 0}, {"_id": 41, "InsidePlacementDetailId": 1}]}]}]})";

class IdleTuningServiceTest : public ::testing::Test {
protected:
    IdleTuningServiceTest() { tuning.Setup(); }

    void Own(DetailCategory category) {
        progress.GetCurrentTuningProgress().push_back({category, false});
        tuning.UpdatePurchasedCount();
    }
    std::vector<common::DetailProgress> Owned() { return progress.GetCurrentDetailProgress(); }

    testing::DrivingRig drive;  // Its player controller plays the purchase's effect.
    shared::testing::TestData data{TuningProjects};
    shared::testing::FakeProgress progress{data.Data()};
    shared::testing::RecordedAnalytics analytics;
    shared::PlayerStatsHandler stats{progress, analytics};
    common::testing::FakeWindows windows;
    shared::PurchaseService purchases{progress, drive.resources, stats, windows};
    shared::CarDetailHandleService details{progress};
    IdleTuningService tuning{progress, drive.resources, details, drive.player, *drive.bus, purchases};
};

TEST_F(IdleTuningServiceTest, TheMoneyIsTestedAgainstTheCheapestTuningNotOwned) {
    const struct {
        std::vector<DetailCategory> Owned;
        int Dollars;
        bool Expected;
    } cases[] = {
        {{}, 199, false},
        {{}, 200, true},  // exactly the price
        {{DetailCategory::Hood}, 200, true},
        {{DetailCategory::Hood, DetailCategory::Doors}, 299, false},
        {{DetailCategory::Hood, DetailCategory::Doors, DetailCategory::Spoiler}, 499, false},
        {{DetailCategory::Hood, DetailCategory::Doors, DetailCategory::Spoiler, DetailCategory::Toper},
         100000,
         false},  // every tuning owned, whatever the balance
    };
    for (const auto& entry : cases) {
        progress.GetCurrentTuningProgress().clear();
        for (const DetailCategory category : entry.Owned) Own(category);
        drive.resources.SetResource(common::ResourceType::Dollars, entry.Dollars);
        EXPECT_EQ(tuning.HasTuningsToBuyNow(), entry.Expected) << entry.Owned.size() << " owned, $" << entry.Dollars;
    }
}

TEST_F(IdleTuningServiceTest, APaidTuningOwnsItsOptionsAtOnceAndKeepsOneWonBefore) {
    // The on-purchase option of the spoiler came from a chest, not yet looked at.
    progress.SaveDetailForCurrentProject(11, false);
    drive.resources.SetResource(common::ResourceType::Dollars, 1000);
    const int savesBefore = progress.Saves;

    ASSERT_TRUE(tuning.TryToPurchaseTuning(DetailCategory::Spoiler));
    // Nothing of the after-purchase steps has run: a game closed now still owns both options.
    const std::vector<common::DetailProgress> owned = Owned();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0].Id, 11);
    EXPECT_FALSE(owned[0].CheckedByPlayer) << "the one won before is left as it was";
    EXPECT_EQ(owned[1].Id, 10);
    EXPECT_TRUE(owned[1].CheckedByPlayer);
    EXPECT_GT(progress.Saves, savesBefore + 1) << "saved again once the options are in";
    EXPECT_EQ(tuning.LastSelectedTuning(), DetailCategory::Spoiler);
    EXPECT_EQ(drive.Dollars(), 700);

    ASSERT_TRUE(tuning.TryToPurchaseTuning(DetailCategory::Toper));
    EXPECT_EQ(std::ranges::count(Owned(), 40, &common::DetailProgress::Id), 1)
        << "an option that is both the default and the opened one is owned once";
}

TEST_F(IdleTuningServiceTest, ATuningTheMoneyDoesNotCoverOwnsNothingAndSelectsNothing) {
    drive.resources.SetResource(common::ResourceType::Dollars, 100);
    EXPECT_FALSE(tuning.TryToPurchaseTuning(DetailCategory::Hood));
    EXPECT_TRUE(Owned().empty());
    EXPECT_EQ(tuning.LastSelectedTuning(), DetailCategory::None);
    EXPECT_EQ(windows.Opened, std::vector{common::WindowType::NotEnoughMoney});
}

TEST_F(IdleTuningServiceTest, SelectingTheSelectedTuningAgainIsRefusedUntilDeselected) {
    EXPECT_TRUE(tuning.TryToSelectTuning(DetailCategory::Hood));
    EXPECT_FALSE(tuning.TryToSelectTuning(DetailCategory::Hood));
    EXPECT_TRUE(tuning.TryToSelectTuning(DetailCategory::Doors));
    tuning.DeselectLastSelectedTuning();
    EXPECT_TRUE(tuning.TryToSelectTuning(DetailCategory::Doors));
}

}  // namespace
}  // namespace game::idle
