// What the animation tests share: a world whose template library reads small templates written by the test, so
// that effects are wired as content wires them.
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
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace common::testing {

class FunWorld : public ::testing::Test {
protected:
    FunWorld() {
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Of(_world);
        engine::RegisterEngineComponents(registry);
        RegisterCommonComponents(registry);
    }

    /// A template at `address`; all must be added before the first `Make`.
    void Add(const std::string& address, const std::string& text) {
        const std::string path = "templates/" + std::to_string(_entries.size()) + ".json";
        _entries.push_back(fmt::format(R"({{"Address":"{}","Path":"{}","Type":"Template"}})", address, path));
        _scratch.Write("assets/" + path, text);
    }

    /// A copy of the template as a root of the active scene.
    engine::Node& Make(const std::string& address) {
        if (!_world.FindSystem<engine::TemplateLibrary>()) {
            std::string list;
            for (const std::string& entry : _entries) list += (list.empty() ? "" : ",") + entry;
            _scratch.Write("assets/catalogue.json", "{\"Entries\":[" + list + "]}");
            engine::Catalogue& catalogue =
                engine::Catalogue::Install(_world, engine::Catalogue(_scratch.Path() / "assets"));
            _world.AddSystem<engine::TemplateLibrary>(_world, catalogue);
        }
        return engine::TemplateLibrary::Of(_world).Instantiate(address, _world.Active());
    }

    /// Frames of `frame` seconds until `seconds` have passed.
    void RunFor(double seconds, double frame = 0.01) {
        for (double left = seconds; left > 1e-7; left -= frame) _world.RunFrame(frame);
    }

    engine::testing::ScratchFolder _scratch;
    engine::World _world;

private:
    std::vector<std::string> _entries;
};

}  // namespace common::testing
