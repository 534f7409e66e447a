// The nitro: a press resumes the saved seconds or spends a nitro, the boost lifts the speed multiplier and counts
// down on the device, and a cut keeps what is left.
#include <gtest/gtest.h>

#include "engine/device/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/race/RaceTestKit.h"
#include "game/race/player/RacePlayerConstants.h"

namespace game::race {
namespace {

using testing::RaceRig;

/// A race under way whose nitro listens to its button, with `stock` nitros and `saved` seconds kept.
struct NitroRig : RaceRig {
    // The stock and the saved seconds are stored before Initialize, so the controller starts with
    // them in place. The counters subscribe last and count only what happens after the race has
    // started.
    NitroRig(int stock, float saved) {
        resources.SetResource(common::ResourceType::Nitro, stock);
        preferences.Store.SetFloat(RaceNitroController::NitroKey, saved);
        nitro.Initialize();
        Start(100);
        started = nitro.NitroStarted.Subscribe([this] { ++starts; });
        stopped = nitro.NitroStopped.Subscribe([this] { ++stops; });
    }
    float Saved() const { return nitro.GetSavedNitroLeft(); }
    int starts = 0, stops = 0;
    // Declared after the counters their handlers write to, so they are destroyed before them, and
    // before the nitro controller in the base.
    engine::Subscription started, stopped;
};

TEST(RaceNitro, SavedSecondsAreResumedWithoutSpendingANitroAndACompletedBoostLeavesNone) {
    NitroRig race{3, 2.4f};
    // A full boost is 5 s, so 2.4 s fill 0.48 of the bar.
    EXPECT_EQ(race.screen.NitroBar, 2.4f / 5) << "the saved seconds show from the start";
    race.screen.Press();
    EXPECT_EQ(race.starts, 1);
    EXPECT_EQ(race.resources.GetNitro(), 3);
    EXPECT_EQ(race.screen.NitroActive.back(), true);

    race.Step(50);  // One second: the multiplier has climbed 0.25.
    EXPECT_NEAR(race.nitro.NitroSpeedMult, 1.25f, 0.01f);
    EXPECT_NEAR(race.Saved(), 1.4f, 0.03f);
    // The speed controller's own speed leaves the boost out, while the model's speed includes it.
    // The multiplier is about 1.25 here, and 1.2 leaves some room.
    EXPECT_GT(race.model.Speed.Value(), race.speed.Speed * 1.2f) << "the car drives with the boost";
    EXPECT_EQ(race.car->HUD()->NitroText->Text, "01s");
    // Another 1.5 s, a little more than the 1.4 s left, so the boost runs out by itself.
    race.Step(75);
    EXPECT_EQ(race.stops, 1);
    EXPECT_EQ(race.Saved(), 0);
    EXPECT_EQ(race.screen.NitroActive.back(), false);
    EXPECT_EQ(race.effects->Nitro.back(), false) << "the flames went out";

    race.screen.Press();
    EXPECT_EQ(race.resources.GetNitro(), 2) << "nothing saved: a nitro is spent";
    EXPECT_EQ(race.screen.Counts.back(), "2");
    // Read before any step has run, so the new boost is still exactly full.
    EXPECT_EQ(race.Saved(), 5);
}

TEST(RaceNitro, WithNothingSavedAndNoStockAPressDoesNothing) {
    NitroRig race{0, 0};
    // The list may already hold entries from the setup, so the test compares its length and does
    // not expect it to be empty.
    const std::size_t shown = race.screen.NitroActive.size();
    race.screen.Press();
    race.Step(10);
    EXPECT_EQ(race.starts, 0);
    EXPECT_EQ(race.screen.NitroActive.size(), shown);
    EXPECT_EQ(race.nitro.NitroSpeedMult, 1);
}

TEST(RaceNitro, ACutKeepsTheSecondsLeftAndTheMultiplierFallsBackAtTheSameRate) {
    NitroRig race{1, 0};
    race.screen.Press();
    race.Step(50);
    race.mover.SlowDownToSpeed(10);  // The follow rule cuts the boost.
    EXPECT_NEAR(race.Saved(), 4, 0.03f);
    EXPECT_EQ(race.stops, 1);
    const float lifted = race.nitro.NitroSpeedMult;
    // Half a second at 0.25 a second takes 0.125 off the multiplier.
    race.Step(25);
    EXPECT_NEAR(race.nitro.NitroSpeedMult, lifted - 0.125f, 0.01f);
    // These 0.6 s would take off 0.15, more than the 0.125 still above 1, so the fall has to stop
    // at exactly 1.
    race.Step(30);
    EXPECT_EQ(race.nitro.NitroSpeedMult, 1);
    EXPECT_NEAR(race.Saved(), 4, 0.03f) << "nothing counted down after the cut";

    race.screen.Press();
    EXPECT_EQ(race.resources.GetNitro(), 0) << "the rest resumed, no nitro spent";
}

// A stored 9 is read as a full 5 and a stored -3 as 0. The first resumes without touching the
// stock of 1, the second has nothing to resume and spends it.
TEST(RaceNitro, StoredSecondsOutsideABoostAreReadAsABoostOrNone) {
    for (const auto& [stored, read] : {std::pair{9.0f, 5.0f}, std::pair{-3.0f, 0.0f}}) {
        NitroRig race{1, stored};
        EXPECT_EQ(race.Saved(), read) << stored;
        EXPECT_LE(race.screen.NitroBar, 1) << stored;
        EXPECT_GE(race.screen.NitroBar, 0) << stored;
        race.screen.Press();
        EXPECT_EQ(race.resources.GetNitro(), read > 0 ? 1 : 0) << stored;
        // Six seconds outlast the full boost of 5 s that both cases end up with.
        race.Step(50 * 6);
        EXPECT_EQ(race.stops, 1) << stored << ": the boost ended within 5 s";
    }
}

}  // namespace
}  // namespace game::race
