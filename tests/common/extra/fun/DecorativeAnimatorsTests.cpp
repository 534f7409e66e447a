// The animators that give UI elements life: a wobble on tap, a shine sweep, a bump on click, appear and disappear.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "common/extra/fun/AppearAnimator.h"
#include "common/extra/fun/BumpButton.h"
#include "common/extra/fun/FunTestKit.h"
#include "common/extra/fun/FunTouchItem.h"
#include "common/extra/fun/ShineImage.h"
#include "common/extra/fun/ShineTweenAnimator.h"
#include "engine/async/TweenRunner.h"
#include "engine/ui/Button.h"

namespace common {
namespace {

using DecorativeAnimatorsTest = testing::FunWorld;

TEST_F(DecorativeAnimatorsTest, ASecondTapSnapsTheWobbleToItsEndBeforeStartingAgain) {
    // The unequal start scale makes the snap recognisable: the node starts at (2, 3, 1), while a
    // finished wobble leaves (2, 2, 2), the x value on all axes.
    Add("Item", R"({"Scale": [2, 3, 1], "Components": [{"Type": "FunTouchItem"}]})");
    engine::Node& node = Make("Item");
    auto& item = *node.GetComponent<FunTouchItem>();
    RunFor(0.01);  // It takes its start scale as it starts.
    item.Action();
    RunFor(0.15);
    // Shows that the first wobble is still under way; without this the second tap would have
    // nothing to cut short.
    ASSERT_NE(node.LocalScale(), glm::vec3(2, 3, 1));
    item.Action();
    // No frame runs between the tap and this check, so the snap has to happen inside Action
    // itself.
    EXPECT_EQ(node.LocalScale(), glm::vec3(2)) << "the first wobble ends at the start width on every axis";
}

TEST_F(DecorativeAnimatorsTest, TheShineRunsOneLoopHoweverOftenItIsStartedAndItsKeywordFollowsIt) {
    // The template asks for ShineOn true, so finding it false after Make shows that the animator
    // switched it off.
    Add("Shiny", R"({"Components": [{"Type": "ShineTweenAnimator", "_renderer": "Glint"}],
                     "Children": [{"Name": "Glint", "Components": [{"Type": "ShineImage", "ShineOn": true}]}]})");
    engine::Node& node = Make("Shiny");
    auto& shine = *node.GetComponent<ShineTweenAnimator>();
    const ShineImage& glint = *node.Child(0).GetComponent<ShineImage>();
    EXPECT_FALSE(glint.ShineOn) << "off when made";

    shine.Stop();  // Never started: only the keyword, already off.
    EXPECT_FALSE(glint.ShineOn);
    EXPECT_FALSE(shine.IsAnimating());

    // Counted as a baseline because only the difference matters: the first Animate must add to the
    // live tweens and the second must leave the count as it was.
    const std::size_t before = _world.Tweens().Live();
    shine.Animate();
    const std::size_t once = _world.Tweens().Live();
    shine.Animate();
    RunFor(0.1);
    EXPECT_TRUE(glint.ShineOn);
    EXPECT_GT(once, before);
    EXPECT_EQ(_world.Tweens().Live(), once);
    EXPECT_GT(glint.ShineLocation, 0);

    shine.Stop();
    EXPECT_FALSE(glint.ShineOn);
    EXPECT_FALSE(shine.IsAnimating());
}

TEST_F(DecorativeAnimatorsTest, ABumpPlaysItsThreeStepsOnRealTimeWhileTheGameIsPaused) {
    Add("Button", R"({"Components": [{"Type": "RectTransform"}, {"Type": "Button"},
                                     {"Type": "BumpButton", "_button": ""}]})");
    engine::Node& node = Make("Button");
    // A time scale of 0 freezes scaled time, so the bump can only advance if its tween runs on
    // unscaled time.
    _world.GetTime().TimeScale = 0;
    node.GetComponent<engine::Button>()->Click();
    // Scale at the end of each 0.1 s step: up to 1.1, down to 0.9, back to 1.
    const float expected[] = {1.1f, 0.9f, 1.0f};
    for (const float scale : expected) {
        // Twenty frames of 0.005 s cover one step, so each check falls on the boundary between two
        // steps.
        RunFor(0.1, 0.005);
        EXPECT_NEAR(node.LocalScale().x, scale, 1e-3f);
    }
}

TEST_F(DecorativeAnimatorsTest, AnAppearAfterADisappearStartsFromTheFullScale) {
    Add("Panel", R"({"Scale": [2, 2, 2],
                     "Components": [{"Type": "AppearEffectObject"},
                                    {"Type": "AppearAnimator", "_tweenEffect": ""}]})");
    engine::Node& node = Make("Panel");
    auto& animator = *node.GetComponent<AppearAnimator>();
    // The shrink leaves the node at scale 0. The appear therefore has to grow to a remembered
    // scale of 2, since taking the current one as its target would keep the panel invisible.
    animator.DisappearEffect(0.5f);
    RunFor(0.5);
    EXPECT_NEAR(node.LocalScale().x, 0, 1e-4f);

    animator.AppearEffect();
    RunFor(0.6);
    EXPECT_NEAR(node.LocalScale().x, 2, 1e-4f) << "the appear grows back to the scale the shrink took away";
}

}  // namespace
}  // namespace common
