// The touch and mouse readers: which events a finger's frames raise, in what order, and when they raise nothing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/framework/input/EditorInput.h"
#include "common/framework/input/InputServiceInitializer.h"
#include "common/framework/input/MobileInput.h"
#include "engine/core/EnumNames.h"
#include "engine/device/DeviceEvent.h"
#include "engine/device/TouchScreen.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace common {
namespace {

using Events = std::vector<std::string>;

// Both points are screen pixels counted from the bottom left corner.
constexpr glm::vec2 Open{400, 700};    // Pixels on the road, away from the button.
constexpr glm::vec2 OnButton{50, 50};  // The button covers pixels 0..100 of the bottom left corner.

/// A 540 × 960 screen with one button in the bottom left corner, and an orthographic camera at the origin that sees
/// 10 units top to bottom (96 pixels a unit). Each step runs one frame and then ticks the input, as the frame runner
/// would.
class InputTest : public ::testing::Test {
protected:
    InputTest() {
        engine::UiSystem::Of(world).SetScreenSize({540, 960});
        engine::EventSystem::Of(world);
        engine::Node& canvas = world.Active().CreateNode("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::CanvasScaler>();
        canvas.AddComponent<engine::GraphicRaycaster>();
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform& button = canvas.CreateChild("Button").AddComponent<engine::RectTransform>();
        // With anchors and pivot all at 0 the rectangle hangs on the canvas's bottom left corner,
        // and SizeDelta is then its full size.
        button.AnchorMin = button.AnchorMax = button.Pivot = glm::vec2(0);
        button.SizeDelta = {100, 100};
        button.GetNode().AddComponent<engine::UiImage>();
        camera = &world.Active().CreateNode("Camera").AddComponent<engine::Camera>();
        camera->Orthographic = true;
        world.RunFrame(1.0 / 60);  // Lays the UI out.
    }

    void Listen(IInputService& input) {
        // All four subscriptions write to one list, so the tests can check the order between the
        // plain events and the phase names, such as "start" before "clickStart".
        _subscriptions.push_back(input.OnTouchStart().Subscribe([this] { _events.push_back("start"); }));
        _subscriptions.push_back(input.OnTouchHold().Subscribe([this] { _events.push_back("hold"); }));
        _subscriptions.push_back(input.OnTouchEnd().Subscribe([this] { _events.push_back("end"); }));
        _subscriptions.push_back(input.OnDifferentTouchState().Subscribe(
            [this](CustomTouchPhase phase) { _events.emplace_back(engine::EnumName(phase)); }));
    }
    /// What was raised since the last call.
    Events Take() { return std::exchange(_events, {}); }
    /// Runs a frame and returns what it raised.
    Events Frame(IInputService& input) {
        // Drops anything raised between frames, so the result belongs to this frame alone.
        _events.clear();
        world.RunFrame(1.0 / 60);
        input.Tick(1.0f / 60);
        return Take();
    }
    engine::TouchScreen& Touches() { return engine::TouchScreen::Of(world); }

    engine::World world;
    engine::Camera* camera = nullptr;

private:
    Events _events;
    std::vector<engine::Subscription> _subscriptions;
};

class MobileInputTest : public InputTest {
protected:
    MobileInputTest() {
        // The reader raises nothing without a camera or while disabled, so both are set before any
        // test sends a touch.
        input.SetRenderCamera(camera);
        input.Enable(true);
        Listen(input);
    }
    // This hides the one-argument version of the base, which is why the call has to name
    // InputTest.
    Events Frame() { return InputTest::Frame(input); }

