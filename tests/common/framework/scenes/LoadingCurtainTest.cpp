// The shipped loading curtain and the scene loader that raises and lowers it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CommonComponents.h"
#include "common/framework/scenes/LoadingCurtain.h"
#include "common/framework/scenes/SceneLoader.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace common {
namespace {

// A quarter is exact in binary floating point, so four frames add up to exactly 1.0 and the last
// frame of a fade is not lost to rounding.
constexpr double Quarter = 0.25;  // Real seconds per test frame: four make the whole fade.

// Puts the shipped curtain template into a bare world and steps it by hand. The tests read the
// curtain through its canvas group rather than through the component.
class LoadingCurtainTest : public ::testing::Test {
protected:
    LoadingCurtainTest() {
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Of(world);
        engine::RegisterEngineComponents(registry);
        RegisterCommonComponents(registry);
        // The library has to be in the world before Instantiate is called below, and both
        // registrations come before it so that the template's components are known by then.
        world.AddSystem<engine::TemplateLibrary>(world, catalogue);
        engine::UiSystem::Of(world).SetScreenSize({540, 960});
        // The curtain goes under the persistent node, so scene changes made by the tests further
        // down leave it in place.
        engine::Node& root = engine::TemplateLibrary::Of(world).Instantiate("Loading Curtain", world.Persistent());
        curtain = root.GetComponent<LoadingCurtain>();
        // The component sits on the template's root and the canvas group on the child "Curtain".
        // Hiding can therefore switch the child off while the node that carries the component
        // stays active.
        group = root.Find("Curtain")->GetComponent<engine::CanvasGroup>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(Quarter);
    }
    // Reads the node's own flag and not the alpha, so a nearly transparent curtain still counts as
    // up until the fade switches it off.
    bool Up() const { return group->GetNode().ActiveSelf(); }

    engine::Catalogue catalogue{MILEPOST_ASSETS_DIR};  // Outlives the world, as the library asks.
    engine::World world;
    LoadingCurtain* curtain = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(LoadingCurtainTest, StartsHiddenAndWhenShownTakesEveryTouch) {
    ASSERT_NE(curtain, nullptr);
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(Up());
    EXPECT_EQ(group->Alpha, 0);
    world.RunFrame(Quarter);
    const engine::EventSystem& events = engine::EventSystem::Of(world);
    EXPECT_FALSE(events.IsPointerOverUI({270, 480}));

    curtain->Show();
    world.RunFrame(Quarter);
    EXPECT_TRUE(Up());
    EXPECT_EQ(group->Alpha, 1);
    // Two points just inside opposite corners of the 540 by 960 screen, and its centre: a curtain
    // that did not stretch over the whole screen would miss a corner.
    for (const glm::vec2 corner : {glm::vec2(1, 1), glm::vec2(539, 959), glm::vec2(270, 480)})
        EXPECT_TRUE(events.IsPointerOverUI(corner)) << corner.x << ", " << corner.y;
}

TEST_F(LoadingCurtainTest, ShowDuringTheFadeStaysOpaqueAndTheNextHideFadesFromOne) {
    curtain->Show();
    curtain->Hide();
    // Two frames are half a second, the middle of the fade, so the next Show has a running fade to
    // stop.
    Frames(2);
    EXPECT_LT(group->Alpha, 1);
    curtain->Show();
    Frames(8);  // Past where the stopped fade would have ended.
    EXPECT_TRUE(Up());
    EXPECT_EQ(group->Alpha, 1);

    curtain->Hide();
    // Three quarters of a second after the new Hide something must still be visible, and the
    // fourth frame ends it. Any progress left over from the stopped fade would hide the curtain
    // sooner.
    Frames(3);
    EXPECT_TRUE(Up());
    EXPECT_GT(group->Alpha, 0);
    Frames(1);
    EXPECT_FALSE(Up());
    EXPECT_EQ(group->Alpha, 0);
}

TEST_F(LoadingCurtainTest, FadeTakesOneRealSecondWhateverTheTimeScale) {
    // With scaled time the fade would take eight frames at 0.5 and would not end at 0. Four frames
    // must do for each scale, and every pass ends hidden, ready for the next.
    for (const float scale : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(scale);
        world.GetTime().TimeScale = scale;
        curtain->Show();
        curtain->Hide();
        Frames(3);
        EXPECT_TRUE(Up());
        EXPECT_GT(group->Alpha, 0);
        EXPECT_LT(group->Alpha, 1);
        Frames(1);
        EXPECT_FALSE(Up());
        EXPECT_EQ(group->Alpha, 0);
    }
}

TEST_F(LoadingCurtainTest, HideFromHiddenEndsHiddenAndHideImmediateStopsAFade) {
    // Only the state after a full fade time is checked; what the curtain does during those four
    // frames is left open.
    curtain->Hide();
    Frames(4);
    EXPECT_FALSE(Up());
    EXPECT_EQ(group->Alpha, 0);

    curtain->Show();
    curtain->Hide();
    // One frame gets the fade under way, so HideImmediate interrupts it halfway and not before its
    // start.
    Frames(1);
    curtain->HideImmediate();
    Frames(1);
    EXPECT_FALSE(Up());
    EXPECT_EQ(group->Alpha, 0);
    curtain->Show();
    Frames(4);  // The stopped fade must not come back to hide it.
    EXPECT_TRUE(Up());
    EXPECT_EQ(group->Alpha, 1);
}

/// The application's loader over scenes that mark each build, with the shipped curtain.
class SceneLoaderTest : public LoadingCurtainTest {
protected:
    // The base fixture's constructor has finished by now, so the curtain pointer is already set
    // when the loader takes its reference.
    SceneLoaderTest() : loader(*curtain) {
        // This is the engine's loader, which builds scenes by registered name. The member called
        // loader is the application's own, and the tests drive that one.
        engine::SceneLoader& scenes = engine::SceneLoader::Of(world);
        // Race is left out on purpose of the missing-scene test, which needs names without a
        // builder. The captured name points to a string literal, so it is still valid when a
        // builder runs later.
        for (const char* name : {"Boot", "Idle", "Garage"})
            scenes.Register(name, [this, name](engine::Scene& scene) {
                scene.CreateNode("built");
                log.push_back(std::string("built ") + name);
            });
        // Idle is the active scene at the start of each test. The log is cleared and the
        // subscription made afterwards, so this first build leaves no entry.
        scenes.LoadNow("Idle");
        log.clear();
        _loaded = loader.NewSceneLoaded().Subscribe(
            [this](SceneName scene) { log.push_back("loaded " + std::string(engine::EnumName(scene))); });
    }
    // The curtain is inspected when the action runs, not when it is made, so the log entry itself
    // tells whether the action was covered by an opaque curtain.
    std::function<void()> Action() {
        return [this] { log.push_back(Up() && group->Alpha == 1 ? "action behind the curtain" : "action"); };
    }

