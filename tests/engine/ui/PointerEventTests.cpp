// What controls hear from a finger: the order of events for a tap and a drag, drags in a scroll view, sliders and
// the query that tells whether a tap would press a control.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

using PointerEventTest = testing::UiWorld;
using testing::EventRecorder;

// The middle of a 540 by 960 screen, with y counted up from the bottom, so an image anchored at
// {0.5, 0.5} with no offset lies under it.
const glm::vec2 Center{270, 480};

TEST_F(PointerEventTest, TapsAndDragsArriveInOrder) {
    Canvas& canvas = MakeCanvas();
    std::vector<std::string> log;
    // The anchor comes before the size: 300 by 300 about the centre covers x 120 to 420 and y 330
    // to 630.
    UiImage& pad = MakeImage(canvas.GetNode(), "Pad", {0.5f, 0.5f}, {300, 300});
    pad.GetNode().AddComponent<EventRecorder>(log);
    Frame();

    Tap(Center);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));

    log.clear();
    // The finger lifts at x 370, still over the pad, so the click is missing because a drag began
    // and not because the finger left. "up" must come before "end-drag".
    Drag(Center, Center + glm::vec2(100, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"down", "begin-drag", "drag", "up", "end-drag"}));

    log.clear();
    Drag(Center, Center + glm::vec2(6, 0));  // Less than the drag threshold: still a tap.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));

    log.clear();
    Drag(Center, {270, 900});  // Released off the pad, without a drag handler taking it: no click.
    // Only the first event and the lack of a click are fixed here; what is logged between them is
    // left open.
    EXPECT_EQ(log.front(), "down");
    EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 0);
}

// The icon has no handler, so a tap on it climbs to the card. PressTargetAt names the node that
// would hear the press, while Raycast names the node that was hit, and the two must stay distinct.
TEST_F(PointerEventTest, EventsGoToTheNearestParentThatHandlesThem) {
    Canvas& canvas = MakeCanvas();
    std::vector<std::string> log;
    UiImage& card = MakeImage(canvas.GetNode(), "Card", {0.5f, 0.5f}, {300, 300});
    card.GetNode().AddComponent<EventRecorder>(log, "card ");
    UiImage& icon = MakeImage(card.GetNode(), "Icon", {0.5f, 0.5f}, {50, 50});
    Frame();
    Tap(Center);
    EXPECT_EQ(log, (std::vector<std::string>{"card down", "card up", "card click"}));
    EXPECT_EQ(EventSystem::Of(_world).PressTargetAt(Center), &card.GetNode());
    EXPECT_NE(EventSystem::Of(_world).Raycast(Center)->Target, &card.GetNode()) << "the icon is what is hit";
    (void)icon;
}

// The button and the recorder sit on one node, and neither may keep the event from the other.
TEST_F(PointerEventTest, EveryHandlerOfTheTouchedNodeHearsTheEvent) {
    Canvas& canvas = MakeCanvas();
    std::vector<std::string> log;
    UiImage& image = MakeImage(canvas.GetNode(), "Play", {0.5f, 0.5f}, {200, 80});
    Button& button = image.GetNode().AddComponent<Button>();
    image.GetNode().AddComponent<EventRecorder>(log);
    int clicks = 0;
    // The lambda holds clicks by reference, so clicks is declared first and outlives the
    // subscription.
    Subscription subscription = button.Clicked().Subscribe([&] { ++clicks; });
    Frame();
    Down(Center);
    EXPECT_TRUE(button.IsPressed());
    Up();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(PointerEventTest, ButtonsClickOnlyWhenInteractable) {
    Canvas& canvas = MakeCanvas();
    UiImage& image = MakeImage(canvas.GetNode(), "Play", {0.5f, 0.5f}, {200, 80});
    Button& button = image.GetNode().AddComponent<Button>();
    int clicks = 0;
    Subscription subscription = button.Clicked().Subscribe([&] { ++clicks; });
    Frame();

    Down(Center);
    EXPECT_TRUE(button.IsPressed());
    // The scale is read after a frame has run with the finger still down.
    Frame();
    EXPECT_LT(button.VisualScale(), 1.0f) << "pressed feedback";
    Up();
    EXPECT_EQ(clicks, 1);

    button.Interactable = false;
    Tap(Center);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.State(), SelectionState::Disabled);

    button.Interactable = true;
    // The button's own flag is true again, so only the group can stop this click. The group sits
    // on the button's own node, which shows that it rules that node too.
    image.GetNode().AddComponent<CanvasGroup>().Interactable = false;
    Tap(Center);
    EXPECT_EQ(clicks, 1) << "a group that is not interactable disables what it holds";
}

