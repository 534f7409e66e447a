// The engine as a person meets it: real windows on an X display of the test's own, clicked with xdotool, and the
// showcase's still frame drawn offscreen and checked pixel by pixel. MILEPOST_SCREENSHOT_DIR names a folder to save
// both pictures in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "engine/ScratchFolder.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCatalogue.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/SkyLight.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiQuery.h"
#include "play/ChildProcess.h"
#include "play/VirtualDisplay.h"
#include "showcase/Showcase.h"

namespace {

using play::ChildProcess;
using std::chrono::seconds;

// Generous bounds for a sanitised build on a busy machine; a healthy run takes a fraction of them.
constexpr seconds Startup{120};
constexpr seconds Reaction{60};

// Where the showcase's Drive button lies, as fractions of the window from the top left: its canvas is laid out for
// 540 × 960 and the window keeps that shape. The face is 300 × 92 units, 24 units above the bottom.
constexpr float DriveX = 270.0f / 540, DriveY = 1 - 70.0f / 960;
// A bare stretch of its face, left of the icon.
constexpr float DriveFaceX = 128.0f / 540;
// The street between the title and the card, where a click lands on nothing.
constexpr float StreetX = 0.5f, StreetY = 0.40f;

std::string SavedScreenshot(const char* name) {
    const char* folder = std::getenv("MILEPOST_SCREENSHOT_DIR");
    return folder ? std::string(folder) + "/" + name : std::string();
}

/// The colours of the face of the Drive button: its orange, lit from above.
void ExpectDriveOrange(const glm::vec4& color) {
    EXPECT_GT(color.r, 0.8f) << color.r << " " << color.g << " " << color.b;
    EXPECT_GT(color.g, 0.3f);
    EXPECT_LT(color.g, 0.7f);
    EXPECT_LT(color.b, 0.3f);
}

/// Each test has its own X server; without Xvfb the tests are skipped, except under CI, where they must run.
class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        _display = play::VirtualDisplay::Start(_scratch.Path(), why);
        if (_display) return;
        if (std::getenv("CI")) FAIL() << "no X display for the window tests: " << why;
        GTEST_SKIP() << "no X display for the window tests: " << why;
    }

    std::map<std::string, std::optional<std::string>> Environment() const {
        auto environment = _display->Environment();
        environment["XDG_DATA_HOME"] = (_scratch.Path() / "data").string();
        return environment;
    }
    std::optional<std::string> Tool(const std::vector<std::string>& arguments) const {
        return ChildProcess::Output(arguments, Environment(), _scratch.Path() / "tool.log");
    }

    /// The first window whose title holds "Milepost", once it is there; empty when `program` ended first or it never
    /// came.
    std::string FindWindow(ChildProcess& program) const {
        const auto until = ChildProcess::Clock::now() + Startup;
        while (program.Running() && ChildProcess::Clock::now() < until) {
            // xdotool answers with an error while no window matches.
            if (const auto found = Tool({"xdotool", "search", "--name", "Milepost"}); found && !found->empty())
                return found->substr(0, found->find('\n'));
            usleep(100000);
        }
        return {};
    }

    /// The window's size in pixels.
    glm::ivec2 WindowSize(const std::string& window) const {
        glm::ivec2 size{0};
        std::istringstream lines(Tool({"xdotool", "getwindowgeometry", "--shell", window}).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("WIDTH=")) size.x = std::stoi(line.substr(6));
            if (line.starts_with("HEIGHT=")) size.y = std::stoi(line.substr(7));
        }
        return size;
    }

    bool Click(const std::string& window, glm::ivec2 size, float x, float y) const {
        return Tool({"xdotool", "mousemove", "--window", window, std::to_string(int(x * float(size.x))),
                     std::to_string(int(y * float(size.y))), "click", "1"})
            .has_value();
    }

    engine::testing::ScratchFolder _scratch;
    std::unique_ptr<play::VirtualDisplay> _display;
};

}  // namespace

