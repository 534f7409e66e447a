// What the road tests share: a world with a template library over small road parts and a car written for the test,
// splines made in code, and the game's own road templates.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "common/CommonComponents.h"
#include "engine/ScratchFolder.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/render/ShaderCatalogue.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Spline.h"
#include "engine/scene/World.h"
#include "game/shared/SharedComponents.h"
#include "game/shared/cars/EntityCar.h"

namespace game::shared::testing {

/// A spline of two points `length` apart along +z from `start`, as a root of `scene`.
inline engine::Spline& MakeStraight(engine::Scene& scene, glm::vec3 start, float length) {
    engine::Node& node = scene.CreateNode("Straight");
    node.SetPosition(start);
    node.CreateChild("P00");
    node.CreateChild("P01").SetLocalPosition({0, 0, length});
    return node.AddComponent<engine::Spline>();
}

/// A straight road part `length` long, authored half-turned as the game's parts are: it runs from the entry at the
/// origin towards -z.
inline std::string StraightPart(float length) {
    return fmt::format(R"({{
        "Components": [{{"Type": "RoadTrackPart", "PathContainer": "Path", "_inPoint": "Entry", "_outPoint": "Exit"}}],
        "Children": [
            {{"Name": "Entry", "Rotation": [0, 180, 0]}},
            {{"Name": "Exit", "Position": [0, 0, {0}], "Rotation": [0, 180, 0]}},
            {{"Name": "Path", "Components": [{{"Type": "Spline"}}],
              "Children": [{{"Name": "P00", "Rotation": [0, 180, 0]}},
                           {{"Name": "P01", "Position": [0, 0, {0}], "Rotation": [0, 180, 0]}}]}}]}})",
                       -length);
}

/// A car whose front is 2.4 ahead of its origin and its rear 1.6 behind: 4 long, its centre 0.4 ahead.
inline const char* const TestCar = R"({
    "Components": [{"Type": "EntityCar", "_placement": ""}, {"Type": "CarPlacement", "Size": ""},
                   {"Type": "SizeDeterminer", "startPos": 2.4, "endPos": -1.6}]})";

/// A world whose library reads a catalogue written for the test, or the game's own.
class RoadWorld {
public:
    RoadWorld() {
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Of(world);
        engine::RegisterEngineComponents(registry);
        common::RegisterCommonComponents(registry);
        RegisterSharedComponents(registry);
        Add("Cars/Test", TestCar);
    }

    /// A template at `address`, written into the test's catalogue.
    void Add(const std::string& address, const std::string& text) {
        const std::string path = "templates/" + std::to_string(_entries.size()) + ".json";
        _entries.push_back(fmt::format(R"({{"Address":"{}","Path":"{}","Type":"Template"}})", address, path));
        scratch.Write("assets/" + path, text);
    }

    engine::TemplateLibrary& Library() {
        if (!world.FindSystem<engine::TemplateLibrary>()) {
            std::string list;
            for (const std::string& entry : _entries) list += (list.empty() ? "" : ",") + entry;
            scratch.Write("assets/catalogue.json", "{\"Entries\":[" + list + "]}");
            engine::Catalogue& catalogue =
                engine::Catalogue::Install(world, engine::Catalogue(scratch.Path() / "assets"));
            world.AddSystem<engine::TemplateLibrary>(world, catalogue);
        }
        return engine::TemplateLibrary::Of(world);
    }

    /// The library over the game's assets instead; use one or the other.
    engine::TemplateLibrary& GameLibrary() {
        engine::ShaderCatalogue::SetDirectory(MILEPOST_ASSETS_DIR "/shaders");
        engine::Catalogue& game = engine::Catalogue::Install(world, engine::Catalogue(MILEPOST_ASSETS_DIR));
        return world.AddSystem<engine::TemplateLibrary>(world, game);
    }

    EntityCar& MakeCar() {
        engine::Node& node = Library().Instantiate("Cars/Test", world.Active());
        return *node.GetComponent<EntityCar>();
    }

    engine::testing::ScratchFolder scratch;
    engine::World world;

private:
    std::vector<std::string> _entries;
};

}  // namespace game::shared::testing
