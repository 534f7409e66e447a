/*
 * Places pooled cars on a straight road and checks what each keeps to itself and what it gives
 * back: its own copies of the paint for the glow, and its subscription to the preview signal. A
 * car comes from the pool, is set up on the road and only then, if it is to glow, gets its copies;
 * returning it to the pool drops them. The pulse advances only with the rig's frames, so tests
 * step time in fixed slices. Preview signals go over the rig's bus and take effect before the call
 * returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/idle/IdleGameplayConstants.h"
#include "game/idle/traffic/IdleTrafficTestKit.h"

namespace game::idle {
namespace {

constexpr const char* Intensity = "_FresnelIntensity";

/// Hatchbacks on a straight road in the Idle scene; a glowing car is one placed as the main road places its cars.
class IdleNPCControllerTest : public ::testing::Test {
protected:
    // The scene is replaced before the road and the pool are made; doing it afterwards would take
    // away the scene they were built in. Two cars are pooled up front, which the tests with a
    // picked spare rely on.
    IdleNPCControllerTest() {
        rig.cars.world.ReplaceActive(std::make_unique<engine::Scene>(rig.cars.world, "Idle"));
        road = rig.Straight({0, 0, 0}, 500);
        rig.pool.Setup({rig.types[0]}, 2);
    }

    // Glow is enabled after Setup, in the order a placement uses. Without it the car keeps its
    // shared paint, as a side-road car does.
    std::shared_ptr<IdleNPCController> Place(float distance, bool glowing) {
        std::shared_ptr<IdleNPCController> car = rig.pool.ProvideCar(rig.types[0]);
        car->Setup(*road, distance, shared::RoadLane::Right, common::RoadDirection::Forward);
        if (glowing) car->SetEnableToFresnel(true);
        return car;
    }
    static engine::MeshRenderer& Body(const IdleNPCController& car) {
        return *car.Car()->GetNode().Find("Model/Body")->GetComponent<engine::MeshRenderer>();
    }
    static bool Glows(const std::shared_ptr<engine::Material>& material) {
        return material->IsKeywordEnabled(IdleGameplayConstants::FresnelOn);
    }
    // Adding a half before the cast rounds to the nearest frame count, so a quotient just below a
    // whole number does not lose a frame: 0.5 s is 25 frames.
    void Seconds(float seconds) {
        for (int i = 0; i < int(seconds / 0.02f + 0.5f); ++i) rig.Frame(0.02f);
    }
    void Preview(bool shown) {
        shared::TrafficPreviewSignal signal;
        rig.bus.Fire(signal.Refresh(shown));
    }

    testing::TrafficRig rig;
    std::unique_ptr<shared::PathHandleService> road;
};

TEST_F(IdleNPCControllerTest, AnOvertakenCarPulsesOnlyItsOwnCopiesOfItsPaint) {
    std::shared_ptr<IdleNPCController> overtaken = Place(20, true);
    std::shared_ptr<IdleNPCController> other = Place(40, true);
    std::shared_ptr<IdleNPCController> side = Place(60, false);
    ASSERT_EQ(overtaken->GlowMaterials().size(), 1u) << "the body paint";
    EXPECT_EQ(Body(*overtaken).SharedMaterial(0), overtaken->GlowMaterials()[0]);
    // Kept to show that asking a car without glow to pulse neither swaps its material nor switches
    // the keyword on.
    const std::shared_ptr<engine::Material> sidePaint = Body(*side).SharedMaterial(0);

    overtaken->AnimateFresnel();
    side->AnimateFresnel();
    EXPECT_TRUE(Glows(overtaken->GlowMaterials()[0]));
    EXPECT_FALSE(Glows(Body(*other).SharedMaterial(0)));
    EXPECT_EQ(Body(*side).SharedMaterial(0), sidePaint) << "a side-road car has no glow";
    EXPECT_FALSE(Glows(sidePaint));

    // The intensity climbs by about one per second, so half a second gives 0.5. The tolerance of
    // 0.05 leaves room for two and a half frames.
    Seconds(0.5f);
    EXPECT_NEAR(overtaken->GlowMaterials()[0]->GetFloat(Intensity), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(Body(*other).SharedMaterial(0)->GetFloat(Intensity), 0);
    overtaken->AnimateFresnel();  // Overtaken again: the pulse starts over.
    Seconds(0.3f);
    // Had the first pulse simply gone on, this reading would belong to 0.8 s into it; a restart
    // puts it at 0.3.
    EXPECT_NEAR(overtaken->GlowMaterials()[0]->GetFloat(Intensity), 0.3f, 0.05f);
    // 0.3 and 0.8 make 1.1 s since the restart, just past the end of the pulse.
    Seconds(0.8f);
    EXPECT_FALSE(Glows(overtaken->GlowMaterials()[0])) << "off once the pulse is over";
}

TEST_F(IdleNPCControllerTest, ACarBackInItsPoolHoldsNoCopyOfItsPaint) {
    // Weak pointers, so that the test itself does not keep a copy alive and `expired` tells
    // whether the car let go of it.
    std::vector<std::weak_ptr<engine::Material>> copies;
    std::shared_ptr<IdleNPCController> car = Place(20, true);
    // Holding the second pooled car leaves `car` as the one to be handed out again, which the
    // assertion at the end of the loop confirms.
    const std::shared_ptr<IdleNPCController> spare = rig.pool.PickCarFromPool(car->ID);  // Only `car` goes round.
    for (int placement = 0; placement < 10; ++placement) {
        ASSERT_FALSE(car->GlowMaterials().empty());
        copies.push_back(car->GlowMaterials()[0]);
        car->AnimateFresnel();
        Seconds(0.2f);
        rig.pool.PutCarIntoPool(car);  // During the pulse.
        EXPECT_FALSE(car->IsFresnelEnabled());
        EXPECT_TRUE(copies.back().expired()) << "placement " << placement;
        EXPECT_FALSE(Glows(Body(*car).SharedMaterial(0)));
        EXPECT_EQ(Body(*car).SharedMaterial(0), car->PaintTable()[0].second.SharedMaterials[0]) << "its paint again";
        const IdleNPCController* returned = car.get();
        car = Place(20, true);
        ASSERT_EQ(car.get(), returned);
    }
    // The last placement was never told to pulse, so a glow here could only come from a pulse
    // started before the car was returned.
    Seconds(1);
    EXPECT_FALSE(Glows(car->GlowMaterials()[0])) << "no earlier pulse reaches the new copies";
}

TEST_F(IdleNPCControllerTest, PooledCarsStopHearingThePreviewWhenTheirSceneGoes) {
    std::shared_ptr<IdleNPCController> driving = Place(20, true);
    std::shared_ptr<IdleNPCController> pooled = rig.pool.PickCarFromPool(driving->ID);
    ASSERT_TRUE(pooled);
    // One car is on the road and one in the pool, because the end of the scene has to unsubscribe
    // both.
    rig.pool.PutCarIntoPool(pooled);
    EXPECT_TRUE(driving->HearsPreview());
    EXPECT_TRUE(pooled->HearsPreview());

    rig.cars.world.ReplaceActive(std::make_unique<engine::Scene>(rig.cars.world, "Garage"));
    EXPECT_FALSE(driving->HearsPreview());
    EXPECT_FALSE(pooled->HearsPreview());
    EXPECT_TRUE(driving->GlowMaterials().empty());
    // Nothing is expected of this signal except that it and the next frame pass without reaching
    // the cars of the old scene.
    Preview(true);
    rig.Frame(0.02f);
}

TEST_F(IdleNPCControllerTest, ACarPlacedDuringAPreviewStaysHiddenUntilItEnds) {
    std::shared_ptr<IdleNPCController> before = Place(20, true);
    Preview(true);
    EXPECT_FALSE(before->Car()->Model()->ActiveSelf());
    // This car missed the signal that started the preview, so it must learn the current state when
    // it is placed.
    std::shared_ptr<IdleNPCController> during = Place(40, false);
    EXPECT_FALSE(during->Car()->Model()->ActiveSelf());
    Preview(false);
    EXPECT_TRUE(before->Car()->Model()->ActiveSelf());
    EXPECT_TRUE(during->Car()->Model()->ActiveSelf());
    EXPECT_EQ(before->IncomePoint(), before->Car()->GetNode().Find("Income Point"));
}

}  // namespace
}  // namespace game::idle
