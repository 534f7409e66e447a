/*
 * Fetches the shared configs through the asset provider and indexes their lists in maps, so that a
 * lookup by key is a map search. Initialize gathers the load coroutines and awaits them together;
 * each fills its own members and reads none of another's, so their finishing order does not
 * matter. The lookups end in Find, which throws for an absent key, so a table that is still empty
 * or unset gives the same error as an unknown key. The tables hold addresses inside the configs,
 * which is why the service keeps the shared pointers next to them.
 */
#include "common/data/staticdata/StaticDataService.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <string_view>

#include "common/data/assets/IAssetProvider.h"
#include "common/data/configs/ConfigsAddresses.h"
#include "engine/async/WhenAll.h"
#include "engine/core/ContentError.h"
#include "engine/core/EnumNames.h"
#include "engine/inject/TypeName.h"

namespace common {

namespace {

// For tables that Index or LoadWindows built, whose values are addresses of existing entries and
// therefore never null. `message` needs one {} for the key: an enumeration goes in by name, a
// number as it is, so id 12 gives "Project config for id 12 does not exist".
template <typename Key, typename Value>
const Value& Find(const std::map<Key, const Value*>& table, Key key, std::string_view message) {
    const auto found = table.find(key);
    if (found == table.end()) {
        if constexpr (std::is_enum_v<Key>)
            throw std::runtime_error(fmt::format(fmt::runtime(message), engine::EnumName(key)));
        else
            throw std::runtime_error(fmt::format(fmt::runtime(message), key));
    }
    return *found->second;
}

// For maps that lie inside a config and hold their values directly; the table is a pointer because
// it stays null until LoadResources has set it. Keys must be enumerations here, since the error
// text always goes through EnumName.
template <typename Key, typename Value>
const Value& Find(const std::map<Key, Value>* table, Key key, std::string_view message) {
    const auto found = table ? table->find(key) : typename std::map<Key, Value>::const_iterator{};
    // The null test has to come first: without a table `found` is a default-constructed iterator,
    // which must not be compared with end().
    if (!table || found == table->end())
        throw std::runtime_error(fmt::format(fmt::runtime(message), engine::EnumName(key)));
    return found->second;
}

/// Fills `table` from `entries` by `key`; a repeated key is a content error naming the config and the list.
template <typename Key, typename Entry, typename KeyOf>
std::map<Key, const Entry*> Index(const std::vector<Entry>& entries, KeyOf keyOf, std::string_view config,
                                  std::string_view list) {
    std::map<Key, const Entry*> table;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Key key = keyOf(entries[i]);
        // emplace leaves the first entry in place and reports false for a repeat. Ids 7, 3, 7 in
        // "Projects" therefore throw at i = 2, naming "Projects[2]" and "a second entry for 7".
        // The stored address points into the caller's vector, which must neither grow nor be
        // destroyed while the table is in use.
        if (!table.emplace(key, &entries[i]).second) {
            std::string text;
            if constexpr (std::is_enum_v<Key>)
                text = std::string(engine::EnumName(key));
            else
                text = std::to_string(key);
            throw engine::ContentError(std::string(config), fmt::format("{}[{}]", list, i),
                                       fmt::format("a second entry for {}", text));
        }
    }
    return table;
}

/// The projects, windows and resources cannot do without their config: one that loaded as another type is an error.
template <typename T>
std::shared_ptr<const T> Expect(std::shared_ptr<const T> config, std::string_view address) {
    // Returns the same pointer when it is set, so a loader can wrap its co_await in this call and
    // use the config without further checks.
    if (!config)
        throw std::runtime_error(fmt::format("The asset at \"{}\" is not a {}", address, engine::TypeName<T>()));
    return config;
}

}  // namespace

StaticDataService::StaticDataService(IAssetProvider& assetProvider) : _assetProvider(&assetProvider) {}

engine::Task<> StaticDataService::Initialize(engine::CancellationToken) {
    std::vector<engine::Task<>> loads;
    loads.push_back(LoadProducts());
    loads.push_back(LoadProjects());
    loads.push_back(LoadRaceStats());
    loads.push_back(LoadIdleStats());
    loads.push_back(LoadGarageCamera());
    loads.push_back(LoadWindows());
    loads.push_back(LoadResources());
    loads.push_back(LoadSounds());
    co_await engine::WhenAll(std::move(loads));
}

engine::Task<> StaticDataService::LoadProducts() {
    // Stored without Expect, as are the race, idle, camera and sound configs: a null result raises
    // no error here, and the getter then returns null.
    _productConfig = co_await _assetProvider->Load<common::ProductConfig>(std::string(ConfigsAddresses::ProductConfig));
}

engine::Task<> StaticDataService::LoadProjects() {
    constexpr std::string_view name = ConfigsAddresses::PlayerProjectsConfig;
    auto config = Expect(co_await _assetProvider->Load<PlayerCarProjectsConfig>(std::string(name)), name);
    _projectData = Index<std::int32_t>(
        config->Projects, [](const PlayerProjectConfig& project) { return project.Id(); }, name, "Projects");
    // Not checked against the list here; an id without a project shows up only when
    // GetDefaultFirstProject is called.
    _defaultFirstProjectId = config->DefaultProjectOnStart;
    // Set last, so that GetProjectDataByModel, which tests this pointer, finds the id table
    // already filled.
    _playersProjectConfig = std::move(config);
}

