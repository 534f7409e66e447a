/*
 * Checks how Window translates SDL events into device events. Each test pushes made-up events onto
 * the SDL queue, pumps the window once and inspects the resulting list, so no real input or
 * display is needed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/device/Window.h"

using namespace engine;

namespace {

class WindowTest : public ::testing::Test {
protected:
    // The height of 200 is what the flipped positions below are computed from. The queue is
    // drained so that events from opening the window do not upset the counts.
    void SetUp() override {
        WindowSettings settings;
        settings.Headless = true;
        settings.LogicalSize = {100, 200};
        std::string error;
        _window = Window::Open(settings, error);
        ASSERT_TRUE(_window) << error;
        _window->PumpEvents();  // Whatever opening the window queued.
    }

    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so only the member that matches the type may be filled in.
        if (type == SDL_MOUSEMOTION) {
            event.motion.which = which;
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.which = which;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }
    static void Window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }
    // Copies the events into a vector, so that a test's list stays its own when it pumps again.
    std::vector<DeviceEvent> Pump() {
        _window->PumpEvents();
        const auto events = _window->Events().Events();
        return {events.begin(), events.end()};
    }

    // The full name is needed because the static function Window hides the class name in this
    // fixture.
    std::unique_ptr<engine::Window> _window;
};

}  // namespace

TEST_F(WindowTest, TheMouseIsAFingerWithYUp) {
    Mouse(SDL_MOUSEMOTION, 5, 5);  // Hovering is not a touch.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 50);
    Mouse(SDL_MOUSEMOTION, 20, 60);
    Mouse(SDL_MOUSEBUTTONDOWN, 20, 60, SDL_TOUCH_MOUSEID);  // Made up from a touch: the touch itself counts.
    Mouse(SDL_MOUSEBUTTONUP, 30, 70);
    const auto events = Pump();
    // Five events went in; the hover and the press made up from a touch are dropped.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].Type, DeviceEventType::PointerDown);
    // SDL counts y from the top, so 50 in a window 200 high becomes 200 - 50 = 150.
    EXPECT_EQ(events[0].Position, glm::vec2(10, 150));
    EXPECT_EQ(events[1].Type, DeviceEventType::PointerMove);
    EXPECT_EQ(events[1].Position, glm::vec2(20, 140));
    EXPECT_EQ(events[2].Type, DeviceEventType::PointerUp);
    EXPECT_FALSE(events[2].Cancelled);
}

TEST_F(WindowTest, LosingFocusEndsATouchAsCancelled) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 50);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Mouse(SDL_MOUSEBUTTONUP, 10, 50);  // Already ended.
    const auto events = Pump();
    ASSERT_EQ(events.size(), 3u);
    // The touch is ended before the focus loss is reported, so a listener does not see a finger
    // still down at that point.
    EXPECT_EQ(events[1].Type, DeviceEventType::PointerUp);
    EXPECT_TRUE(events[1].Cancelled);
    EXPECT_EQ(events[2].Type, DeviceEventType::FocusLost);
    EXPECT_FALSE(_window->Focused());
}

TEST_F(WindowTest, QuittingIsReportedOnceAndRemembered) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    const auto events = Pump();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Type, DeviceEventType::QuitRequested);
    // The event comes out once, while QuitRequested stays true for code that asks later.
    EXPECT_TRUE(Pump().empty());
    EXPECT_TRUE(_window->QuitRequested());
}
