/*
 * Checks how TouchScreen turns presses, moves and releases into one phase per frame. Input calls
 * are queued between frames, and their effect is read only after World::RunFrame.
 */
#include <gtest/gtest.h>

#include "engine/device/TouchScreen.h"

using namespace engine;

TEST(TouchScreen, PhasesFollowTheFingerFrameByFrame) {
    World world;
    TouchScreen& screen = TouchScreen::Of(world);
    // Gives -1 when there is no touch, so GetTouch is not called on an empty list.
    auto phase = [&] { return screen.TouchCount() ? screen.GetTouch(0).Phase : TouchPhase(-1); };

    screen.Press(0, {10, 20});
    world.RunFrame(0.016);
    EXPECT_EQ(phase(), TouchPhase::Began);
    world.RunFrame(0.016);
    EXPECT_EQ(phase(), TouchPhase::Stationary);
    screen.Move(0, {15, 20});
    world.RunFrame(0.016);
    EXPECT_EQ(phase(), TouchPhase::Moved);
    EXPECT_EQ(screen.GetTouch(0).DeltaPosition, glm::vec2(5, 0));
    screen.Release(0);
    world.RunFrame(0.016);
    EXPECT_EQ(phase(), TouchPhase::Ended);
    // An ended touch stays for one frame, so that it can be seen, and is then removed.
    world.RunFrame(0.016);
    EXPECT_EQ(screen.TouchCount(), 0u);
}

TEST(TouchScreen, ATapWithinOneFrameIsStillSeenBeganThenEnded) {
    World world;
    TouchScreen& screen = TouchScreen::Of(world);
    screen.Press(3, {1, 1});
    // Both calls come before the first frame, so the release must wait a frame or Began would be
    // lost. The 3 is the finger's id; GetTouch takes a position in the list.
    screen.Release(3);
    world.RunFrame(0.016);
    ASSERT_EQ(screen.TouchCount(), 1u);
    EXPECT_EQ(screen.GetTouch(0).Phase, TouchPhase::Began);
    world.RunFrame(0.016);
    ASSERT_EQ(screen.TouchCount(), 1u);
    EXPECT_EQ(screen.GetTouch(0).Phase, TouchPhase::Ended);
}

TEST(TouchScreen, CancelledTouchIsReportedAsCanceled) {
    World world;
    TouchScreen& screen = TouchScreen::Of(world);
    screen.Press(0, {1, 1});
    world.RunFrame(0.016);
    screen.Cancel(0);
    world.RunFrame(0.016);
    EXPECT_EQ(screen.GetTouch(0).Phase, TouchPhase::Canceled);
}
