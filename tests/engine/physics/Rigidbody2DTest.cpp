/*
 * Checks how a 2D body reads and moves its node: SetPosition acts at once, while MovePosition
 * waits for the next physics step.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Interpolated.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

class Rigidbody2DTest : public ::testing::Test {
protected:
    void Step() { _world.RunFrame(double(_world.GetTime().FixedDeltaTime)); }
    // A quarter of a step's time, too little for a physics step to run.
    void FrameWithoutStep() { _world.RunFrame(_world.GetTime().FixedDeltaTime * 0.25); }

    World _world;
    Node& _node = _world.Active().CreateNode("Puck");
    // Members are initialised in the order declared, so the world and node must stay above this
    // one. The node is placed before the body is added.
    Rigidbody2D& _body = [this]() -> Rigidbody2D& {
        _node.SetPosition({1, 2, 3});
        return _node.AddComponent<Rigidbody2D>();
    }();
};

TEST_F(Rigidbody2DTest, PositionIsTheNodesWorldXYAndSettingItKeepsZ) {
    EXPECT_EQ(_body.Position(), glm::vec2(1, 2));
    _body.SetPosition({-4, 5});
    EXPECT_EQ(_node.Position(), glm::vec3(-4, 5, 3));
    EXPECT_NE(_node.GetComponent<Interpolated>(), nullptr);
}

TEST_F(Rigidbody2DTest, MovePositionLandsInTheNextStepAndTheLastCallWins) {
    _body.MovePosition({7, 7});
    _body.MovePosition({8, 9});
    FrameWithoutStep();
    EXPECT_EQ(_body.Position(), glm::vec2(1, 2));
    Step();
    EXPECT_EQ(_node.Position(), glm::vec3(8, 9, 3));
    EXPECT_FALSE(_body.PendingMove().has_value());
}

TEST_F(Rigidbody2DTest, ATeleportOrDisablingForgetsTheMove) {
    _body.MovePosition({8, 9});
    _body.SetPosition({0, 0});
    Step();
    EXPECT_EQ(_body.Position(), glm::vec2(0, 0));

    _body.MovePosition({8, 9});
    _body.SetEnabled(false);
    // A move asked for while disabled must be forgotten too, not kept until the body is enabled
    // again.
    _body.MovePosition({5, 5});
    Step();
    _body.SetEnabled(true);
    Step();
    EXPECT_EQ(_body.Position(), glm::vec2(0, 0));
}

}  // namespace
