// The real start-up on the real content, headless: from the Boot scene through the root states to the Idle scene,
// the persistent objects, the application-wide signals and the save points.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/data/saving/JsonSaver.h"
#include "common/framework/app/AppEventEmitter.h"
#include "common/framework/app/RoutineRunner.h"
#include "common/framework/scenes/ISceneLoader.h"
#include "common/framework/scenes/LoadingCurtain.h"
#include "common/platform/analytics/CustomAnalyticsSender.h"
#include "common/platform/attribution/AttributionService.h"
#include "common/platform/remote/UpdateOfferWindow.h"
#include "common/platform/sound/SoundBankLoader.h"
#include "engine/ScratchFolder.h"
#include "engine/core/Log.h"
#include "engine/inject/ContainerDriver.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/shared/hud/MainUI.h"
#include "game/shared/signals/BoxOpenedSignal.h"
#include "game/shared/signals/TrafficPreviewSignal.h"
#include "game/shared/windows/WindowService.h"
#include "playtest/Driver.h"
#include "root/UiInputModule.h"
#include "root/states/BootstrapState.h"
#include "root/states/GameLoopState.h"
#include "root/states/RootStateMachine.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Every log line of one level while it lives.
class LogLines final {
public:
    // The listener captures this object's address and appends to its own list, so lines logged
    // before construction are not collected. It filters on one exact level: a listener for
    // warnings does not pick up errors.
    explicit LogLines(engine::LogLevel level)
        : _id(engine::Log::AddListener([this, level](engine::LogLevel logged, std::string_view line) {
              if (logged == level) Lines.emplace_back(line);
          })) {}
    // Unregistering here keeps the log from calling a listener whose captured pointer has gone
    // stale.
    ~LogLines() { engine::Log::RemoveListener(_id); }
    // A copy would share the listener id and remove it a second time, while new lines still went
    // to the original's list.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // Counts lines, not occurrences: a line that holds the text twice adds one. An empty text
    // matches every line.
    int Mentioning(std::string_view text) const {
        int count = 0;
        for (const std::string& line : Lines) count += line.find(text) != std::string::npos;
        return count;
    }

    // Must stay declared above _id: members are initialised in declaration order, and the listener
    // registered while _id is initialised appends to this list.
    std::vector<std::string> Lines;

private:
    int _id;
};

// A test calls Launch first; until then _driver is null and the helpers that go through it cannot
// be used. Files the start-up should find in the data folder have to be written before that call.
class StartUpTest : public ::testing::Test {
protected:
    /// Starts the game on `assets` (the shipped content when empty) with the scratch data folder.
    void Launch(fs::path assets = MILEPOST_ASSETS_DIR) {
        playtest::Options options;
        options.DataFolder = _data.Path();
        options.AssetsFolder = std::move(assets);
        _driver = std::make_unique<playtest::Driver>(options);
    }

    engine::World& World() { return _driver->GetWorld(); }
    // The container is looked up on every call rather than kept, so the helpers hold no reference
    // to it between steps.
    engine::Container& Container() { return engine::ApplicationContext::Of(World()).GetContainer(); }
    std::string ActiveScene() { return World().Active().Name(); }
    Json State() { return Json::parse(_driver->Execute("state")); }

    /// Runs frames until the Idle scene is up, for at most ten seconds of game time.
    bool RunUntilIdle() {
        // The scene is tested before each frame, so a call made while Idle is already active runs
        // no frame at all and returns true.
        for (int frame = 0; frame < 600 && ActiveScene() != "Idle"; ++frame) _driver->RunFrames(1);
        // Asked again because the loop also ends on its frame limit; a scene that arrives with
        // frame 600 still counts.
        return ActiveScene() == "Idle";
    }
    // Compares addresses, which relies on the container giving the same state instance for every
    // Resolve.
    bool GameLoopActive() {
        return Container().Resolve<root::RootStateMachine>().ActiveState() ==
               &Container().Resolve<root::GameLoopState>();
    }
    // Looks at the roots alone, so a child object with the same name is not counted.
    int PersistentRootsNamed(std::string_view name) {
        const engine::Scene& persistent = World().Persistent();
        int count = 0;
        for (std::size_t i = 0; i < persistent.RootCount(); ++i) count += persistent.Root(i).Name() == name;
        return count;
    }
    // Tests that the file exists, not what it holds, so a caller that wants to see a new write
    // removes the old file first.
    bool Saved(std::string_view key) { return fs::exists(_data.Path() / (std::string(key) + ".json")); }
    void RemoveSaves() {
        // A write still under way could put a file back after its removal, so pending writes are
        // finished first. Removing a file that does not exist is not an error.
        common::JsonSaver::FlushPendingWrites();
        fs::remove(_data.Path() / "Progress.json");
        fs::remove(_data.Path() / "Settings.json");
    }