TEST_F(RealWindowTest, TheShowcaseAnswersAClickOnItsButtonAndQuitsCleanlyOnSigterm) {
    ChildProcess showcase({MILEPOST_SHOWCASE_PROGRAM}, Environment(), _scratch.Path() / "showcase.log");
    ASSERT_TRUE(showcase.Started());
    // Printed once the scene has run for a moment on screen.
    ASSERT_EQ(showcase.ReadLine(Startup), "ready") << showcase.ErrorText();
    const std::string window = FindWindow(showcase);
    ASSERT_FALSE(window.empty()) << showcase.ErrorText();
    const glm::ivec2 size = WindowSize(window);
    ASSERT_GT(size.x, 100);
    EXPECT_NEAR(float(size.x) / float(size.y), 540.0f / 960, 0.01f) << "the window keeps the portrait shape";

    // What the display itself shows: the scene, with the button where the layout puts it.
    const std::filesystem::path picture = _scratch.Path() / "window.png";
    ASSERT_TRUE(Tool({"import", "-window", window, picture.string()}));
    const engine::Image shown = engine::Image::Load(picture.string());
    ASSERT_EQ(glm::ivec2(shown.Width, shown.Height), size);
    if (const std::string saved = SavedScreenshot("engine-showcase-window.png"); !saved.empty()) {
        std::error_code failed;
        std::filesystem::copy_file(picture, saved, std::filesystem::copy_options::overwrite_existing, failed);
        EXPECT_FALSE(failed) << "cannot save " << saved << ": " << failed.message();
    }
    ExpectDriveOrange(shown.ColorAt(int(DriveFaceX * float(size.x)), int(DriveY * float(size.y))));

    // The very first click counts (the window never had focus); a click on the street does nothing; the next click
    // on the button is the second.
    ASSERT_TRUE(Click(window, size, DriveX, DriveY));
    EXPECT_EQ(showcase.ReadLine(Reaction), "drive 1") << showcase.ErrorText();
    ASSERT_TRUE(Click(window, size, StreetX, StreetY));
    ASSERT_TRUE(Click(window, size, DriveX, DriveY));
    EXPECT_EQ(showcase.ReadLine(Reaction), "drive 2") << showcase.ErrorText();

    showcase.Signal(SIGTERM);
    EXPECT_EQ(showcase.Wait(Reaction), 0) << showcase.ErrorText();
    EXPECT_EQ(showcase.RestOfOutput(Reaction), "") << "the click on the street pressed the button";
}

TEST_F(RealWindowTest, TheGameQuitsCleanlyOnSigtermOrStopsWithOneLineNamingWhatIsMissing) {
    // The game opens its window before it reads any content. If it is still running when the window shows, SIGTERM
    // is a quit request: it ends the loop, and the game exits with 0 whether it was still loading or already
    // playing. A game that cannot start says why in one error line and exits with a failure.
    ChildProcess game({MILEPOST_GAME_PROGRAM}, Environment(), _scratch.Path() / "game.log");
    ASSERT_TRUE(game.Started());
    const std::string window = FindWindow(game);
    if (!window.empty()) game.Signal(SIGTERM);
    const std::optional<int> code = game.Wait(Startup);
    ASSERT_TRUE(code) << "still running " << (window.empty() ? "without a window" : "after SIGTERM");
    const std::string errors = game.ErrorText();
    std::vector<std::string> errorLines;
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("error: ")) errorLines.push_back(line);
    EXPECT_EQ(errors.find("Sanitizer"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("runtime error"), std::string::npos) << errors;

    if (*code == 0) {
        RecordProperty("outcome", "quit on SIGTERM");
        EXPECT_FALSE(window.empty());
        EXPECT_TRUE(errorLines.empty()) << errors;
    } else {
        ASSERT_EQ(errorLines.size(), 1u) << "exit code " << *code << "\n" << errors;
        RecordProperty("outcome", errorLines.front());
        std::printf("milepost %s its window and stopped (exit code %d): %s\n",
                    window.empty() ? "never opened" : "opened", *code, errorLines.front().c_str());
        EXPECT_EQ(*code, 1) << errors;
    }
}

