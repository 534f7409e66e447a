// Hits on rivals: the closing speed, a hard hit that destroys the car, the damage, slow-down and kick of a lighter
// one, and what the car ignores once the race has ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/race/RaceTestKit.h"

namespace game::race {
namespace {

using shared::RoadLane;
using testing::RaceRig;

// About 69.87. The head-on test closes at 75, above it, and the rear test at 20, below it, where
// the expected shake is 20 ÷ 69.87, about 0.286.
constexpr float Lethal = 120 / 1.717477f;

/// A race at the speed stat, 50, with a death counter.
struct HitRig : RaceRig {
    HitRig() {
        Start(100);
        Step(150);
        // Subscribed only after the run-up, so `deaths` counts from the moment the car is at
        // speed. The callback captures `this`, so a rig must stay where it was built.
        death = player.OnDead.Subscribe([this](const RacePlayerController::LastHit& hit) {
            ++deaths;
            last = hit;
        });
    }
    int deaths = 0;
    RacePlayerController::LastHit last;
    // Declared last and so destroyed first, before the counters its callback writes and before the
    // base's player.
    engine::Subscription death;
};

TEST(RaceCollision, AHeadOnHitAboveTheLethalSpeedDestroysTheCarWithoutDamageOrSlowDown) {
    HitRig race;
    ASSERT_NEAR(race.speed.Speed, 50, 0.01f);
    // The -1 makes the rival oncoming, so the speeds add: 50 + 25 = 75. Rivals added without it
    // drive the same way and their speed is subtracted.
    testing::StillRival& rival = race.AddRival(race.model.DistanceFront + 3, RoadLane::Left, 25, -1);
    race.Hit(rival, RaceCollisionPart::Front, {0, 0, -1}, {-0.5f, 0.4f, 120});

    ASSERT_EQ(rival.Hits.size(), 1u);
    EXPECT_FLOAT_EQ(rival.Hits[0].first, 75) << "the player's speed and the rival's";
    EXPECT_TRUE(rival.Hits[0].second) << "an oncoming rival is slowed";
    EXPECT_EQ(rival.Disabled, 1);
    EXPECT_EQ(race.deaths, 1);
    EXPECT_EQ(race.last.Force, glm::vec3(0, 0, -1));
    EXPECT_EQ(race.last.Point, glm::vec3(-0.5f, 0.4f, 120));
    EXPECT_EQ(race.model.CurrentHealth.Value(), 100) << "a lethal hit leaves the health";
    EXPECT_FALSE(race.speed.IsDecreasing());
    EXPECT_FLOAT_EQ(race.camera.Shakes.back(), 1);
}

TEST(RaceCollision, ARearHitOnASlowerRivalTakesHealthAndAimsTheSpeedAtFortyPercent) {
    HitRig race;
    testing::StillRival& rival = race.AddRival(race.model.DistanceFront + 2, RoadLane::Right, 30);
    race.Hit(rival, RaceCollisionPart::Back, {0, 0, -1});

    EXPECT_FLOAT_EQ(rival.Hits[0].first, 20);
    EXPECT_FALSE(rival.Hits[0].second);
    EXPECT_EQ(race.deaths, 0);
    // Worked through: 50 × 0.9 − 10 = 35 lost, 65 left.
    EXPECT_FLOAT_EQ(race.model.CurrentHealth.Value(), 100 - (50 * 0.9f - 10)) << "the model's speed less the armour";
    EXPECT_NEAR(race.camera.Shakes.back(), 20 / Lethal, 1e-5f);
    ASSERT_TRUE(race.speed.IsDecreasing());
    race.Step();
    // Forty percent of 50 is 20, a drop of 30. One step takes 30 × the step's seconds, so the
    // whole drop is the rate per second.
    EXPECT_FLOAT_EQ(race.speed.Speed, 50 - 30 * RaceRig::StepSeconds);
    // Straight back: no sideways kick at all, and nothing that is not a number.
    race.Step(20);
    EXPECT_FLOAT_EQ(race.lanes.SwitchDistance, 1.5f);
    EXPECT_TRUE(std::isfinite(race.lanes.LaneRotation.y));
}

TEST(RaceCollision, ASideHitKicksByItsShareOfSpeedAndAngleAndShowsSparks) {
    HitRig race;
    // A same-way rival side by side: parallel (angle share 0), the player at 50 of a full-speed 60.
    testing::StillRival& rival = race.AddRival(race.model.PathDistance, RoadLane::Left, 60);
    race.Hit(rival, RaceCollisionPart::Right, {0.5f, 0, 0}, {0.6f, 0.5f, 300});

    EXPECT_EQ(race.effects->Sparks, std::vector<glm::vec3>{glm::vec3(0.6f, 0.5f, 300)});
    EXPECT_FLOAT_EQ(race.camera.Shakes.back(), 0) << "a negative closing speed shakes nothing";
    EXPECT_LT(race.model.CurrentHealth.Value(), 100);
    // Kick 0.5 × (1 − 0 + 50 ÷ 60) ÷ 2 × (50 ÷ 60) × 4 to the right.
    const float kick = 0.5f * (1 + 50.0f / 60) / 2 * (50.0f / 60) * 4;
    // The peak over thirty steps is compared, not the last position, so the test does not depend
    // on where the car settles. The kick works out at about 1.53, measured from the resting 1.5.
    float furthest = 0;
    for (int i = 0; i < 30; ++i) {
        race.Step();
        furthest = std::max(furthest, race.lanes.SwitchDistance - 1.5f);
    }
    EXPECT_NEAR(furthest, kick, 0.02f);
}

TEST(RaceCollision, FiveMinimumHitsDestroyTheCarAndAHitOfNoKnownSideIsLoggedAndIgnored) {
    HitRig race;
    // A standing rival closes no faster than the player drives, below `Lethal`, so the death can
    // come only from health running out: five hits of 20 use up the 100.
    for (int i = 1; i <= 5; ++i) {
        testing::StillRival& rival = race.AddRival(race.model.DistanceFront + 2, RoadLane::Right, 0);
        // Set again before each hit, so that none depends on what the one before did to the speed.
        // Here 33 × 0.9 − 10 = 19.7, just under the minimum of 20.
        race.model.Speed.SetValue(33);  // At (20 + armour 10) ÷ 0.9 or below a hit does the minimum.
        race.Hit(rival, RaceCollisionPart::Left, {-1, 0, 0});
        EXPECT_FLOAT_EQ(race.model.CurrentHealth.Value(), 100 - 20 * i);
        EXPECT_EQ(race.deaths, i == 5 ? 1 : 0);
    }

    HitRig other;
    testing::StillRival& rival = other.AddRival(other.model.DistanceFront + 2, RoadLane::Right, 10);
    // The error count is shared by the whole process, so only its growth is checked.
    const int errors = engine::Log::ErrorCount();
    other.Hit(rival, RaceCollisionPart::Unknown, {0, 0, -1});
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
    // The rival is told of the hit before the side is looked at, so its record exists although the
    // player's health is untouched.
    EXPECT_EQ(rival.Hits.size(), 1u);
    EXPECT_EQ(other.model.CurrentHealth.Value(), 100) << "nothing after the failing step";
}

TEST(RaceCollision, AfterTheEndOfRaceSlowDownFurtherContactsChangeNothing) {
    HitRig race;
    race.player.StartSlowDown(1);
    testing::StillRival& rival = race.AddRival(race.model.DistanceFront + 2, RoadLane::Right, 0);
    race.Hit(rival, RaceCollisionPart::Back, {0, 0, -1});
    // Even the rival hears nothing, unlike with the unknown side above: the contact is dropped
    // before the first step of a hit.
    EXPECT_TRUE(rival.Hits.empty());
    EXPECT_EQ(race.model.CurrentHealth.Value(), 100);
    EXPECT_TRUE(race.camera.Shakes.empty());
}

}  // namespace
}  // namespace game::race