TEST_F(PointerEventTest, ADragInAScrollViewScrollsAndClicksNothing) {
    Canvas& canvas = MakeCanvas();
    UiImage& view = MakeImage(canvas.GetNode(), "View", {0.5f, 0.5f}, {300, 400});
    view.GetNode().AddComponent<Mask>();
    ScrollRect& scroll = view.GetNode().AddComponent<ScrollRect>();
    RectTransform& content = MakeRect(view.GetNode(), "Content", {0.5f, 1}, {300, 1000});
    // With the pivot and the anchor both at the top, an AnchoredPosition.y of 0 means the
    // content's top meets the view's, and positive values mean it is scrolled up.
    content.Pivot = {0.5f, 1};
    scroll.Content = &content;
    // Without inertia the content stays where the finger leaves it, so the position can be
    // compared with the finger's path.
    scroll.Inertia = false;
    UiImage& row = MakeImage(content.GetNode(), "Row", {0.5f, 1}, {300, 100}, {0, -250});
    Button& button = row.GetNode().AddComponent<Button>();
    int clicks = 0;
    Subscription subscription = button.Clicked().Subscribe([&] { ++clicks; });
    Frame();

    const glm::vec2 onRow{270, 430};  // The view's top is at 680, the row's centre 250 below it.
    Tap(onRow);
    EXPECT_EQ(clicks, 1) << "a tap on the row clicks it";

    Down(onRow);
    // The row covers y 380 to 480 and the finger is now at 470, so the press is lost to the drag
    // and not by leaving the row.
    MoveTo(onRow + glm::vec2(0, 40));
    EXPECT_FALSE(button.IsPressed()) << "the drag took the press away from the button";
    MoveTo(onRow + glm::vec2(0, 80));
    Up();
    EXPECT_EQ(clicks, 1);
    // All 80 units count, including the first stretch that was needed to tell the drag from a tap.
    EXPECT_NEAR(content.AnchoredPosition.y, 80, 0.5f) << "the content followed the finger";

    // Dragged past its top, the content springs back once let go.
    Drag(Center, Center + glm::vec2(0, -200));
    // From 80, a pull of 200 down would lead to -120. Only the sign is checked, so the resistance
    // past the edge can be tuned freely.
    EXPECT_LT(content.AnchoredPosition.y, 0.0f);
    // The spring back has to work with Inertia off, and sixty frames must bring the content within
    // one unit of its top.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(content.AnchoredPosition.y, 0, 1.0f);
}

TEST_F(PointerEventTest, ASliderFollowsTheFingerFromThePress) {
    Canvas& canvas = MakeCanvas();
    UiImage& track = MakeImage(canvas.GetNode(), "Track", {0.5f, 0.5f}, {400, 40});
    Slider& slider = track.GetNode().AddComponent<Slider>();
    slider.MinValue = 0;
    slider.MaxValue = 100;
    // The fill starts with both anchors at the corner and no size; the slider stretches it by
    // moving AnchorMax.x, which is 1 at the full value.
    RectTransform& fill = MakeRect(track.GetNode(), "Fill", {0, 0}, {0, 0});
    slider.FillRect = &fill;
    std::vector<float> heard;
    Subscription subscription = slider.Changed().Subscribe([&](float value) { heard.push_back(value); });
    Frame();

    // The track runs from x 70 to 470, so a press at 170 gives (170 - 70) / 400 = 0.25, which is
    // 25 on a range of 0 to 100. The value jumps to the finger without waiting for a drag.
    Down(Center + glm::vec2(-100, 0));  // A quarter along the track.
    EXPECT_NEAR(slider.Value(), 25, 0.01f);
    MoveTo(Center + glm::vec2(-97, 0));  // Less than a tap's threshold still moves it.
    EXPECT_NEAR(slider.Value(), 25.75f, 0.01f);
    MoveTo(Center + glm::vec2(300, 0));  // Past the end.
    Up();
    EXPECT_NEAR(slider.Value(), 100, 0.01f);
    EXPECT_FLOAT_EQ(fill.AnchorMax.x, 1.0f);
    // One call for each new value: 25, 25.75 and 100. Letting go adds none.
    EXPECT_EQ(heard.size(), 3u);

    slider.WholeNumbers = true;
    // x 271 gives 201 / 400, or 50.25, which whole numbers turn into exactly 50.
    Tap(Center + glm::vec2(1, 0));
    EXPECT_EQ(slider.Value(), 50);
}

