// What the economy tests share: configs served from JSON texts, a progress tree in memory, a preferences store in a
// scratch folder, a signal bus with the economy's signals, and recorders of analytics and windows.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "common/data/assets/IAssetProvider.h"
#include "common/data/configs/ConfigsAddresses.h"
#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/data/progress/PlayerProgressFactory.h"
#include "common/data/staticdata/StaticDataService.h"
#include "common/platform/analytics/IAnalyticsReports.h"
#include "common/platform/prefs/PreferencesService.h"
#include "engine/ScratchFolder.h"
#include "engine/core/EnumNames.h"
#include "engine/core/JsonDocument.h"
#include "engine/device/Preferences.h"
#include "engine/inject/SignalBus.h"
#include "game/shared/signals/BoxClosedSignal.h"
#include "game/shared/signals/BoxOpenedSignal.h"
#include "game/shared/signals/DetailUnlockedSignal.h"
#include "game/shared/signals/ResourcesChangedSignal.h"
#include "game/shared/signals/TrafficPreviewSignal.h"

namespace game::shared::testing {

/// Serves configs from JSON texts by address, at once.
class TextAssets final : public common::IAssetProvider {
public:
    // The transparent comparator lets lookups use a string view without building a string.
    std::map<std::string, std::string, std::less<>> Texts;

    engine::Task<> InitializeAsync(engine::CancellationToken) override { co_return; }
    engine::Task<> WarmupAssetsByLabel(std::string, engine::CancellationToken) override { co_return; }
    engine::Task<> ReleaseAssetsByLabel(std::string, engine::CancellationToken) override { co_return; }
    engine::Task<> ReleaseAssetsByLabelExceptional(std::vector<std::string>, std::vector<std::string>,
                                                   engine::CancellationToken) override {
        co_return;
    }
    engine::Task<> ReleaseAssetsByRef(engine::TemplateRef, engine::CancellationToken) override { co_return; }
    void ClearAssetReferenceCache() override {}

protected:
    // Parses the text afresh on each call and lets `kind` turn the document into the type asked
    // for. Nothing is cached, which is why the release and cache methods above have nothing to do.
    engine::Task<std::shared_ptr<const void>> LoadAsset(std::string key, common::AssetKind kind,
                                                        engine::CancellationToken) override {
        const auto found = Texts.find(key);
        // An address without a text reads as an empty object, so a test supplies only the configs
        // it cares about and the rest load with their defaults.
        const std::string text = found == Texts.end() ? "{}" : found->second;
        engine::JsonReadOptions options;
        // Names the address as the source of the document, so a parse error can be traced to the
        // config it came from.
        options.Source = key;
        co_return kind.Read(engine::JsonDocument::Parse(text, options));
    }
    engine::Task<const engine::Prototype*> LoadReferencedTemplate(engine::TemplateRef,
                                                                  engine::CancellationToken) override {
        // Fails loudly, so a test that starts to depend on templates is noticed instead of getting
        // a null one.
        throw std::logic_error("no templates here");
    }
    engine::Task<std::vector<std::string>> FetchAssetKeysOfType(std::string, engine::CancellationToken,
                                                                std::string) override {
        co_return std::vector<std::string>{};
    }
};

/// The static data loaded from `projects` (the JSON of "Player Projects Config") and `resources` ("Resource
/// Config"); the other configs are empty.
class TestData final {
public:
    // Loads everything in the constructor, so a fixture can hand Data() to the members declared
    // after this one. Both texts have to be in the map before Initialize runs, because the loads
    // read them immediately.
    TestData(std::string projects, std::string resources = "{}") {
        _assets.Texts[std::string(common::ConfigsAddresses::PlayerProjectsConfig)] = std::move(projects);
        _assets.Texts[std::string(common::ConfigsAddresses::ResourceConfig)] = std::move(resources);
        engine::Task<> load = _data.Initialize();
        // The loads never wait, so the task has to be finished already. EXPECT is used because
        // ASSERT returns from the function, which a constructor does not allow.
        EXPECT_TRUE(load.IsCompleted());
        // Bad JSON or a broken config surfaces here as the original exception, not later as
        // missing data.
        if (load.IsFaulted()) std::rethrow_exception(load.Error());
    }
    common::StaticDataService& Data() { return _data; }

private:
    // Declared before `_data`, which is constructed from it; swapping the two would hand over an
    // object that does not exist yet.
    TextAssets _assets;
    common::StaticDataService _data{_assets};
};

/// The progress of a new game over the static data's projects, kept in memory; counts the saves asked for.
class FakeProgress final : public common::IPlayerProgressProvider {
public:
    // Needs static data that is already loaded, and keeps a pointer to it, so the data must
    // outlive this object. One empty entry is made for each configured project, in config order,
    // so a lookup by any configured id finds its progress.
    explicit FakeProgress(common::IStaticDataService& data) : _data(&data) {
        const common::PlayerProjectConfig& first = data.GetDefaultFirstProject();
        Progress = common::PlayerProgressFactory::EmptyProgress(first.Id());
        for (const common::PlayerProjectConfig& project : data.PlayersProjectConfig()->Projects)
            Progress.Projects.push_back(common::PlayerProgressFactory::EmptyProject(project.Id()));
    }