    // Declared before _driver so that it is destroyed after it: the data folder outlives the game
    // that writes into it.
    engine::testing::ScratchFolder _data;
    std::unique_ptr<playtest::Driver> _driver;
};

TEST_F(StartUpTest, BootsThroughTheLogoIntoTheIdleScene) {
    Launch();
    ASSERT_EQ(ActiveScene(), "Boot");
    _driver->RunFrames(1);
    // The logo screen shows for a frame, with its version, before the start-up begins.
    EXPECT_EQ(Container().Resolve<root::RootStateMachine>().ActiveState(), nullptr);
    const engine::Node* version = World().Active().Find("Canvas/Version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->GetComponent<engine::Label>()->Text, "Version: 1.0.0");

    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(GameLoopActive());
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(StartUpTest, TheTemplateObjectsExistOnceAndAreWhatTheirBindingsGive) {
    Launch();
    ASSERT_TRUE(RunUntilIdle());
    // A forced reload of the mode scene, and the Boot scene loaded again as the developer tools do, which runs the
    // start-up once more on the living machine.
    Container().Resolve<common::ISceneLoader>().LoadWithCurtain(SceneName::Idle, true).Forget(World().Life());
    // Gives the forced reload some frames to run before the Boot scene is loaded on top of it.
    _driver->RunFrames(3);
    engine::SceneLoader::Of(World()).LoadNow("Boot");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(GameLoopActive());

    // T appears in no parameter and cannot be deduced, hence the explicit operator() calls below.
    // A missing object or component gives null, which then differs from the address of the bound
    // reference.
    auto component = [&]<typename T>(std::string_view name) {
        const engine::Node* object = World().Persistent().Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    };
    const struct {
        std::string_view Name;
        const void* Bound;
        // Both sides are compared as untyped addresses. Where the binding is an interface, the
        // component is cast to that interface first, because a base part may lie at another
        // address than the whole object.
        const void* OnObject;
    } objects[] = {
        {"[Loading Curtain]", &Container().Resolve<common::ILoadingCurtain>(),
         static_cast<common::ILoadingCurtain*>(component.operator()<common::LoadingCurtain>("[Loading Curtain]"))},
        {"[Routine Runner]", &Container().Resolve<common::IRoutineRunner>(),
         static_cast<common::IRoutineRunner*>(component.operator()<common::RoutineRunner>("[Routine Runner]"))},
        {"[Event Emitter]", &Container().Resolve<common::AppEventEmitter>(),
         component.operator()<common::AppEventEmitter>("[Event Emitter]")},
        {"[Attribution Service]", &Container().Resolve<common::AttributionService>(),
         component.operator()<common::AttributionService>("[Attribution Service]")},
        {"[Sound Bank Loader]", &Container().Resolve<common::SoundBankLoader>(),
         component.operator()<common::SoundBankLoader>("[Sound Bank Loader]")},
        {"[Input Module]", &Container().Resolve<root::UiInputModule>(),
         component.operator()<root::UiInputModule>("[Input Module]")},
        {"[Main UI]", &Container().Resolve<game::shared::MainUI>(),
         component.operator()<game::shared::MainUI>("[Main UI]")},
    };
    for (const auto& object : objects) {
        SCOPED_TRACE(object.Name);
        // Find returns a single node and would hide a duplicate left by the second start-up, so
        // the roots are counted as well.
        EXPECT_EQ(PersistentRootsNamed(object.Name), 1);
        EXPECT_EQ(object.Bound, object.OnObject);
    }
}

TEST_F(StartUpTest, OnlyTheSignalsAllowedWithoutSubscribersFireSilently) {
    Launch();
    ASSERT_TRUE(RunUntilIdle());
    engine::SignalBus& bus = Container().Resolve<engine::SignalBus>();
    game::shared::TrafficPreviewSignal preview;
    game::shared::BoxOpenedSignal opened;
    // Created after the start-up, so warnings logged on the way to Idle do not enter the counts.
    LogLines warnings(engine::LogLevel::Warning);

    bus.Fire(preview.Refresh(true));
    EXPECT_EQ(warnings.Mentioning("TrafficPreviewSignal"), 0);
    // A plainly declared signal that reaches nobody is the bus's default: a warning.
    bus.Fire(opened);
    EXPECT_EQ(warnings.Mentioning("BoxOpenedSignal"), 1);
}

TEST_F(StartUpTest, QuitWritesTheProgressAndTheSettings) {
    Launch();
    ASSERT_TRUE(RunUntilIdle());
    // The start-up may already have saved; with those files gone, what is found below was written
    // by the quit.
    RemoveSaves();
    EXPECT_EQ(Json::parse(_driver->Execute("quit"))["ok"], true);

    // Quitting disposes the application container, and every write started is on the disk once it has returned.
    ASSERT_TRUE(Saved("Progress"));
    // Stops the test here if the file is missing, since parsing an empty stream would throw.
    ASSERT_TRUE(Saved("Settings"));
    std::ifstream settings(_data.Path() / "Settings.json");
    // The default of -1.0 turns a missing key into an ordinary mismatch instead of a silent pass.
    EXPECT_EQ(Json::parse(settings).value("SoundVolume", -1.0), 0.65);
}

TEST_F(StartUpTest, ReportsGoToTheLocalAnalyticsFileWhileTheApplicationRuns) {
    Launch();
    ASSERT_TRUE(RunUntilIdle());
    common::CustomAnalyticsSender::LogView("ScreeenView", "0");
    std::ifstream analytics(_data.Path() / "analytics.jsonl");
    std::string line;
    // Reads the first line while the game is still running, so the report has to be the first in
    // the file and on the disk without waiting for the quit.
    ASSERT_TRUE(std::getline(analytics, line));
    // Comparing parsed values makes key order and spacing irrelevant, while the event name must
    // match letter for letter.
    EXPECT_EQ(Json::parse(line), Json::parse(R"({"event": "ScreeenView", "params": {"view": "0"}})"));

    _driver->Execute("quit");
    EXPECT_EQ(common::CustomAnalyticsSender::Service(), nullptr);
}

TEST_F(StartUpTest, OnlyLosingFocusWritesTheSaves) {
    Launch();
    ASSERT_TRUE(RunUntilIdle());
    const struct {
        const char* Command;
        // The second "focus on" follows a real loss of focus, so regaining it is covered as well
        // as the first call.
        bool Writes;
    } cases[] = {{"focus on", false}, {"focus off", true}, {"focus on", false}};
    for (const auto& focus : cases) {
        SCOPED_TRACE(focus.Command);
        RemoveSaves();
        ASSERT_EQ(Json::parse(_driver->Execute(focus.Command))["ok"], true);
        // Without this a write still pending would look like no write, and the cases that expect
        // none would prove nothing.
        common::JsonSaver::FlushPendingWrites();
        EXPECT_EQ(Saved("Progress"), focus.Writes);
        EXPECT_EQ(Saved("Settings"), focus.Writes);
    }
}

TEST_F(StartUpTest, ARequiredUpdateKeepsTheGameOnTheBootSceneWithSavingOn) {
    // Written before Launch so that it is there when the game starts. Its 9.0.0 is above the 1.0.0
    // that the logo screen shows.
    _data.Write("remote_config.json", R"({"actual_version_android": "9.0.0", "hard_update_android": true})");
    Launch();
    // The same 600 frames that RunUntilIdle allows, run in full because the scene is expected to
    // stay.
    _driver->RunFrames(600);
    EXPECT_EQ(ActiveScene(), "Boot");
    // State and scene are separate here: the machine has reached the game loop although the Boot
    // scene is still the active one.
    EXPECT_TRUE(GameLoopActive());
    EXPECT_EQ(State()["errors"], 0);
    const auto* offer = Container().Resolve<game::shared::WindowService>().GetWindow<common::UpdateOfferWindow>(
        common::WindowType::UpdateOffer);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->GetComponent<engine::CanvasGroup>()->Interactable);

    RemoveSaves();
    _driver->Execute("focus off");
    common::JsonSaver::FlushPendingWrites();
    EXPECT_TRUE(Saved("Progress"));
    EXPECT_TRUE(Saved("Settings"));
}

TEST_F(StartUpTest, AFailingStepLeavesTheGameOnTheBootSceneWithTheErrorLogged) {
    // The shipped content, but for one config that does not parse.
    engine::testing::ScratchFolder assets;
    const fs::path shipped = MILEPOST_ASSETS_DIR;
    // Every entry but configs is linked as a whole. That folder has to be a real one, because
    // writing through a link to it would change the shipped file.
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "configs")
            fs::create_symlink(entry.path(), assets.Path() / entry.path().filename());
    fs::create_directory(assets.Path() / "configs");
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "configs"))
        if (entry.path().filename() != "Resource Config.json")
            fs::create_symlink(entry.path(), assets.Path() / "configs" / entry.path().filename());
    // Cut off inside the array, so neither the bracket nor the brace closes and the parser must
    // fail.
    assets.Write("configs/Resource Config.json", "{ \"Resources\": [");

    // Listens before Launch, so errors logged while the driver is being built are caught too.
    LogLines errors(engine::LogLevel::Error);
    Launch(assets.Path());
    _driver->RunFrames(600);
    EXPECT_EQ(ActiveScene(), "Boot");
    EXPECT_EQ(Container().Resolve<root::RootStateMachine>().ActiveState(),
              &Container().Resolve<root::BootstrapState>());
    // Exactly one: the failure is reported, and not repeated over the 600 frames.
    EXPECT_EQ(errors.Mentioning("Resource Config"), 1);

    // Nothing had been read, so nothing is written over the player's files.
    _driver->Execute("quit");
    EXPECT_FALSE(Saved("Progress"));
    EXPECT_FALSE(Saved("Settings"));
}

}  // namespace