    MobileInput input;
};

TEST_F(MobileInputTest, AFingersFramesRaiseStartHoldAndEndInOrder) {
    // The camera's origin is pixel (270, 480) and a unit is 96 pixels, so 48 pixels to the right
    // is world x 0.5.
    Touches().Press(1, {270 + 48, 480});
    EXPECT_EQ(Frame(), (Events{"start", "clickStart"}));
    EXPECT_FLOAT_EQ(input.TouchPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(input.TouchPosition().y, 0);

    Touches().Move(1, {270 + 96, 480 + 96});
    // "holding" marks the start of a drag: it comes with the first moved frame and is missing from
    // the next one.
    EXPECT_EQ(Frame(), (Events{"hold", "touchHold", "holding"}));
    EXPECT_TRUE(input.IsDragging());
    EXPECT_FLOAT_EQ(input.TouchPosition().x, 0.5f);  // A moved frame does not take the position...
    // The delta is in pixels since the previous frame: 366 - 318 = 48 and 576 - 480 = 96.
    EXPECT_EQ(input.GetDragDelta(), glm::vec2(48, 96));
    const glm::vec2 asked = input.GetWorldTouchPosition();  // ...but asking for it does.
    EXPECT_FLOAT_EQ(asked.x, 1);
    EXPECT_FLOAT_EQ(asked.y, 1);
    EXPECT_EQ(input.GetScreenTouchPosition(), glm::vec3(366, 576, 0));

    Touches().Move(1, {270, 480});
    EXPECT_EQ(Frame(), (Events{"hold", "touchHold"}));
    EXPECT_EQ(Frame(), (Events{"hold"}));  // At rest.
    // The resting frame just before took the position, which the moved frame had left alone.
    EXPECT_FLOAT_EQ(input.TouchPosition().x, 0);

    Touches().Release(1);
    EXPECT_EQ(Frame(), (Events{"end", "clickEnd"}));
    EXPECT_FALSE(input.IsDragging());
    // The end is raised once; a frame without a finger is silent.
    EXPECT_EQ(Frame(), Events{});
    EXPECT_EQ(input.GetScreenTouchPosition(), glm::vec3(0));
    EXPECT_FLOAT_EQ(input.GetWorldTouchPosition().x, 0);  // The last position, without a touch.
}

// A touch the system takes away (a call, a gesture) must end like a release, or the idle car keeps accelerating.
TEST_F(MobileInputTest, ACancelledTouchEndsLikeARelease) {
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "released");
        Touches().Press(1, Open);
        Frame();
        // A move of 20 pixels begins a drag, so the check after the end can show that the drag was
        // cleared.
        Touches().Move(1, Open + glm::vec2(20, 0));
        EXPECT_EQ(Frame(), (Events{"hold", "touchHold", "holding"}));
        cancel ? Touches().Cancel(1) : Touches().Release(1);
        EXPECT_EQ(Frame(), (Events{"end", "clickEnd"}));
        EXPECT_FALSE(input.IsDragging());
    }
}

TEST_F(MobileInputTest, ATouchThatBeginsOnTheUiRaisesOnlyItsEnd) {
    Touches().Press(1, OnButton);
    EXPECT_EQ(Frame(), Events{});
    // Still on the button at (70, 60). Neither moving nor resting there raises an event.
    Touches().Move(1, OnButton + glm::vec2(20, 10));
    EXPECT_EQ(Frame(), Events{});
    EXPECT_EQ(Frame(), Events{});
    Touches().Release(1);
    // The end is not filtered by the UI, so a listener can get an end without having had a start.
    EXPECT_EQ(Frame(), (Events{"end", "clickEnd"}));
}

TEST_F(MobileInputTest, ASecondFingerRestingOnTheUiSuppressesTheFirst) {
    Touches().Press(1, Open);
    EXPECT_EQ(Frame(), (Events{"start", "clickStart"}));
    Touches().Press(2, OnButton);
    EXPECT_EQ(Frame(), Events{});  // The first finger at rest.
    // The first finger moves well away from the button, yet the resting second finger still
    // silences it.
    Touches().Move(1, Open + glm::vec2(30, 0));
    EXPECT_EQ(Frame(), Events{});
    Touches().Release(2);
    // Lets the lifted second finger pass through a frame; what that frame raises is not checked.
    Frame();
    Touches().Move(1, Open + glm::vec2(60, 0));
    // The suppressed move did not begin a drag, so "holding" comes only now.
    EXPECT_EQ(Frame(), (Events{"hold", "touchHold", "holding"}));
}

TEST_F(MobileInputTest, ForciblyEndingRaisesTheEndWithOrWithoutATouch) {
    input.ForciblyEndInput();
    // A forced end raises the phase before the plain event, the reverse of an ordinary release. It
    // does so even when no finger is down.
    EXPECT_EQ(Take(), (Events{"clickEnd", "end"}));

    Touches().Press(1, Open);
    Frame();
    Touches().Move(1, Open + glm::vec2(20, 0));
    Frame();
    ASSERT_TRUE(input.IsDragging());
    // The events come from the call itself, so they are read with Take; Frame would clear them
    // first.
    input.ForciblyEndInput();
    EXPECT_EQ(Take(), (Events{"clickEnd", "end"}));
    EXPECT_FALSE(input.IsDragging());
    Touches().Move(1, Open + glm::vec2(40, 0));
    EXPECT_EQ(Frame(), (Events{"hold", "touchHold", "holding"}));  // The same finger drags anew.
}

TEST_F(MobileInputTest, SwitchedOffMidTouchItRaisesNothingAndOnAgainHoldsWithoutAStart) {
    Touches().Press(1, Open);
    EXPECT_EQ(Frame(), (Events{"start", "clickStart"}));
    input.Enable(false);
    // This move is used up while the input is off. Once it is on again the finger counts as
    // resting, which gives a plain "hold" and no drag.
    Touches().Move(1, Open + glm::vec2(20, 0));
    EXPECT_EQ(Frame(), Events{});
    EXPECT_EQ(Frame(), Events{});
    input.Enable(true);
    EXPECT_EQ(Frame(), (Events{"hold"}));
    Touches().Move(1, Open + glm::vec2(40, 0));
    // The first move after switching on begins the drag, though no new start was raised for this
    // finger.
    EXPECT_EQ(Frame(), (Events{"hold", "touchHold", "holding"}));
}

TEST_F(InputTest, TheSceneCameraComesThroughTheInitializerAndInputStopsWhenItGoes) {
    engine::Container container;
    // Binding the interfaces and the class itself lets the test and the initializer reach the
    // input through the container.
    container.BindInterfacesAndSelfTo<MobileInput>();
    container.BindInterfacesTo<InputServiceInitializer>().WithArguments(engine::Handle<engine::Camera>(camera));
    IInputService& input = container.Resolve<IInputService>();
    Listen(input);
    input.Enable(true);
    Touches().Press(1, Open);
    EXPECT_EQ(Frame(input), Events{});  // No camera yet.
    // Ends the unheard touch before the camera arrives, so the next press is a new touch with its
    // own start.
    Touches().Release(1);
    Frame(input);

    // Running the initializer hands the scene camera to the input; until then the enabled input
    // stays silent.
    container.Initialize();
    Touches().Press(1, Open);
    EXPECT_EQ(Frame(input), (Events{"start", "clickStart"}));
    camera->GetNode().Destroy();
    Touches().Release(1);
    // Without its camera the input raises nothing at all, not even the end of a touch that had
    // started.
    EXPECT_EQ(Frame(input), Events{});
}

class EditorInputTest : public InputTest {
protected:
    EditorInputTest() {
        // Set up in the same order as the touch reader, so that both readers face the same
        // conditions.
        input.SetRenderCamera(camera);
        input.Enable(true);
        Listen(input);
    }
    Events Frame() { return InputTest::Frame(input); }

