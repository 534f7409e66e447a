// The game's real window templates under a 540 × 960 screen canvas, with the window service made over them.
#pragma once

#include <fmt/format.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "common/CommonComponents.h"
#include "common/data/configs/WindowsConfig.h"
#include "common/data/staticdata/IStaticDataService.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiTestSupport.h"
#include "game/shared/SharedComponents.h"
#include "game/shared/windows/WindowFactory.h"
#include "game/shared/windows/WindowService.h"

namespace game::shared::testing {

/// Answers only the window lookups, from the shipped "Window Config".
class WindowStaticData final : public common::IStaticDataService {
public:
    // Entries are keyed by kind, so if the config lists a kind twice the later entry replaces the
    // earlier one.
    explicit WindowStaticData(const common::WindowsConfig& config) {
        for (const common::WindowConfig& entry : config.WindowConfigs) Templates[entry.Type] = entry.WindowTemplate;
    }
    std::map<common::WindowType, engine::TemplateRef> Templates;

    // Lookups that return a pointer answer null, while those that return a reference have nothing
    // to refer to and throw.
    const common::ProductConfig* ProductConfig() const override { return nullptr; }
    const common::PlayerSoundConfig* SoundConfig() const override { return nullptr; }
    const common::IdleBonusConfig* IdleBonuses() const override { return nullptr; }
    const common::IdleStatsInternalConfig* IdleStats() const override { return nullptr; }
    const common::RaceStatsInternalConfig* RaceStats() const override { return nullptr; }
    const common::GarageCameraConfig* GarageCameraConfig() const override { return nullptr; }
    const common::PlayerCarProjectsConfig* PlayersProjectConfig() const override { return nullptr; }
    // Finishes at once, because the constructor has already filled the map.
    engine::Task<> Initialize(engine::CancellationToken) override { co_return; }
    const common::PlayerProjectConfig& GetDefaultFirstProject() const override { throw Unused(); }
    const common::PlayerProjectConfig& GetProjectDataById(std::int32_t) const override { throw Unused(); }
    const common::PlayerProjectConfig& GetProjectDataByModel(common::PlayerCarModel) const override { throw Unused(); }
    const common::ResourceAssetData& GetResourceAssetData(common::ResourceType) const override { throw Unused(); }
    // The reference points into Templates and stays valid while that entry exists, as std::map
    // does not move its elements. A missing kind throws std::runtime_error, the type the tests
    // expect from a failed open.
    const engine::TemplateRef& GetWindowByType(common::WindowType type) const override {
        auto found = Templates.find(type);
        if (found == Templates.end())
            throw std::runtime_error(fmt::format("Window prefab for type {} does not exist", engine::EnumName(type)));
        return found->second;
    }
    const common::StatAssetData& GetStatAssetData(common::StatType) const override { throw Unused(); }
    const common::DetailAssetData& GetDetailAssetData(common::DetailRarity) const override { throw Unused(); }
    const common::SectorAssetData& GetSectorAssetData(common::SectorType) const override { throw Unused(); }
    const common::LootBoxResources& GetLootBoxResources(common::LootBoxRarity) const override { throw Unused(); }
    const common::LootRarityData& GetDetailLootBoxData(common::DetailRarity) const override { throw Unused(); }

private:
    // Returned for the caller to throw, so each lookup stays one line and needs no return value.
    // Being a logic_error, it cannot satisfy a test that expects std::runtime_error.
    static std::logic_error Unused() { return std::logic_error("not held by the window static data"); }
};

// GoogleTest builds a new fixture for each test, so windows, listeners and texts never carry over
// from one test to the next.
class WindowWorld : public engine::testing::UiWorld {
protected:
    // Registers the components and adds the template library before any window exists. The windows
    // are made later, in SetUpService, so a component type that their templates need has to be
    // registered here.
    WindowWorld()
        : _catalogue(engine::Catalogue::Install(_world, engine::Catalogue(MILEPOST_ASSETS_DIR))),
          _staticData(*_catalogue.Load<common::WindowsConfig>("Window Config")) {
        engine::SpriteLibrary::SetDirectory(MILEPOST_ASSETS_DIR "/images");
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Of(_world);
        engine::RegisterEngineComponents(registry);
        common::RegisterCommonComponents(registry);
        RegisterSharedComponents(registry);
        _world.AddSystem<engine::TemplateLibrary>(_world, _catalogue);
        _parent = &MakeCanvas(200, "Windows Parent").GetNode();
    }

    /// The service with every window made and hidden, laid out once.
    WindowService& SetUpService() {
        // Call this once at the start of a test: until then the parent canvas has no windows, and
        // GetWindow has none to find.
        _service.Setup(*_parent);
        Frame();
        return _service;
    }

    // The order of these members matters. They are initialised as declared, and the static data is
    // loaded from the catalogue, the factory takes the static data and the service takes the
    // factory. Destruction runs the other way, so the service goes before what it was built on.
    engine::Catalogue& _catalogue;
    WindowStaticData _staticData;
    WindowFactory _factory{_staticData};
    WindowService _service{_factory};
    // Points to the canvas node and does not own it. The windows become its children, and tests
    // read the Canvas component back from it.
    engine::Node* _parent = nullptr;
};

}  // namespace game::shared::testing
