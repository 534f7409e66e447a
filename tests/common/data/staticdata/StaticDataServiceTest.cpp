/*
 * Runs StaticDataService against configs held as JSON texts in memory. The fixture fills the
 * texts, a test may change or remove one, and only then does Initialize load them; lookups
 * afterwards answer from the loaded configs or throw with a message that names the key. The fake
 * provider never suspends, so the loads have finished or failed by the time Initialize returns its
 * task.
 */
#include "common/data/staticdata/StaticDataService.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "common/data/assets/IAssetProvider.h"
#include "common/data/configs/ConfigsAddresses.h"
#include "engine/core/ContentError.h"
#include "engine/core/JsonDocument.h"

namespace common {
namespace {

/// Serves configs from JSON texts by address, at once.
class TextAssets final : public IAssetProvider {
public:
    // Keyed by asset address and searched when an asset is loaded, so edits made before Initialize
    // take effect.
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
    engine::Task<std::shared_ptr<const void>> LoadAsset(std::string key, AssetKind kind,
                                                        engine::CancellationToken) override {
        const auto found = Texts.find(key);
        // The function is a coroutine, so this exception is stored in the returned task and does
        // not leave the call itself.
        if (found == Texts.end()) throw std::runtime_error("no asset at " + key);
        engine::JsonReadOptions options;
        options.Source = key;
        co_return kind.Read(engine::JsonDocument::Parse(found->second, options));
    }
    engine::Task<const engine::Prototype*> LoadReferencedTemplate(engine::TemplateRef,
                                                                  engine::CancellationToken) override {
        throw std::logic_error("no templates here");
    }
    engine::Task<std::vector<std::string>> FetchAssetKeysOfType(std::string, engine::CancellationToken,
                                                                std::string) override {
        co_return std::vector<std::string>{};
    }
};

class StaticDataServiceTest : public ::testing::Test {
protected:
    StaticDataServiceTest() {
        // Project 3 has the Unknown model, while 7 and 9 share one, which the lookup by model
        // relies on. The tests of misses need the gaps: there are no sectors and no Power stat,
        // and the loot rarities hold only Unknown.
        assets.Texts = {
            {std::string(ConfigsAddresses::ProductConfig), R"({"Products": [{"Id": "no_ads"}]})"},
            {std::string(ConfigsAddresses::PlayerProjectsConfig),
             R"({"DefaultProjectOnStart": 7, "Projects": [{"_id": 3, "Model": "Unknown"},
                 {"_id": 7, "Model": "Ravivovu_R89"}, {"_id": 9, "Model": "Ravivovu_R89"}]})"},
            {std::string(ConfigsAddresses::RaceStatsConfig), R"({"StartSpeed": 40})"},
            {std::string(ConfigsAddresses::IdleStatsConfig), "{}"},
            {std::string(ConfigsAddresses::IdleBonusesConfig), R"({"Bonuses": [{"Type": "Max_Power"}]})"},
            {std::string(ConfigsAddresses::GarageCameraConfig), "{}"},
            {std::string(ConfigsAddresses::WindowConfig),
             R"({"WindowConfigs": [{"Type": "LootBoxOffer", "WindowTemplate": "Windows/Chests"}]})"},
            {std::string(ConfigsAddresses::ResourceConfig),
             R"({"Stats": [{"Type": "Stamina"}], "Details": [{"Rarity": "Race", "LabelColor": [1, 0, 0, 1]}],
                 "LootBoxes": {"Epic": {"BoxOpenAnimationTime": 3}}, "LootRarityDatas": {"Unknown": {}}})"},
            {std::string(ConfigsAddresses::SoundConfig), R"({"RaceWin": "event:/Race/win"})"},
        };
    }

    /// Whether the task completed at once, rethrowing its failure.
    static void RunNow(engine::Task<> task) {
        // Inside a helper this ASSERT ends only the helper, so the calling test would go on after
        // a failure.
        ASSERT_TRUE(task.IsCompleted());
        // Rethrown as it was stored, so EXPECT_THROW can tell a ContentError from other failures.
        if (task.IsFaulted()) std::rethrow_exception(task.Error());
    }

    // Turns a miss into its message so it can be compared in one line. If nothing is thrown the
    // marker string comes back and the comparison fails; exceptions that are not a runtime_error
    // pass through.
    static std::string FailureOf(const std::function<void()>& lookup) {
        try {
            lookup();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no failure";
    }

    // Must stay declared before the service, which is constructed with a reference to it and
    // destroyed first.
    TextAssets assets;
    StaticDataService service{assets};
};