    EditorInput input;
};

TEST_F(EditorInputTest, TheMouseButtonIsTheFingerAndHoldsEveryFrameItIsDown) {
    constexpr int Mouse = engine::MousePointerId;
    Touches().Press(Mouse, {270, 480});
    // Unlike a finger, the mouse raises its hold events in the same frame as the press and starts
    // dragging without having moved.
    EXPECT_EQ(Frame(), (Events{"start", "clickStart", "hold", "touchHold", "holding"}));
    EXPECT_EQ(Frame(), (Events{"hold", "touchHold"}));  // At rest.

    // A starting value of -1 cannot be mistaken for a delta, so the check also shows that the
    // handler ran.
    glm::vec2 delta{-1};
    // The delta is read inside the event because a listener uses it there, in the middle of the
    // tick.
    auto drag = input.OnTouchHold().Subscribe([&] { delta = input.GetDragDelta(); });
    Touches().Move(Mouse, {270 + 96, 480});
    // The drag began with the press, so the first real move brings no further "holding".
    EXPECT_EQ(Frame(), (Events{"hold", "touchHold"}));
    EXPECT_EQ(delta, glm::vec2(96, 0));
    EXPECT_FLOAT_EQ(input.TouchPosition().x, 1);  // Every frame off the UI takes the position.
    EXPECT_EQ(input.GetScreenTouchPosition(), glm::vec3(366, 480, 0));

    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "released");
        // The first pass ends the drag already in progress. Each pass then presses again, which
        // gives the cancel its own drag to end and leaves the button down after the loop.
        cancel ? Touches().Cancel(Mouse) : Touches().Release(Mouse);
        EXPECT_EQ(Frame(), (Events{"end", "clickEnd"}));
        EXPECT_FALSE(input.IsDragging());
        Touches().Press(Mouse, {270, 480});
        Frame();
    }

    Touches().Release(Mouse);
    Frame();
    Touches().Press(1, {270, 480});  // Fingers other than the mouse are not read.
    EXPECT_EQ(Frame(), Events{});
    // A press on the button is silent and only its release is heard, the same rule as for a
    // finger.
    Touches().Press(Mouse, OnButton);
    EXPECT_EQ(Frame(), Events{});
    Touches().Release(Mouse);
    EXPECT_EQ(Frame(), (Events{"end", "clickEnd"}));
}

}  // namespace
}  // namespace common
