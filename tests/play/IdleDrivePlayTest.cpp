// The idle drive in the running game: held, the car speeds up, the road is laid on ahead and dollars come in; with a
// car the content gets wrong, the scene says so instead of keeping its curtain up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "common/data/configs/ResourceType.h"
#include "common/framework/scenes/ISceneLoader.h"
#include "engine/ScratchFolder.h"
#include "engine/inject/Container.h"
#include "engine/inject/ContainerDriver.h"
#include "engine/inject/SceneContext.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/shared/currencies/Resource.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/road/RoadTrackFactory.h"
#include "game/shared/road/RoadTrackPart.h"
#include "game/shared/road/RoadTrackSubstituteService.h"
#include "playtest/Driver.h"

namespace {

using Json = nlohmann::json;

std::unique_ptr<playtest::Driver> StartGame(const std::filesystem::path& data, const std::filesystem::path& assets) {
    playtest::Options options;
    options.DataFolder = data;
    options.AssetsFolder = assets;
    return std::make_unique<playtest::Driver>(options);
}

Json Ask(playtest::Driver& driver, const std::string& command) {
    Json answer = Json::parse(driver.Execute(command));
    EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
    return answer;
}

/// The road part behind the player, as the Idle scene's road streaming holds it.
const game::shared::RoadTrackPart* BackPart(engine::World& world) {
    const engine::Scene& scene = world.Active();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        if (auto* context = scene.Root(i).GetComponent<engine::SceneContext>(); context && context->GetContainer()) {
            const auto& back =
                context->GetContainer()->Resolve<game::shared::RoadTrackSubstituteService>().BackActiveParts();
            return back.empty() ? nullptr : back.front().Get();
        }
    return nullptr;
}

TEST(IdleDrivePlayTest, HoldingTheFingerSpeedsTheCarUpStreamsTheRoadAndEarnsDollars) {
    engine::testing::ScratchFolder data;
    auto driver = StartGame(data.Path(), MILEPOST_ASSETS_DIR);
    Ask(*driver, "wait 4");
    const Json start = Ask(*driver, "state");
    ASSERT_EQ(start["scene"], "Idle");
    ASSERT_TRUE(start.contains("speed")) << start.dump();
    const float cruising = start["speed"].get<float>();
    EXPECT_GT(cruising, 0) << "it drives by itself at its minimal speed";
    const game::shared::RoadTrackPart* firstBack = BackPart(driver->GetWorld());
    ASSERT_NE(firstBack, nullptr);
    const auto dollars = game::shared::ResourceService::SharedResource(common::ResourceType::Dollars)->Count();

    Ask(*driver, "down 270 480");
    Ask(*driver, "wait 3");
    const Json held = Ask(*driver, "state");
    EXPECT_GT(held["speed"].get<float>(), cruising * 2);
    EXPECT_GT(held["position"][2].get<float>(), start["position"][2].get<float>()) << held.dump();
    EXPECT_GT(game::shared::ResourceService::SharedResource(common::ResourceType::Dollars)->Count(), dollars);
    Ask(*driver, "up");

    // The first part ahead is about 150 long: driving past it lays the next one and takes the oldest away.
    for (int round = 0; round < 6 && BackPart(driver->GetWorld()) == firstBack; ++round) {
        Ask(*driver, "down 270 480");
        Ask(*driver, "wait 4");
        Ask(*driver, "up");
        Ask(*driver, "wait 1");
    }
    EXPECT_NE(BackPart(driver->GetWorld()), firstBack) << "the road was laid on";
    EXPECT_EQ(Ask(*driver, "state")["errors"], 0);
}

TEST(IdleDrivePlayTest, ComingBackToTheDriveStartsItAfresh) {
    engine::testing::ScratchFolder data;
    auto driver = StartGame(data.Path(), MILEPOST_ASSETS_DIR);
    Ask(*driver, "wait 4");
    const Json first = Ask(*driver, "state");
    Ask(*driver, "down 270 480");
    Ask(*driver, "wait 2");
    Ask(*driver, "up");
    const float driven = Ask(*driver, "state")["position"][2].get<float>();

    // As the garage and race scenes' ways back do: the scene is built again with a new container.
    engine::Container& application = engine::ApplicationContext::Of(driver->GetWorld()).GetContainer();
    application.Resolve<common::ISceneLoader>().LoadWithCurtain(SceneName::Idle, true).Forget();
    Ask(*driver, "wait 4");
    const Json again = Ask(*driver, "state");
    EXPECT_EQ(again["scene"], "Idle");
    EXPECT_FLOAT_EQ(again["speed"].get<float>(), first["speed"].get<float>()) << "at its minimal speed";
    // The two loads take their own time at the minimal speed before the state is read.
    EXPECT_NEAR(again["position"][2].get<float>(), first["position"][2].get<float>(), 8) << "from the road's start";
    EXPECT_LT(again["position"][2].get<float>() + 20, driven);
    EXPECT_EQ(again["errors"], 0);
}

/// The game's assets with one config replaced, the rest linked.
class BrokenAssets {
public:
    BrokenAssets(const std::string& config, const std::string& from, const std::string& to) {
        const std::filesystem::path source = MILEPOST_ASSETS_DIR;
        for (const auto& entry : std::filesystem::directory_iterator(source))
            if (entry.path().filename() != "configs")
                std::filesystem::create_directory_symlink(entry.path(), Path() / entry.path().filename());
        std::filesystem::create_directory(Path() / "configs");
        for (const auto& entry : std::filesystem::directory_iterator(source / "configs"))
            if (entry.path().filename() != config)
                std::filesystem::create_symlink(entry.path(), Path() / "configs" / entry.path().filename());
        std::stringstream text;
        text << std::ifstream(source / "configs" / config).rdbuf();
        std::string content = text.str();
        const std::size_t at = content.find(from);
        EXPECT_NE(at, std::string::npos);
        content.replace(at, from.size(), to);
        std::ofstream(Path() / "configs" / config) << content;
    }
    std::filesystem::path Path() const { return _folder.Path(); }

private:
    engine::testing::ScratchFolder _folder;
};

TEST(IdleDrivePlayTest, ACarTheContentGetsWrongIsReportedOnTheScreenAndInTheLog) {
    // The player's car of the other modes: it has no idle car on its root.
    BrokenAssets assets("Player Projects Config.json", "\"CarTemplate\": \"Cars/Idle Player Car\"",
                        "\"CarTemplate\": \"Cars/Player Car\"");
    engine::testing::ScratchFolder data;
    auto driver = StartGame(data.Path(), assets.Path());
    Ask(*driver, "wait 4");
    const Json state = Ask(*driver, "state");
    EXPECT_EQ(state["scene"], "Idle");
    EXPECT_GE(state["errors"].get<int>(), 1);

    bool title = false, reason = false, curtain = false;
    const Json ui = Ask(*driver, "ui");
    for (const Json& node : ui["nodes"]) {
        const std::string path = node["path"];
        const std::string text = node.value("text", "");
        title = title || text == "The drive could not be loaded";
        reason = reason || (path.ends_with("/Reason") && text.find("Cars/Player Car") != std::string::npos);
        curtain = curtain || path.starts_with("[Loading Curtain]");
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(reason);
    EXPECT_FALSE(curtain) << "the curtain went";
}

}  // namespace
