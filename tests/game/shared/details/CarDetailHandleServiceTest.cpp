/*
 * Follows a detail choice from the saved progress through the service to the car's nodes and
 * materials, and back into the save. Setup binds a car and fits what is saved, or the defaults;
 * SetDetailWithId then changes the bound car and records the choice. Paints go through a cache
 * that the holder builds from a paint map, so a car is warmed before it is painted. Several tests
 * pin down what happens when save, config, map and model disagree: what is skipped, what falls
 * back, what throws and what is still recorded. The order of rarities is tested at the end,
 * without a car.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/data/configs/CarPaintConfig.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/shared/cars/CarTestKit.h"
#include "game/shared/details/CarDetailHandleService.h"
#include "game/shared/details/CarDetailPlacement.h"
#include "game/shared/details/CarDetailsHolder.h"
#include "game/shared/details/DetailExtensions.h"

namespace game::shared {
namespace {

using common::DetailCategory;

// Paint categories are not counted, as they have no slot.
constexpr int SlotCategories = 13;

/// Two player cars from the game's content, their paint caches warm, and a service over a new game.
class DetailServiceTest : public ::testing::Test {
protected:
    // Takes the config text so that a derived fixture can run the same setup over an altered
    // project.
    explicit DetailServiceTest(std::string config = testing::ProjectsConfigText()) : project(std::move(config)) {}

    // Warms the cache at once, because the service paints through it.
    CarDetailsHolder& MakeCar() {
        CarDetailsHolder& holder = *cars.Make("Cars/Player Car").GetComponent<CarDetailsHolder>();
        holder.WarmUpRendererCache(project.Project().Paint);
        return holder;
    }
    static engine::MeshRenderer& Renderer(CarDetailsHolder& car, const std::string& path) {
        return *car.GetNode().Find("Model/" + path)->GetComponent<engine::MeshRenderer>();
    }
    static CarDetailPlacement& Slot(CarDetailsHolder& car, const std::string& path) {
        return *car.GetNode().Find("Model/" + path)->GetComponent<CarDetailPlacement>();
    }
    // The live list, not a copy: a test can fill it before Setup to stand for an earlier game.
    std::vector<common::SavedDetailCategory>& Saved() {
        return project.progress.GetCurrentProjectProgress().SavedDetailCategories;
    }
    // The pointer leads into the saved list, so it is read at once and not held across calls that
    // may add entries. Null means that nothing is saved for the category.
    const common::SavedDetailCategory* SavedOf(DetailCategory category) {
        for (const common::SavedDetailCategory& entry : Saved())
            if (entry.Type == category) return &entry;
        return nullptr;
    }
    // Tests compare these pointers, so a match means the very material from the library and not
    // one that looks alike.
    std::shared_ptr<engine::Material> Material(const std::string& address) {
        return engine::MaterialLibrary::Of(cars.world).Load(address);
    }

    // The order of these members is the order they are built in: the service needs the progress,
    // and MakeCar needs both the world and the project.
    testing::CarWorld cars;
    testing::ProjectProgress project;
    CarDetailHandleService service{project.progress};
    CarDetailsHolder& car = MakeCar();
};

TEST_F(DetailServiceTest, ANewGameFitsEachSlotsDefaultAndSavesOneEntryPerSlotCategory) {
    service.Setup(car);
    EXPECT_EQ(Saved().size(), std::size_t(SlotCategories));
    // A new game saves no paint; an entry appears once a paint is set.
    for (const DetailCategory paint :
         {DetailCategory::Body_Paint, DetailCategory::Wheel_Disks_Paint, DetailCategory::Glass_Paint})
        EXPECT_EQ(SavedOf(paint), nullptr);
    for (const engine::Handle<CarDetailPlacement>& slot : car.DetailPlacements) {
        ASSERT_NE(slot->CurrentDetail(), nullptr) << slot->GetNode().Name();
        EXPECT_EQ(slot->CurrentDetail()->Id,
                  project.progress.GetTuningOfCategoryForCurrentProject(slot->Category).IndexOfDefaultDetail);
        // A slot holds its details side by side and shows one of them by activating its node.
        for (const engine::Handle<CarDetail>& detail : slot->Details())
            EXPECT_EQ(detail->GetNode().ActiveSelf(), detail.Get() == slot->CurrentDetail());
    }
    EXPECT_TRUE(service.CurrentlyAppliedDetail(DetailCategory::Hood, 0));
    EXPECT_FALSE(service.CurrentlyAppliedDetail(DetailCategory::Hood, 2));
}

TEST_F(DetailServiceTest, ATrunkHoodMovesTheSpoilerWhereItsTableSays) {
    service.Setup(car);
    engine::Node& spoiler = Slot(car, "Body/Spoiler").GetNode();
    service.SetDetailWithId(DetailCategory::TrunkHood, 1);
    EXPECT_NEAR(spoiler.LocalPosition().y, 0.05f, 1e-6f);
    service.SetDetailWithId(DetailCategory::TrunkHood, 2);
    EXPECT_NEAR(spoiler.LocalPosition().y, 0, 1e-6f);
    // Without an entry for a detail the spoiler stays where the last one put it.
    Slot(car, "Body/Spoiler").CategoryPlacements[DetailCategory::TrunkHood].erase(3);
    // Detail 1 first, so that the spoiler stands at 0.05 and staying put can be told from a return
    // to 0.
    service.SetDetailWithId(DetailCategory::TrunkHood, 1);
    service.SetDetailWithId(DetailCategory::TrunkHood, 3);
    EXPECT_NEAR(spoiler.LocalPosition().y, 0.05f, 1e-6f);
    // The missing entry affects only the spoiler's position; the trunk hood itself is changed and
    // saved.
    EXPECT_EQ(SavedOf(DetailCategory::TrunkHood)->DetailId, 3);
}

TEST_F(DetailServiceTest, APaintIsAppliedAsSavedWhateverTheMaterialsShow) {
    service.Setup(car);
    // With no saved entry there is nothing to compare a paint with, and the call throws instead of
    // answering false.
    EXPECT_THROW(service.CurrentlyAppliedDetail(DetailCategory::Body_Paint, 0), std::invalid_argument);
    service.SetDetailWithId(DetailCategory::Body_Paint, 3);
    EXPECT_EQ(Renderer(car, "Body").SharedMaterial(0), Material("Materials/car_r89_paints/Body_Paint_3"));
    EXPECT_EQ(Renderer(car, "Body/Hood/Hood_0").SharedMaterial(0), Material("Materials/car_r89_paints/Body_Paint_3"));
    // Puts the model's own material back behind the service's back. The answers below still follow
    // the saved id 3.
    Renderer(car, "Body").SetSharedMaterial(Material("Materials/car_r89/Body"));
    EXPECT_TRUE(service.CurrentlyAppliedDetail(DetailCategory::Body_Paint, 3));
    EXPECT_FALSE(service.CurrentlyAppliedDetail(DetailCategory::Body_Paint, 0));
    // An unknown id throws before anything is recorded, so the save keeps 3.
    EXPECT_THROW(service.SetBodyPaintWithId(99), std::invalid_argument);
    EXPECT_EQ(SavedOf(DetailCategory::Body_Paint)->DetailId, 3);
}

TEST_F(DetailServiceTest, PaintingTheBoundCarLeavesASuitedOneAndTheSharedMaterials) {
    CarDetailsHolder& twin = MakeCar();
    service.Setup(car);
    // SuitCar dresses a second car from the same save but leaves `car` as the bound one.
    service.SuitCar(twin);
    const std::shared_ptr<engine::Material> own = Renderer(twin, "Body").SharedMaterial(0);
    // Compared again after painting: a paint must swap the material on a renderer and not edit the
    // material that cars share.
    const glm::vec4 colour = own->GetColor("_BaseColor");
    service.SetDetailWithId(DetailCategory::Body_Paint, 2);
    service.SetDetailWithId(DetailCategory::Hood, 2);
    EXPECT_EQ(Renderer(car, "Body").SharedMaterial(0), Material("Materials/car_r89_paints/Body_Paint_2"));
    EXPECT_EQ(Renderer(twin, "Body").SharedMaterial(0), own);
    EXPECT_EQ(own->GetColor("_BaseColor"), colour);
    EXPECT_EQ(Slot(car, "Body/Hood").CurrentDetail()->Id, 2);
    EXPECT_EQ(Slot(twin, "Body/Hood").CurrentDetail()->Id, 0);
    EXPECT_EQ(service.Holder(), &car);
}

TEST_F(DetailServiceTest, ThePaintMapSkipsWhatItCannotPaint) {
    common::CarPaintConfig map;
    map.BodyPaintIndexes.push_back({});
    // Of the four parts one entry remains. The missing path and the slot node Body/Hood drop out,
    // and the second mention of Body replaces slot 1 with slot 0.
    map.BodyPaintIndexes[0].PaintableParts = {{"Body", 1}, {"No/Such/Part", 0}, {"Body", 0}, {"Body/Hood", 0}};
    map.BodyPaintIndexes.push_back({});
    map.BodyPaintIndexes[1].Index = 1;
    map.BodyPaintIndexes[1].PaintableParts = {{"Body/Hood", 0}, {"Body/Hood/Hood_1", 0}};
    // The car was already warmed with the game's map; warming again starts afresh, so the glass
    // entries of that map are gone at the end.
    car.WarmUpRendererCache(map);
    const CarDetailsHolder::PaintCache& cache = car.PaintDetailsMaterials();
    ASSERT_EQ(cache.size(), 2u);
    ASSERT_EQ(cache.at(0).size(), 1u);
    EXPECT_EQ(cache.at(0)[0].Renderer.Get(), &Renderer(car, "Body"));
    EXPECT_EQ(cache.at(0)[0].Slot, 0) << "the later part of the same renderer";
    ASSERT_EQ(cache.at(1).size(), 1u);
    EXPECT_EQ(cache.at(1)[0].Renderer.Get(), &Renderer(car, "Body/Hood/Hood_1"));
    EXPECT_TRUE(car.PaintGlassMaterials().empty());
}

TEST_F(DetailServiceTest, AnOutOfRangeSlotIsSkippedAndThePaintStillRecorded) {
    common::CarPaintConfig map;
    map.BodyPaintIndexes.push_back({});
    // Body has no material slot 7, while Hood_0 can be painted; the bad part must not hold up the
    // good one.
    map.BodyPaintIndexes[0].PaintableParts = {{"Body", 7}, {"Body/Hood/Hood_0", 0}};
    car.WarmUpRendererCache(map);
    service.Setup(car);
    // `auto` makes a copy here, so the comparison is with the earlier materials and not with the
    // live list.
    const auto before = Renderer(car, "Body").SharedMaterials();
    service.SetBodyPaintWithId(1);
    EXPECT_EQ(Renderer(car, "Body").SharedMaterials(), before);
    EXPECT_EQ(Renderer(car, "Body/Hood/Hood_0").SharedMaterial(0), Material("Materials/car_r89_paints/Body_Paint_1"));
    EXPECT_EQ(SavedOf(DetailCategory::Body_Paint)->DetailId, 1);
}

TEST_F(DetailServiceTest, ASavedDetailOrPaintTheContentLacksGivesWayToTheDefault) {
    // Details 9 and 42 do not exist in the content; glass paint 2 does and must survive next to
    // them.
    Saved() = {{DetailCategory::Hood, 9}, {DetailCategory::Body_Paint, 42}, {DetailCategory::Glass_Paint, 2}};
    std::vector<std::string> warnings;
    const int listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    service.Setup(car);
    // Removed before the checks, as the listener writes to a local vector.
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(Slot(car, "Body/Hood").CurrentDetail()->Id, 0);
    // The fallback is written back, so the next load finds a valid id.
    EXPECT_EQ(SavedOf(DetailCategory::Hood)->DetailId, 0);
    EXPECT_EQ(SavedOf(DetailCategory::Body_Paint)->DetailId, 0);
    EXPECT_EQ(Renderer(car, "Body").SharedMaterial(0), Material("Materials/car_r89/Body"));
    EXPECT_EQ(Renderer(car, "Body").SharedMaterial(1), Material("Materials/car_r89_paints/Glass_Paint_2"));
    // One warning for each of the two replaced entries, none for the glass.
    EXPECT_EQ(warnings.size(), 2u);
}

/// The game's project with body paint 2 naming a second paint index, which the car's paint map lacks.
class MissingIndexTest : public DetailServiceTest {
protected:
    MissingIndexTest() : DetailServiceTest(WithSecondIndex()) {}
    // Static, because it runs before the base fixture is constructed.
    static std::string WithSecondIndex() {
        std::string text = testing::ProjectsConfigText();
        // Has to match the config text to the character, spaces included; the check below tells
        // when the file was reformatted.
        const std::string one = R"({"Material": "Materials/car_r89_paints/Body_Paint_2", "Index": 0})";
        const std::size_t at = text.find(one);
        EXPECT_NE(at, std::string::npos);
        text.insert(at + one.size(), R"(, {"Material": "Materials/car_r89_paints/Body_Paint_3", "Index": 1})");
        return text;
    }
};

TEST_F(MissingIndexTest, APaintIndexTheCarLacksStopsThePaintUnrecorded) {
    service.Setup(car);
    service.SetBodyPaintWithId(1);
    // The first paint, index 0, is applied before index 1 is found missing. It is not taken back,
    // but the save keeps paint 1, unlike with an out-of-range slot, where the new paint is
    // recorded.
    service.SetBodyPaintWithId(2);
    EXPECT_EQ(Renderer(car, "Body").SharedMaterial(0), Material("Materials/car_r89_paints/Body_Paint_2"));
    EXPECT_EQ(SavedOf(DetailCategory::Body_Paint)->DetailId, 1);
}

}  // namespace
}  // namespace game::shared

namespace game::shared {
namespace {

TEST(DetailOrder, ThePanelOrderPutsRaceFirst) {
    using common::DetailRarity;
    // The order is Race, Common, Rare, Legendary, and equal rarities are kept: both Commons come
    // through.
    EXPECT_EQ(DetailExtensions::OrderCustom({DetailRarity::Legendary, DetailRarity::Race, DetailRarity::Common,
                                             DetailRarity::Rare, DetailRarity::Common}),
              (std::vector<DetailRarity>{DetailRarity::Race, DetailRarity::Common, DetailRarity::Common,
                                         DetailRarity::Rare, DetailRarity::Legendary}));
    // A value outside the known rarities has no place in the order and throws.
    EXPECT_THROW(DetailExtensions::OrderCustom({DetailRarity(7)}), std::out_of_range);
}

}  // namespace
}  // namespace game::shared