engine::Task<> StaticDataService::LoadRaceStats() {
    _raceStats = co_await _assetProvider->Load<RaceStatsInternalConfig>(std::string(ConfigsAddresses::RaceStatsConfig));
}

engine::Task<> StaticDataService::LoadIdleStats() {
    // The two loads run one after the other: the bonuses are requested only once the idle
    // constants have arrived, and not at all if that load throws.
    _idleStats = co_await _assetProvider->Load<IdleStatsInternalConfig>(std::string(ConfigsAddresses::IdleStatsConfig));
    _idleBonuses = co_await _assetProvider->Load<IdleBonusConfig>(std::string(ConfigsAddresses::IdleBonusesConfig));
}

engine::Task<> StaticDataService::LoadGarageCamera() {
    _garageCameraConfig =
        co_await _assetProvider->Load<common::GarageCameraConfig>(std::string(ConfigsAddresses::GarageCameraConfig));
}

engine::Task<> StaticDataService::LoadWindows() {
    constexpr std::string_view name = ConfigsAddresses::WindowConfig;
    auto config = Expect(co_await _assetProvider->Load<WindowsConfig>(std::string(name)), name);
    std::map<WindowType, const engine::TemplateRef*> templates;
    // Index serves here to reject a window type listed twice. Its entries are then narrowed to the
    // address of each template, which still lies inside the config.
    for (const auto& [type, entry] : Index<WindowType>(
             config->WindowConfigs, [](const WindowConfig& window) { return window.Type; }, name, "WindowConfigs"))
        templates.emplace(type, &entry->WindowTemplate);
    _windowTemplates = std::move(templates);
    _windowsConfig = std::move(config);
}

engine::Task<> StaticDataService::LoadResources() {
    constexpr std::string_view name = ConfigsAddresses::ResourceConfig;
    auto config = Expect(co_await _assetProvider->Load<AssetDataConfig>(std::string(name)), name);
    _resourceData =
        Index<ResourceType>(config->Resources, [](const auto& entry) { return entry.Type; }, name, "Resources");
    _statsData = Index<StatType>(config->Stats, [](const auto& entry) { return entry.Type; }, name, "Stats");
    _detailData = Index<DetailRarity>(config->Details, [](const auto& entry) { return entry.Rarity; }, name, "Details");
    _sectorData = Index<SectorType>(config->Sectors, [](const auto& entry) { return entry.Type; }, name, "Sectors");
    // These two are already maps in the config, so their keys are unique and need no Index. Their
    // addresses must be taken before the move below, which leaves `config` null.
    _lootBoxes = &config->LootBoxes;
    _lootRarities = &config->LootRarityDatas;
    // Moving the shared pointer does not move the config itself, so the addresses gathered above
    // stay valid.
    _resourcesConfig = std::move(config);
}

engine::Task<> StaticDataService::LoadSounds() {
    _soundConfig = co_await _assetProvider->Load<PlayerSoundConfig>(std::string(ConfigsAddresses::SoundConfig));
}

const PlayerProjectConfig& StaticDataService::GetDefaultFirstProject() const {
    // Before the projects have loaded the id is still 0 and the table empty, so the error names id
    // 0.
    return GetProjectDataById(_defaultFirstProjectId);
}

const PlayerProjectConfig& StaticDataService::GetProjectDataById(std::int32_t id) const {
    return Find(_projectData, id, "Project config for id {} does not exist");
}

const PlayerProjectConfig& StaticDataService::GetProjectDataByModel(PlayerCarModel model) const {
    // A linear scan, because several projects may share a model and the first in the list wins.
    // Ids are unique after Index, so the lookup by id leads back to the same entry. With no config
    // the loop is skipped and the error below is thrown.
    if (_playersProjectConfig)
        for (const PlayerProjectConfig& project : _playersProjectConfig->Projects)
            if (project.Model == model) return GetProjectDataById(project.Id());
    throw std::runtime_error(fmt::format("Project config for model {} does not exist", engine::EnumName(model)));
}

const ResourceAssetData& StaticDataService::GetResourceAssetData(ResourceType type) const {
    return Find(_resourceData, type, "Resource data for type {} does not exist");
}

const engine::TemplateRef& StaticDataService::GetWindowByType(WindowType type) const {
    return Find(_windowTemplates, type, "Window prefab for type {} does not exist");
}

const StatAssetData& StaticDataService::GetStatAssetData(StatType type) const {
    return Find(_statsData, type, "Stat data for type {} does not exist");
}

const DetailAssetData& StaticDataService::GetDetailAssetData(DetailRarity rarity) const {
    return Find(_detailData, rarity, "Detail data for rarity {} does not exist");
}

const SectorAssetData& StaticDataService::GetSectorAssetData(SectorType type) const {
    return Find(_sectorData, type, "Sector data for type {} does not exist");
}

const LootBoxResources& StaticDataService::GetLootBoxResources(LootBoxRarity rarity) const {
    return Find(_lootBoxes, rarity, "Loot box resources for rarity {} does not exist");
}

const LootRarityData& StaticDataService::GetDetailLootBoxData(DetailRarity higherRarity) const {
    return Find(_lootRarities, higherRarity, "Loot rarity data for rarity {} does not exist");
}

}  // namespace common
