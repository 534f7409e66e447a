/*
 * Checks the car project's config against the models and materials it refers to, so that a wrong
 * path, index or id in the content fails here. Each test gets a fresh world and a new game from
 * the fixture, makes cars from their templates and compares what the nodes hold with what the
 * config names. Tunings are matched with the car's slots in both directions, paint maps are
 * resolved to renderer materials through Check, and the cars are then measured. EXPECT lets one
 * run report many content errors; ASSERT ends a test at a missing material or size component.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/shared/cars/CarTestKit.h"
#include "game/shared/cars/EntityCar.h"
#include "game/shared/cars/SizeDeterminer.h"
#include "game/shared/details/CarDetailPlacement.h"
#include "game/shared/details/CarDetailsHolder.h"

namespace game::shared {
namespace {

using common::DetailCategory;

// The categories that change materials rather than fit a part, so the car must have no placement
// for them.
bool IsPaint(DetailCategory category) {
    return category == DetailCategory::Body_Paint || category == DetailCategory::Wheel_Disks_Paint ||
           category == DetailCategory::Glass_Paint;
}

/// The car project's config against the player car's template and model, and the traffic types against theirs.
class CarContentTest : public ::testing::Test {
protected:
    engine::Material* Load(const std::string& address) {
        return engine::MaterialLibrary::Of(cars.world).Load(address).get();
    }
    /// Checks every part of `indexes` and returns what its slots hold, as (index, material) pairs.
    std::set<std::pair<int, const engine::Material*>> Check(const std::vector<common::PaintIndexData>& indexes,
                                                            const engine::Node& model) {
        // A set, so parts sharing an index and a material give one pair, while an index whose
        // parts hold two different materials keeps both and each is compared with the default.
        std::set<std::pair<int, const engine::Material*>> own;
        for (const common::PaintIndexData& index : indexes)
            for (const common::PaintablePartInfo& part : index.PaintableParts) {
                const engine::Node* node = model.Find(part.PathInHierarchy);
                // A path that leads nowhere becomes a null renderer, so both mistakes are caught
                // by the one test below.
                const engine::MeshRenderer* renderer = node ? node->GetComponent<engine::MeshRenderer>() : nullptr;
                if (!renderer || part.MaterialIndex < 0 ||
                    std::size_t(part.MaterialIndex) >= renderer->MaterialCount()) {
                    // ADD_FAILURE rather than ASSERT: a function that returns a value cannot use
                    // ASSERT, and the remaining parts still get checked.
                    ADD_FAILURE() << "cannot paint " << part.PathInHierarchy << " [" << part.MaterialIndex << "]";
                    continue;
                }
                own.insert({index.Index, renderer->SharedMaterial(std::size_t(part.MaterialIndex)).get()});
            }
        return own;
    }

    testing::CarWorld cars;
    testing::ProjectProgress project;
};

TEST_F(CarContentTest, EverySlotHasATuningAndEveryDetailFitsEverySlot) {
    engine::Node& car = cars.Make("Cars/Player Car");
    const CarDetailsHolder& holder = *car.GetComponent<CarDetailsHolder>();
    std::set<DetailCategory> slots;
    // Several placements may share a category; the set counts them once.
    for (const engine::Handle<CarDetailPlacement>& slot : holder.DetailPlacements) slots.insert(slot->Category);
    std::set<DetailCategory> tunings;
    std::set<int> ids;
    for (const common::TuningConfig& tuning : project.Project().Tunings) {
        tunings.insert(tuning.Category);
        for (const common::DetailConfig& detail : tuning.Details) {
            // Ids are unique over the whole project, not per category, so `ids` outlives the
            // tuning loop. This stands before the paint test so that paint ids are covered too.
            EXPECT_TRUE(ids.insert(detail.Id()).second) << "detail id " << detail.Id() << " twice";
            if (IsPaint(tuning.Category)) continue;
            // No break after the first match: where a category has several slots, the detail has
            // to exist in each of them.
            for (const engine::Handle<CarDetailPlacement>& slot : holder.DetailPlacements)
                if (slot->Category == tuning.Category)
                    EXPECT_TRUE(slot->HasDetail(detail.InsidePlacementDetailId))
                        << slot->GetNode().Name() << " lacks " << detail.InsidePlacementDetailId;
        }
    }
    // One comparison for two rules: a part category needs a slot, and a paint category must not
    // have one.
    for (const DetailCategory category : tunings)
        EXPECT_EQ(slots.contains(category), !IsPaint(category)) << engine::EnumName(category);
    // The other direction: a slot without a tuning could never be given a detail from the config.
    for (const DetailCategory category : slots) EXPECT_TRUE(tunings.contains(category)) << engine::EnumName(category);
    // The 13 categories with slots and the three paints.
    EXPECT_EQ(tunings.size(), 16u);
}

TEST_F(CarContentTest, ThePaintMapNamesRealSlotsAndTheDefaultsAreTheModelsOwn) {
    const engine::Node& model = *cars.Make("Cars/Player Car").Find("Model");
    const common::CarPaintConfig& map = project.Project().Paint;
    // `Datas` is a pointer to member: it picks which of a detail's three paint lists belongs to
    // the kind, so one loop serves them all.
    struct Kind {
        DetailCategory Category;
        const std::vector<common::PaintIndexData>& Indexes;
        std::vector<common::CarPaintData> common::DetailConfig::* Datas;
        const char* Own;
    };
    for (const Kind& kind :
         {Kind{DetailCategory::Body_Paint, map.BodyPaintIndexes, &common::DetailConfig::CarPaintDatas, "Body"},
          Kind{DetailCategory::Wheel_Disks_Paint, map.WheelsDisksPaintIndexes,
               &common::DetailConfig::WheelDisksPaintDatas, "Wheel_Disks"},
          Kind{DetailCategory::Glass_Paint, map.GlassPaintIndexes, &common::DetailConfig::GlassPaintDatas, "Glass"}}) {
        // Taken from a car that no service has painted, so these are the materials the model came
        // with.
        const auto own = Check(kind.Indexes, model);
        const common::TuningConfig& tuning = project.progress.GetTuningOfCategoryForCurrentProject(kind.Category);
        EXPECT_GE(tuning.Details.size(), 6u);
        for (const common::DetailConfig& option : tuning.Details)
            for (const common::CarPaintData& paint : option.*kind.Datas) {
                engine::Material* material = Load(paint.Material.Address);
                ASSERT_NE(material, nullptr) << engine::EnumName(kind.Category) << " " << option.Id();
                bool mapped = false;
                for (const auto& [index, held] : own) {
                    mapped = mapped || index == paint.Index;
                    // Compares the material objects, not their looks: the default option must name
                    // the very material the model holds at that index.
                    if (index == paint.Index && option.InsidePlacementDetailId == tuning.IndexOfDefaultDetail)
                        EXPECT_EQ(material, held) << "the default " << engine::EnumName(kind.Category);
                }
                // An index that no paintable part carries would leave this paint with nowhere to
                // go.
                EXPECT_TRUE(mapped) << "paint index " << paint.Index << " of " << option.Id();
            }
        for (const auto& [index, held] : own) EXPECT_EQ(held->Name(), kind.Own);
    }
}

TEST_F(CarContentTest, CarsMeasureAlongZFromTheGroundAndTrafficTypesAreComplete) {
    std::string bank;
    {
        std::ifstream file(MILEPOST_ASSETS_DIR "/sounds/Master.bank.json");
        // If the file cannot be read the text stays empty and each sound lookup below fails.
        bank.assign(std::istreambuf_iterator<char>(file), {});
    }
    std::vector<std::string> templates = {"Cars/Player Car"};
    for (const common::NPCProjectConfig& npc : project.Project().IdleConfig.NPCS) {
        templates.push_back(npc.IdleTemplate.Address);
        EXPECT_EQ(npc.RaceTemplate.Empty(), false);
        EXPECT_LT(npc.Animation.Mass, 16);
        // The closing quote is part of the search, so a sound whose path is just the beginning of
        // another's does not pass.
        for (const common::PlayerSoundData* sound : {&npc.Sounds.Engine, &npc.Sounds.Bark, &npc.Sounds.Beep})
            EXPECT_NE(bank.find("\"Path\": \"" + sound->Sound + "\""), std::string::npos) << sound->Sound;
        const engine::Node& car = cars.Make(npc.IdleTemplate.Address);
        // The pairs are not needed here; Check itself reports parts that cannot be painted.
        Check(npc.PaintConfig.BodyPaintIndexes, *car.Find("Model"));
        EXPECT_GE(npc.Paintings.size(), 5u);
        for (const common::NPCPaintData& paint : npc.Paintings) EXPECT_NE(Load(paint.Paint.Address), nullptr);
    }
    // The player's car and six traffic types.
    EXPECT_EQ(templates.size(), 7u);
    for (const std::string& address : templates) {
        const EntityCar& car = *cars.Make(address).GetComponent<EntityCar>();
        ASSERT_NE(car.Size(), nullptr) << address;
        // Positive only if the start marker lies ahead of the end marker on Z.
        EXPECT_GT(car.Size()->Length(), 0) << address;
        EXPECT_GE(car.Size()->Center(), 0) << address;
        EXPECT_EQ(car.Size()->GetNode().LocalPosition().y, 0) << address;
        EXPECT_NE(car.Animator(), nullptr) << address;
        EXPECT_NE(car.Headlights(), nullptr) << address;
    }
}

}  // namespace
}  // namespace game::shared