    common::PlayerProgress Progress;
    // Raised by SaveProgress alone. The purchase and placement calls are ignored and leave it
    // unchanged.
    int Saves = 0;

    engine::Task<> LoadProgressOrInitNew() override { co_return; }
    // Looks the project up by id on each call, so a change of the current project takes effect at
    // once. The reference points into `Progress.Projects`; adding a project to that vector can
    // invalidate it.
    common::ProjectProgress& GetCurrentProjectProgress() override {
        return GetProjectProgressById(Progress.CurrentProjectId);
    }
    common::PlayerProgress& GetPlayerProgress() override { return Progress; }
    void SaveProgress() override { ++Saves; }
    void SavePurchase(const common::ProductData&) override {}
    void SetCurrentLoadedProjectId(std::int32_t id) override {
        // Called only for its exception: an unknown id throws before the current id is changed, so
        // the old project stays selected.
        GetProjectProgressById(id);
        Progress.CurrentProjectId = id;
    }
    void SavePlacementForCurrentProject(common::DetailCategory, std::int32_t) override {}
    void SaveDetailForCurrentProject(std::int32_t detailId, bool checked) override {
        SaveDetailForProject(Progress.CurrentProjectId, detailId, checked);
    }
    void SaveTuningForCurrentProject(common::DetailCategory category) override {
        auto& tunings = GetCurrentProjectProgress().TuningProgresses;
        // A category may be recorded once per project; a second save is an error and not an
        // update.
        if (std::ranges::any_of(tunings, [&](const auto& tuning) { return tuning.Type == category; }))
            throw std::invalid_argument(
                fmt::format("Tuning {} already exists in player progress", engine::EnumName(category)));
        tunings.push_back({category, false});
    }
    common::PlayerCarModel GetCurrentCarModel() override { return GetCurrentProjectConfig().Model; }
    const common::PlayerProjectConfig& GetCurrentProjectConfig() override {
        return _data->GetProjectDataById(Progress.CurrentProjectId);
    }
    const common::IdlePlayerConfig& GetCurrentIdleSceneData() override { return GetCurrentProjectConfig().IdleConfig; }
    const common::RacePlayerConfig& GetCurrentRaceSceneData() override { return GetCurrentProjectConfig().RaceConfig; }
    // This and the two getters below dereference without a check, so the current project's entry
    // must hold the part asked for. They return the live object, which lets a test set levels
    // directly.
    common::RaceProgress& GetCurrentRaceProgress() override { return *GetCurrentProjectProgress().RaceProgress; }
    common::IdleProgress& GetCurrentIdleProgress() override { return *GetCurrentProjectProgress().IdleProgress; }
    common::UpgradeProgress& GetCurrentUpgradeProgress() override {
        return *GetCurrentProjectProgress().UpgradeProgress;
    }
    std::vector<common::TuningProgress>& GetCurrentTuningProgress() override {
        return GetCurrentProjectProgress().TuningProgresses;
    }
    // Returns the live list. Details saved later show up in it, but a save can also move its
    // elements, so references to single entries should not be kept across one.
    std::vector<common::DetailProgress>& GetCurrentDetailProgress() override {
        return GetCurrentProjectProgress().DetailProgresses;
    }
    // Returns the first tuning of the category in config order and throws when the current project
    // has none, so callers never get an empty result.
    const common::TuningConfig& GetTuningOfCategoryForCurrentProject(common::DetailCategory category) override {
        for (const common::TuningConfig& tuning : GetCurrentProjectConfig().Tunings)
            if (tuning.Category == category) return tuning;
        throw std::invalid_argument("no tuning of that category");
    }
    TuningSequence GetAllTuningsForCurrentProject(TuningPredicate predicate) override {
        return GetAllTuningsForProject(Progress.CurrentProjectId, std::move(predicate));
    }
    DetailSequence GetAllDetailsForCurrentProject(DetailPredicate predicate) override {
        return GetAllDetailsForProject(Progress.CurrentProjectId, std::move(predicate));
    }
    common::ProjectProgress& GetProjectProgressById(std::int32_t id) override {
        for (common::ProjectProgress& project : Progress.Projects)
            if (project.Id == id) return project;
        throw std::invalid_argument(fmt::format("Project with id {} not found in player progress", id));
    }
    const common::PlayerProjectConfig& GetProjectConfigById(std::int32_t id) override {
        return _data->GetProjectDataById(id);
    }
    // Appends the detail to the project's list and refuses an id that is already there. Code that
    // grants details therefore has to check ownership first, or this throws.
    void SaveDetailForProject(std::int32_t projectId, std::int32_t detailId, bool checked) override {
        auto& details = GetProjectProgressById(projectId).DetailProgresses;
        if (std::ranges::any_of(details, [&](const auto& detail) { return detail.Id == detailId; }))
            throw std::invalid_argument(fmt::format("Detail with id {} already exists in player progress", detailId));
        details.push_back({detailId, checked});
    }
    DetailSequence GetAllDetailsForProject(std::int32_t id, DetailPredicate predicate) override {
        return Pairs(id, false, std::move(predicate));
    }
    // Filters at the time of the call and stores references to the matching configs. The static
    // data has to stay alive while the sequence is in use, but later calls do not run the
    // predicate again.
    TuningSequence GetAllTuningsForProject(std::int32_t id, TuningPredicate predicate) override {
        std::vector<std::reference_wrapper<const common::TuningConfig>> all;
        // An empty predicate accepts everything.
        for (const common::TuningConfig& tuning : GetProjectConfigById(id).Tunings)
            if (!predicate || predicate(tuning)) all.emplace_back(tuning);
        // The outer lambda makes a fresh cursor with its own copy of the list and its own index,
        // so one walk does not disturb another. The cursor returns nullopt once the index reaches
        // the size, at once for an empty list.
        return TuningSequence([all] {
            return [all,
                    i = std::size_t(0)]() mutable -> std::optional<std::reference_wrapper<const common::TuningConfig>> {
                if (i == all.size()) return std::nullopt;
                return all[i++];
            };
        });
    }
    DetailSequence GetAllDroppableDetailsForProject(std::int32_t id, DetailPredicate predicate) override {
        return Pairs(id, true, std::move(predicate));
    }

private:
    // Shared by the plain and the droppable queries. Unlike the tuning query, the filtering sits
    // inside the factory, so a predicate that looks at owned details sees the progress as it is
    // when the factory runs. The factory captures `this`, so the sequence must not outlive this
    // object.
    DetailSequence Pairs(std::int32_t id, bool droppableOnly, DetailPredicate predicate) {
        return DetailSequence([this, id, droppableOnly, predicate] {
            std::vector<common::DetailCategoryData> all;
            for (const common::TuningConfig& tuning : GetProjectConfigById(id).Tunings)
                for (const common::DetailConfig& detail : tuning.Details) {
                    // Compares the detail's place within its category, not its id, with the two
                    // places the player gets without a drop. With 0 as the default and 1 opened on
                    // purchase, details at places 0 and 1 are left out and 2 onwards remain.
                    if (droppableOnly && (detail.InsidePlacementDetailId == tuning.IndexOfDefaultDetail ||
                                          detail.InsidePlacementDetailId == tuning.IndexOfDetailOpenedOnPurchase))
                        continue;
                    // Carries a pointer to the detail in the config, so the pair is valid only as
                    // long as the static data.
                    const common::DetailCategoryData pair(tuning.Category, &detail);
                    if (!predicate || predicate(pair)) all.push_back(pair);
                }
            return [all, i = std::size_t(0)]() mutable -> std::optional<common::DetailCategoryData> {
                if (i == all.size()) return std::nullopt;
                return all[i++];
            };
        });
    }

