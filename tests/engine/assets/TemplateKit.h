// Components, content and a world with a template library for the template and scene file tests.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ScratchFolder.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/assets/TemplateRef.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace template_kit {

using namespace engine;

/// What the kit's components did, in order: "Awake Body", "Enable Wheel FL".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

struct Tuning {
    float Grip = 1;
};
BOOST_DESCRIBE_STRUCT(Tuning, (), (Grip))

class Wheel final : public Component {
public:
    float Radius = 0.3f;
    int Grip() const { return _grip; }
    void SetGrip(int grip) { _grip = grip; }

private:
    void Awake() override { Journal().push_back("Awake " + GetNode().Name()); }
    void OnEnable() override { Journal().push_back("Enable " + GetNode().Name()); }

    int _grip = 1;
    BOOST_DESCRIBE_CLASS(Wheel, (Component), (Radius), (), (_grip))
};

struct Suspension {
    float Travel = 0.1f;
    Handle<Node> Anchor;
};
BOOST_DESCRIBE_STRUCT(Suspension, (), (Travel, Anchor))

class CarBody final : public Component {
public:
    float Mass = 1000;
    std::string Colour = "white";
    Handle<Node> FrontLeft;
    Handle<Wheel> Spare;
    std::vector<Handle<Node>> Lights;
    Suspension Rear;
    AssetRef<Tuning> Setup;
    int Updates = 0;  // Not described: copies start from 0.

private:
    void Awake() override { Journal().push_back("Awake " + GetNode().Name()); }
    BOOST_DESCRIBE_CLASS(CarBody, (Component), (Mass, Colour, FrontLeft, Spare, Lights, Rear, Setup), (), ())
};

/// Notes, as it wakes, whether a node it looks for is in its scene yet.
class Follower final : public Component {
public:
    Handle<Node> Target;
    Handle<CarBody> Car;
    std::string LooksFor;
    bool FoundOnAwake = false;

private:
    void Awake() override { FoundOnAwake = GetNode().GetScene().Find(LooksFor) != nullptr; }
    BOOST_DESCRIBE_CLASS(Follower, (Component), (Target, Car, LooksFor), (), ())
};

class Spawner final : public Component {
public:
    TemplateRef Prefab;
    BOOST_DESCRIBE_CLASS(Spawner, (Component), (Prefab), (), ())
};

class Lamp final : public Component {};

/// A wheel, and a car made of a body and two wheels that are copies of it; the car refers to its own parts.
inline const char* const WheelTemplate = R"({"Components": [{"Type": "Wheel", "Radius": 0.35}]})";
inline const char* const CarTemplate = R"({
    "Position": [0, 0.5, 0], "Rotation": [0, 90, 0],
    "Components": [{"Type": "CarBody", "Mass": 1200, "Colour": "red", "FrontLeft": "Body/Wheel FL",
                    "Spare": "Body/Wheel FL", "Lights": ["Body", "Body/Wheel FR"],
                    "Rear": {"Travel": 0.2, "Anchor": "Body"}, "Setup": "Configs/Tuning"}],
    "Children": [{"Name": "Body", "Scale": [2, 1, 1],
                  "Components": [{"Type": "Lamp"}],
                  "Children": [
                      {"Template": "Templates/Wheel", "Name": "Wheel FL", "Position": [-1, 0, 1.5],
                       "Override": {"": {"Components": [{"Type": "Wheel", "_grip": 3}]}}},
                      {"Template": "Templates/Wheel", "Name": "Wheel FR", "Position": [1, 0, 1.5]},
                      {"Name": "Roof Rack", "Active": false}]}]
})";

/// A world whose library reads a catalogue of files written for the test, in `<scratch>/assets`.
class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() {
        Journal().clear();
        ComponentRegistry& registry = ComponentRegistry::Of(world);
        registry.Register<Wheel>("Wheel");
        registry.Register<CarBody>("CarBody");
        registry.Register<Follower>("Follower");
        registry.Register<Spawner>("Spawner");
        registry.Register<Lamp>("Lamp");
        Add("Templates/Wheel", "Template", "templates/Wheel.json", WheelTemplate);
        Add("Templates/Car", "Template", "templates/Car.json", CarTemplate);
        Add("Configs/Tuning", "Config", "configs/Tuning.json", R"({"Grip": 1.5})");
    }

    /// Replaces an entry of the same address.
    void Add(const std::string& address, const std::string& type, const std::string& path, const std::string& text) {
        std::erase_if(_entries, [&](const CatalogueEntry& entry) { return entry.Address == address; });
        _entries.push_back({address, path, type, {}, {}});
        scratch.Write("assets/" + path, text);
    }

    /// The library over everything added so far; made once.
    TemplateLibrary& Library() {
        if (!catalogue) {
            std::string list;
            for (const CatalogueEntry& entry : _entries)
                list += fmt::format(R"({}{{"Address":"{}","Path":"{}","Type":"{}"}})", list.empty() ? "" : ",",
                                    entry.Address, entry.Path, entry.Type);
            scratch.Write("assets/catalogue.json", "{\"Entries\":[" + list + "]}");
            catalogue.emplace(scratch.Path() / "assets");
            world.AddSystem<TemplateLibrary>(world, *catalogue);
        }
        return TemplateLibrary::Of(world);
    }

    engine::testing::ScratchFolder scratch;
    std::optional<Catalogue> catalogue;  // Outlives the world, as the library needs.
    World world;

private:
    std::vector<CatalogueEntry> _entries;
};

}  // namespace template_kit
