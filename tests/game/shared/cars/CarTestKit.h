// What the car, detail and traffic tests share: a world over the game's own assets with every component known and a
// main camera at the origin, and the game's project config behind a real progress provider with nothing saved.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "common/CommonComponents.h"
#include "common/data/progress/PlayerProgressProvider.h"
#include "common/data/saving/ISaver.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderCatalogue.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/shared/EconomyTestKit.h"
#include "game/shared/SharedComponents.h"

namespace game::shared::testing {

class CarWorld {
public:
    CarWorld() {
        engine::ShaderCatalogue::SetDirectory(MILEPOST_ASSETS_DIR "/shaders");
        engine::Catalogue& catalogue = engine::Catalogue::Install(world, engine::Catalogue(MILEPOST_ASSETS_DIR));
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Of(world);
        engine::RegisterEngineComponents(registry);
        common::RegisterCommonComponents(registry);
        RegisterSharedComponents(registry);
        world.AddSystem<engine::TemplateLibrary>(world, catalogue);
        camera = &world.Active().CreateNode("Main Camera");
        camera->AddComponent<engine::Camera>();
    }

    /// A copy of the template at `address` as a root of the active scene.
    engine::Node& Make(const std::string& address) {
        return engine::TemplateLibrary::Of(world).Instantiate(address, world.Active());
    }

    engine::World world;
    engine::Node* camera = nullptr;
};

/// Saves nothing and finds nothing saved, so that loading makes a new game.
class NullSaver final : public common::ISaver {
public:
    engine::Task<> LoadText(std::string, std::function<void(std::string_view, std::string_view)>) override {
        co_return;
    }
    engine::Task<> SaveText(std::string, std::string) override { co_return; }
    engine::Task<> KeepCopy(std::string, std::string, std::string) override { co_return; }

protected:
    void ReportUnsaved(std::string_view, std::string_view) override {}
};

inline std::string ProjectsConfigText() {
    std::ifstream file(MILEPOST_ASSETS_DIR "/configs/Player Projects Config.json");
    return std::string(std::istreambuf_iterator<char>(file), {});
}

/// A new game over the game's car project.
struct ProjectProgress {
    /// `config` is the text of "Player Projects Config", the game's own by default.
    explicit ProjectProgress(std::string config = ProjectsConfigText()) : data(std::move(config)) {
        engine::Task<> load = progress.LoadProgressOrInitNew();
        EXPECT_TRUE(load.IsCompleted());
    }
    const common::PlayerProjectConfig& Project() { return progress.GetCurrentProjectConfig(); }

    TestData data;
    NullSaver saver;
    common::PlayerProgressProvider progress{saver, data.Data()};
};

}  // namespace game::shared::testing