    common::IStaticDataService* _data;
};

/// A preferences store of its own in a scratch folder.
struct ScratchPreferences {
    // Each member is built from the one above it, so the order matters. Destruction runs
    // backwards: the folder goes last, after the store that works in it.
    engine::testing::ScratchFolder Folder;
    engine::Preferences Store{Folder.Path()};
    common::PreferencesService Service{Store};
};

// Keeps the arguments of each report in call order, so a test can check both what was sent and how
// often. The car is recorded for upgrades but dropped for ratings.
struct RecordedAnalytics final : common::IAnalyticsReports {
    std::vector<std::tuple<common::StatType, std::int32_t, common::PlayerCarModel>> Upgrades;
    std::vector<float> Ratings;

    void SendUpgradeAnalytics(common::StatType stat, std::int32_t level, common::PlayerCarModel car) override {
        Upgrades.emplace_back(stat, level, car);
    }
    void SendRatingAnalytics(float rating, common::PlayerCarModel) override { Ratings.push_back(rating); }
};

/// A bus with the signals that the economy fires declared, as the root declares them.
inline std::unique_ptr<engine::SignalBus> EconomyBus() {
    // Allowing no subscribers lets a test listen to just the signals it checks while the economy
    // code fires the others unheard.
    auto bus = std::make_unique<engine::SignalBus>();
    bus->DeclareSignal<ResourcesChangedSignal>(engine::NoSubscribers::Allow);
    bus->DeclareSignal<BoxOpenedSignal>(engine::NoSubscribers::Allow);
    bus->DeclareSignal<BoxClosedSignal>(engine::NoSubscribers::Allow);
    bus->DeclareSignal<DetailUnlockedSignal>(engine::NoSubscribers::Allow);
    bus->DeclareSignal<TrafficPreviewSignal>(engine::NoSubscribers::Allow);
    return bus;
}

}  // namespace game::shared::testing