/// The showcase's still frame, drawn offscreen as its --screenshot draws it.
class ShowcaseStillTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ShaderGlobals::Clear();
        engine::ShaderCatalogue::SetDirectory(MILEPOST_ASSETS_DIR "/shaders");
        engine::WindowSettings settings;
        settings.Headless = true;
        std::string error;
        _window = engine::Window::Open(settings, error);
        ASSERT_TRUE(_window) << error;
        _world = std::make_unique<engine::World>();
        engine::RendererSettings drawing;
        drawing.Edges = engine::AntiAliasing::EdgePass;
        drawing.DrawEachFrame = false;
        _renderer = &_world->AddSystem<engine::Renderer>(*_world, *_window, drawing);
    }
    void TearDown() override {
        _world.reset();
        _window.reset();
    }

    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<engine::World> _world;
    engine::Renderer* _renderer = nullptr;
};

TEST_F(ShowcaseStillTest, WidgetsShowTheirColoursAndTheStreetEndsInTheSkysColour) {
    showcase::Showcase scene(*_world);
    scene.PlayToStill();
    _renderer->RenderFrame();
    const engine::Image frame = _renderer->ReadPixels();
    ASSERT_EQ(glm::ivec2(frame.Width, frame.Height), glm::ivec2(540, 960));
    if (const std::string saved = SavedScreenshot("engine-showcase.png"); !saved.empty()) frame.SavePng(saved);
    // Pixels from the bottom left, as the engine gives them, read from the picture's top row down.
    const auto at = [&](glm::vec2 point) { return frame.ColorAt(int(point.x), frame.Height - 1 - int(point.y)); };
    const auto expectNear = [](const glm::vec4& seen, const glm::vec4& expected, const char* what) {
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(seen[channel], expected[channel], 3.5f / 255) << what << ", channel " << channel;
    };
    const showcase::Hud& hud = scene.GetHud();

    // The nitro bar's middle shows the middle of its picture, and past its fill the groove shows through.
    const engine::UiImage& fill = *hud.NitroFill;
    const std::optional<glm::vec2> middle = engine::UiQuery::CenterOf(fill.GetNode());
    ASSERT_TRUE(middle);
    const engine::Sprite& sprite = *fill.Sprite;
    const glm::ivec4 region = sprite.Region();
    // Too long for the shared atlas, it may have a texture of its own.
    const engine::Image& page =
        sprite.OwnTexture() ? sprite.OwnTexture()->Pixels() : engine::SpriteAtlas::Shared().Page(sprite.Page());
    const glm::vec4 texel = page.ColorAt(region.x + region.z / 2, region.y + region.w / 2);
    expectNear(at(*middle), texel * fill.Color, "the middle of the nitro bar");
    ASSERT_LT(fill.FillAmount, 0.8f);
    const float width = fill.GetNode().GetComponent<engine::RectTransform>()->Size().x *
                        engine::Canvas::Of(fill.GetNode())->ScaleFactor();
    expectNear(at(*middle + glm::vec2(width * 0.4f, 0)), hud.NitroTrack->Color, "the nitro bar past its fill");

    // The road far past the end of the fog has the colour of the sky at the horizon.
    const glm::vec3 far = scene.GetStreet().Camera->WorldToScreenPoint(scene.GetStreet().FarRoad);
    ASSERT_GT(far.z, 300);
    expectNear(at(glm::vec2(far)), glm::vec4(scene.GetStreet().Sky->Horizon, 1), "the road in the fog");

    // Over the street the frame is drawn, not left to the sky: the player's car shows its paint.
    const glm::vec3 car =
        scene.GetStreet().Camera->WorldToScreenPoint(scene.GetStreet().PlayerCar->GetNode().Position());
    const glm::vec4 paint = at(glm::vec2(car));
    EXPECT_GT(paint.r, paint.g + 0.25f) << paint.r << " " << paint.g << " " << paint.b;
    EXPECT_GT(paint.g, paint.b);

    // The Drive button's face, in the same place as on the real display.
    ExpectDriveOrange(frame.ColorAt(int(DriveFaceX * 540), int(DriveY * 960)));
}