    SceneLoader loader;
    // Builds, loaded events and actions share one log, so comparing it also checks their order
    // among each other.
    std::vector<std::string> log;

private:
    // Declared last and so destroyed first, while the log its callback writes to still exists.
    engine::Subscription _loaded;
};

TEST_F(SceneLoaderTest, LoadOfTheActiveSceneOnlyRunsTheActionUnlessForced) {
    engine::Task<> same = loader.Load(SceneName::Idle, false, Action());
    // Completed before any frame has run: with nothing to load, the action is called inside Load
    // itself.
    EXPECT_TRUE(same.IsCompleted());
    EXPECT_EQ(log, (std::vector<std::string>{"action"}));
    Frames(2);
    EXPECT_EQ(log.size(), 1u);

    log.clear();
    engine::Task<> forced = loader.Load(SceneName::Idle, true, Action());
    Frames(2);
    EXPECT_TRUE(forced.IsCompleted());
    EXPECT_EQ(log, (std::vector<std::string>{"built Idle", "loaded Idle", "action"}));
    EXPECT_FALSE(Up());  // Load leaves the curtain alone.
}

TEST_F(SceneLoaderTest, LoadWithCurtainRunsTheActionBehindItThenFadesItOut) {
    engine::Task<> load = loader.LoadWithCurtain(SceneName::Garage, false, Action());
    EXPECT_TRUE(Up());
    Frames(1);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_EQ(log, (std::vector<std::string>{"built Garage", "loaded Garage", "action behind the curtain"}));
    EXPECT_EQ(world.Active().Name(), "Garage");

    // The fade belongs to the curtain, not to a scene: another scene change does not cut it short.
    engine::Task<> back = loader.Load(SceneName::Idle, false, {});
    // The frame that loaded Garage already counted as the first quarter of the fade, so three more
    // complete it.
    Frames(3);
    EXPECT_EQ(world.Active().Name(), "Idle");
    EXPECT_FALSE(Up());
    EXPECT_EQ(group->Alpha, 0);

    // The active scene unforced still raises the curtain and fades it out.
    log.clear();
    engine::Task<> same = loader.LoadWithCurtain(SceneName::Idle, false, Action());
    EXPECT_EQ(log, (std::vector<std::string>{"action behind the curtain"}));
    // Here the action ran inside the call and no frame has passed since, so the fade needs all
    // four frames: still up after three, gone after the fourth.
    Frames(3);
    EXPECT_TRUE(Up());
    Frames(1);
    EXPECT_FALSE(Up());
}

TEST_F(SceneLoaderTest, AMissingSceneFailsTheLoadAndLeavesTheCurtainShown) {
    for (const SceneName missing : {SceneName::Race, SceneName::Unknown}) {
        SCOPED_TRACE(engine::EnumName(missing));
        log.clear();
        engine::Task<> load = loader.LoadWithCurtain(missing, false, Action());
        // Five frames are 1.25 seconds, longer than a whole fade, so a curtain that is still
        // opaque shows that no fade was started.
        Frames(5);
        EXPECT_TRUE(load.IsFaulted());
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(Up());
        EXPECT_EQ(group->Alpha, 1);
        EXPECT_EQ(world.Active().Name(), "Idle");
    }
}

}  // namespace
}  // namespace common