TEST_F(PointerEventTest, ATogglesFlipsAndSaysSo) {
    Canvas& canvas = MakeCanvas();
    UiImage& box = MakeImage(canvas.GetNode(), "Box", {0.5f, 0.5f}, {60, 60});
    Toggle& toggle = box.GetNode().AddComponent<Toggle>();
    std::vector<bool> heard;
    Subscription subscription = toggle.Changed().Subscribe([&](bool on) { heard.push_back(on); });
    Frame();
    Tap(Center);
    Tap(Center);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(PointerEventTest, TheTapQueryTellsWhetherATapWouldPressAControl) {
    Canvas& hud = MakeCanvas(100, "Hud");
    UiImage& image = MakeImage(hud.GetNode(), "RaceButton", {0.5f, 0.5f}, {200, 80});
    image.GetNode().AddComponent<Button>();
    // The caption has the same rect as the button and lies over it, yet the button must still
    // count as reachable.
    MakeRect(image.GetNode(), "Caption", {0.5f, 0.5f}, {200, 80}).GetNode().AddComponent<Label>().Text = "RACE";
    Canvas& windows = MakeCanvas(200, "Windows");
    UiImage& fade = MakeImage(windows.GetNode(), "Fade", {0.5f, 0.5f}, {540, 960});
    CanvasGroup& fadeGroup = fade.GetNode().AddComponent<CanvasGroup>();
    fadeGroup.BlocksRaycasts = false;
    Frame();

    EXPECT_TRUE(UiQuery::Reachable(_world, image.GetNode()));
    ASSERT_TRUE(UiQuery::TapPoint(_world, "RaceButton").has_value());
    // A control can be named alone or by its path from the canvas, and both lead to the middle of
    // its rect.
    EXPECT_EQ(*UiQuery::TapPoint(_world, "Hud/RaceButton"), Center);

    fadeGroup.BlocksRaycasts = true;  // A fade that blocks covers the button.
    EXPECT_FALSE(UiQuery::Reachable(_world, image.GetNode()));
    EXPECT_FALSE(UiQuery::TapPoint(_world, "RaceButton").has_value());
    fadeGroup.BlocksRaycasts = false;
    // Nothing covers the button now, but a control that would ignore the tap is not reachable
    // either.
    image.GetNode().GetComponent<Button>()->Interactable = false;
    EXPECT_FALSE(UiQuery::Reachable(_world, image.GetNode()));

    // The listing: the button with its rect from the top left, and its caption's text.
    fadeGroup.Alpha = 0;
    image.GetNode().GetComponent<Button>()->Interactable = true;
    Frame();
    std::vector<UiNodeInfo> nodes = UiQuery::VisibleNodes(_world);
    // The button and its caption are listed; the canvases and the fade, now at alpha 0, are not.
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0].Path, "Hud/RaceButton");
    // Left is 270 - 100 = 170, and top is 960 - (480 + 40) = 440.
    EXPECT_EQ(nodes[0].Rect, glm::vec4(170, 440, 200, 80));
    EXPECT_TRUE(nodes[0].Control);
    EXPECT_TRUE(nodes[0].Reachable);
    EXPECT_EQ(nodes[1].Text, "RACE");
    EXPECT_FALSE(nodes[1].Control);
}

TEST_F(PointerEventTest, AnImmediateButtonClicksAndShieldsTheUiBelow) {
    Canvas& canvas = MakeCanvas();
    std::vector<std::string> log;
    // Centred on the top edge, the image covers y 860 to 1060, so the finger at 920 would hit it
    // if the console button were not there.
    MakeImage(canvas.GetNode(), "Below", {0.5f, 1}, {540, 200}).GetNode().AddComponent<EventRecorder>(log);
    ImmediateGui& gui = ImmediateGui::Of(_world);
    int clicks = 0;
    const glm::vec4 rect{200, 10, 150, 60};  // From the top left.
    // The button exists only through this call, so it is made again for each frame and the click
    // comes back as its result.
    const auto frame = [&] {
        if (gui.Button(rect, "Console 0")) ++clicks;
        Frame();
    };
    frame();
    // Touches count y from the bottom: 920 is 40 below the top, inside the button's 10 to 70.
    TouchScreen::Of(_world).Press(1, {270, 920});
    frame();
    TouchScreen::Of(_world).Release(1);
    frame();
    // A second frame after the release shows that the click is neither lost nor reported twice.
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.empty()) << "the image under the console button heard nothing";
}

}  // namespace
}  // namespace engine