TEST_F(StaticDataServiceTest, AnswersLookupsFromTheLoadedConfigs) {
    RunNow(service.Initialize());
    EXPECT_EQ(service.GetDefaultFirstProject().Id(), 7);
    EXPECT_EQ(service.GetProjectDataById(3).Model, PlayerCarModel::Unknown);
    // Comparing addresses shows that both lookups give the same stored entry, and that of projects
    // 7 and 9 with this model the earlier one wins.
    EXPECT_EQ(&service.GetProjectDataByModel(PlayerCarModel::Ravivovu_R89), &service.GetProjectDataById(7));
    EXPECT_EQ(service.GetDetailAssetData(DetailRarity::Race).LabelColor, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(service.GetLootBoxResources(LootBoxRarity::Epic).BoxOpenAnimationTime, 3.0f);
    EXPECT_EQ(service.GetWindowByType(WindowType::LootBoxOffer).Address, "Windows/Chests");
    EXPECT_NO_THROW(service.GetDetailLootBoxData(DetailRarity::Unknown));
    ASSERT_NE(service.IdleBonuses(), nullptr);
    EXPECT_EQ(service.IdleBonuses()->Bonuses.at(0).Type, BonusType::Max_Power);
    EXPECT_EQ(service.RaceStats()->StartSpeed, 40.0f);
    EXPECT_EQ(service.SoundConfig()->RaceWin, "event:/Race/win");
}

TEST_F(StaticDataServiceTest, MissesNameTheirKey) {
    RunNow(service.Initialize());
    EXPECT_EQ(FailureOf([&] { service.GetStatAssetData(StatType::Power); }), "Stat data for type Power does not exist");
    // A model given as the bare number 5 is named by that number, where the other enum messages
    // print enumerator names.
    EXPECT_EQ(FailureOf([&] { service.GetProjectDataByModel(PlayerCarModel(5)); }),
              "Project config for model 5 does not exist");
    EXPECT_EQ(FailureOf([&] { service.GetProjectDataById(4); }), "Project config for id 4 does not exist");
    EXPECT_EQ(FailureOf([&] { service.GetSectorAssetData(SectorType::Idle); }),
              "Sector data for type Idle does not exist");
    EXPECT_EQ(FailureOf([&] { service.GetDetailLootBoxData(DetailRarity::Epic); }),
              "Loot rarity data for rarity Epic does not exist");
    EXPECT_EQ(FailureOf([&] { service.GetWindowByType(WindowType::Unknown); }),
              "Window prefab for type Unknown does not exist");
}

TEST_F(StaticDataServiceTest, EverythingIsEmptyBeforeInitialize) {
    EXPECT_EQ(service.PlayersProjectConfig(), nullptr);
    EXPECT_EQ(FailureOf([&] { service.GetProjectDataById(7); }), "Project config for id 7 does not exist");
    // No default has been loaded yet, so the id looked up is 0.
    EXPECT_EQ(FailureOf([&] { service.GetDefaultFirstProject(); }), "Project config for id 0 does not exist");
    EXPECT_EQ(FailureOf([&] { service.GetLootBoxResources(LootBoxRarity::Epic); }),
              "Loot box resources for rarity Epic does not exist");
}

TEST_F(StaticDataServiceTest, ARepeatedKeyFailsStartUpWhileTheOtherLoadsFinish) {
    // The text is well-formed JSON; it is the second entry of the same window type that is
    // refused.
    assets.Texts[std::string(ConfigsAddresses::WindowConfig)] =
        R"({"WindowConfigs": [{"Type": "LootBoxOffer"}, {"Type": "LootBoxOffer"}]})";
    EXPECT_THROW(RunNow(service.Initialize()), engine::ContentError);
    // One failed load must not stop the others: sounds and resources are usable although the
    // start-up task failed.
    EXPECT_NE(service.SoundConfig(), nullptr);
    EXPECT_NO_THROW(service.GetStatAssetData(StatType::Stamina));
}

TEST_F(StaticDataServiceTest, AMissingConfigFailsStartUp) {
    assets.Texts.erase(std::string(ConfigsAddresses::IdleStatsConfig));
    EXPECT_THROW(RunNow(service.Initialize()), std::runtime_error);
    // The bonuses stay unloaded although their own text is still there, so a failure of the idle
    // stats holds them back, while the garage camera loads regardless.
    EXPECT_EQ(service.IdleBonuses(), nullptr);
    EXPECT_NE(service.GarageCameraConfig(), nullptr);
}

}  // namespace
}  // namespace common
