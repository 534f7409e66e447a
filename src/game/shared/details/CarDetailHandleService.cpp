/*
 * Fits details and paints to the bound car and records the choices in the progress. `Setup` first
 * builds a binding from the holder and the progress, then walks the saved choices, slots before
 * paints. Both a slot choice and a paint choice end in a `SavePlacementForCurrentProject` call,
 * reached only when the fitting ran through. The three paints share one routine, `ApplyPaint`,
 * steered by a `PaintKind` record; other categories go through the `CarDetailPlacement`
 * components. Fitting reads `_bound`, so a binding has to exist before a detail or paint is set.
 */
#include "game/shared/details/CarDetailHandleService.h"

#include <fmt/format.h>
#include <glm/vec4.hpp>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "common/data/configs/TuningConfig.h"
#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/framework/logging/TesselLogger.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/shared/details/CarDetailPlacement.h"
#include "game/shared/details/CarDetailsHolder.h"

namespace game::shared {

using common::DetailCategory;

/// What tells the three kinds of paint apart.
struct CarDetailHandleService::PaintKind {
    // Selects the tuning to search and is also the key the choice is saved under.
    DetailCategory Category;
    // Pointer to member: which paint list of an option applies, read as `option->*kind.Datas`.
    std::vector<common::CarPaintData> common::DetailConfig::* Datas;
    // Pointer to the holder's getter, called as `(holder->*kind.Cache)()`, so the cache is read
    // from the car bound at that moment.
    const CarDetailsHolder::PaintCache& (CarDetailsHolder::*Cache)() const;
    const char* OptionMissing;  // {0} the option's id.
    const char* IndexMissing;   // {0} the paint index, {1} the car.
};

const CarDetailHandleService::PaintKind CarDetailHandleService::BodyPaint{
    DetailCategory::Body_Paint, &common::DetailConfig::CarPaintDatas, &CarDetailsHolder::PaintDetailsMaterials,
    "Body paint with id {0} not found", "Paint with index {0} in {1} not found"};
const CarDetailHandleService::PaintKind CarDetailHandleService::WheelDisksPaint{
    DetailCategory::Wheel_Disks_Paint, &common::DetailConfig::WheelDisksPaintDatas,
    &CarDetailsHolder::PaintWheelDisksMaterials, "Disk paint with id {0} not found",
    "Wheel Disks Paint with index {0} in {1} not found"};
const CarDetailHandleService::PaintKind CarDetailHandleService::GlassPaint{
    DetailCategory::Glass_Paint, &common::DetailConfig::GlassPaintDatas, &CarDetailsHolder::PaintGlassMaterials,
    "Glass paint with id {0} not found", "Glass Disks Paint with index {0} in {1} not found"};

const engine::PropertyId CarDetailHandleService::WarmupDummy = engine::ShaderProperty::Id("_BaseColor");

namespace {

constexpr glm::vec4 Red{1, 0, 0, 1};
constexpr glm::vec4 Yellow{1, 235.0f / 255, 4.0f / 255, 1};

// The first option with the id wins. The result points into `tuning.Details`, so it lasts only as
// long as that list stays unchanged; null means no option has the id.
const common::DetailConfig* FindOption(const common::TuningConfig& tuning, std::int32_t id) {
    for (const common::DetailConfig& detail : tuning.Details)
        if (detail.InsidePlacementDetailId == id) return &detail;
    return nullptr;
}

std::string NameOf(DetailCategory category) {
    return std::string(engine::EnumName(category));
}

}  // namespace

// Binding comes first because `ApplySavedChoices` reads the slots and paint tunings from `_bound`.
void CarDetailHandleService::Setup(CarDetailsHolder& holder) {
    Bind(holder);
    ApplySavedChoices();
}

// Swaps the binding for the length of one `Setup`. The other car's fittings go through the usual
// setters, so they are recorded in the current project like those of the service's own car.
void CarDetailHandleService::SuitCar(CarDetailsHolder& holder) {
    Binding own = _bound;
    try {
        Setup(holder);
    } catch (...) {
        // Put back before rethrowing: a failure halfway through the fitting would otherwise leave
        // the service bound to the other car.
        _bound = std::move(own);
        throw;
    }
    _bound = std::move(own);
}

// Fills a local `Binding` and moves it into `_bound` as the last step, so a throw on the way
// leaves the previous binding whole.
void CarDetailHandleService::Bind(CarDetailsHolder& holder) {
    Binding binding;
    binding.Holder = &holder;
    for (const engine::Handle<CarDetailPlacement>& handle : holder.DetailPlacements) {
        CarDetailPlacement* placement = handle.Get();
        // A dead handle adds nothing. A category whose handles are all dead therefore gets no
        // entry, and `SetPlacementDetail` treats it as one the car lacks.
        if (!placement) continue;
        // A linear search over a vector keeps the order of first appearance, which a map sorted by
        // enum value would lose. Slots of categories A, B, A become A with slots 1 and 3, then B
        // with slot 2.
        auto same = std::find_if(binding.Placements.begin(), binding.Placements.end(),
                                 [&](const auto& entry) { return entry.first == placement->Category; });
        if (same == binding.Placements.end())
            same = binding.Placements.insert(binding.Placements.end(), {placement->Category, {}});
        same->second.emplace_back(placement);
    }
    // These pointers are null until a first binding, which is what `PaintTuning` tests for.
    binding.BodyPaintTuning = &_progress.GetTuningOfCategoryForCurrentProject(DetailCategory::Body_Paint);
    binding.WheelDisksPaintTuning = &_progress.GetTuningOfCategoryForCurrentProject(DetailCategory::Wheel_Disks_Paint);
    binding.GlassPaintTuning = &_progress.GetTuningOfCategoryForCurrentProject(DetailCategory::Glass_Paint);
    for (const common::TuningProgress& tuning : _progress.GetCurrentTuningProgress()) {
        // `SetTuningLabeled` stops at the first entry of a category, so each type must occur once.
        if (std::find(binding.Tunings.begin(), binding.Tunings.end(), tuning.Type) != binding.Tunings.end())
            throw std::invalid_argument(fmt::format("The tuning {} is saved twice", NameOf(tuning.Type)));
        binding.Tunings.push_back(tuning.Type);
    }
    _bound = std::move(binding);
}

// Copies the saved choices into a map before fitting anything, since the fitting calls below
// record into the same progress while the loops run. A category saved twice throws here, before
// any slot has changed.
void CarDetailHandleService::ApplySavedChoices() {
    std::map<DetailCategory, std::int32_t> saved;
    for (const common::SavedDetailCategory& entry : _progress.GetCurrentProjectProgress().SavedDetailCategories)
        if (!saved.emplace(entry.Type, entry.DetailId).second)
            throw std::invalid_argument(fmt::format("The {} detail is saved twice", NameOf(entry.Type)));

    // Order matters: fitting one category can move slots of another, and when two fitted
    // categories both place the same slot, the later one decides where it ends up.
    for (const auto& [category, placements] : _bound.Placements) {
        const std::int32_t fallback = _progress.GetTuningOfCategoryForCurrentProject(category).IndexOfDefaultDetail;
        std::int32_t id = fallback;
        if (const auto found = saved.find(category); found != saved.end()) {
            // Every live slot of the category must offer the saved detail, because
            // `SetPlacementDetail` throws at the first slot without it, after earlier ones have
            // switched. With slots offering 0, 1, 2 and 0, 1, a saved 2 falls back to the default
            // while a saved 1 is kept. Dead handles don't count against it.
            const bool everywhere = std::all_of(placements.begin(), placements.end(), [&](const auto& placement) {
                return !placement || placement->HasDetail(found->second);
            });
            if (everywhere)
                id = found->second;
            else
                engine::Log::Warning("The saved {} detail {} is not on this car; its default {} is fitted",
                                     NameOf(category), found->second, fallback);
        }
        SetPlacementDetail(category, id);
    }

    for (const PaintKind* kind : {&BodyPaint, &WheelDisksPaint, &GlassPaint}) {
        const auto found = saved.find(kind->Category);
        // Unlike slots, a paint without a saved choice gets no default: the model keeps the
        // materials it has and nothing is recorded.
        if (found == saved.end()) continue;
        const common::TuningConfig& tuning = PaintTuning(kind->Category);
        std::int32_t id = found->second;
        // Checked here because `ApplyPaint` throws on an unknown id, which would end the whole
        // setup.
        if (!FindOption(tuning, id)) {
            engine::Log::Warning("The saved {} {} is not in the project; its default {} is applied",
                                 NameOf(kind->Category), id, tuning.IndexOfDefaultDetail);
            id = tuning.IndexOfDefaultDetail;
        }
        ApplyPaint(*kind, id);
    }
}

// Paints have no `CarDetailPlacement` to switch, so they branch off by category; whatever remains
// is looked up among the bound slots.
void CarDetailHandleService::SetDetailWithId(DetailCategory category, std::int32_t placementId) {
    switch (category) {
        case DetailCategory::Glass_Paint:
            return SetGlassPaint(placementId);
        case DetailCategory::Wheel_Disks_Paint:
            return SetWheelDisksPaint(placementId);
        case DetailCategory::Body_Paint:
            return SetBodyPaintWithId(placementId);
        default:
            return SetPlacementDetail(category, placementId);
    }
}

// The result points into `_bound` and is invalid after the next `Bind`. Null means the car has no
// live slot of that category.
const CarDetailHandleService::Placements* CarDetailHandleService::FindPlacements(DetailCategory category) const {
    for (const auto& [placed, placements] : _bound.Placements)
        if (placed == category) return &placements;
    return nullptr;
}

// Switches the category's live slots one after another and, after each, moves the slots of other
// categories that depend on this detail. A slot lacking the id throws out of the loop, so the
// choice is then not recorded.
void CarDetailHandleService::SetPlacementDetail(DetailCategory category, std::int32_t placementId) {
    const Placements* placements = FindPlacements(category);
    if (!placements) throw std::invalid_argument(fmt::format("Placement for category {} not found", NameOf(category)));
    for (const engine::Handle<CarDetailPlacement>& handle : *placements) {
        CarDetailPlacement* placement = handle.Get();
        if (!placement) continue;
        placement->SetDetailWithId(placementId);
        // Slots of other categories that sit differently with this detail move there.
        for (const auto& [other, others] : _bound.Placements) {
            if (other == category) continue;
            for (const engine::Handle<CarDetailPlacement>& moved : others) {
                CarDetailPlacement* target = moved.Get();
                if (!target) continue;
                // Two lookups, first the category being fitted, then the detail id. A slot with no
                // entry for either stays where it stands.
                const auto byCategory = target->CategoryPlacements.find(category);
                if (byCategory == target->CategoryPlacements.end()) continue;
                const auto byId = byCategory->second.find(placementId);
                if (byId != byCategory->second.end()) target->SetInLocalPosition(byId->second);
            }
        }
    }
    _progress.SavePlacementForCurrentProject(category, placementId);
}

// A paint is answered from the progress, as the renderers only hold materials and not the option's
// id. A slot is answered from the part it shows, so before the first fitting the result is false.
bool CarDetailHandleService::CurrentlyAppliedDetail(DetailCategory category, std::int32_t placementId) const {
    if (category == DetailCategory::Body_Paint || category == DetailCategory::Wheel_Disks_Paint ||
        category == DetailCategory::Glass_Paint) {
        for (const common::SavedDetailCategory& entry : _progress.GetCurrentProjectProgress().SavedDetailCategories)
            if (entry.Type == category) return entry.DetailId == placementId;
        throw std::invalid_argument(fmt::format("{} with id {} not found", NameOf(category), placementId));
    }
    const Placements* placements = FindPlacements(category);
    if (!placements) throw std::invalid_argument(fmt::format("Placement for category {} not found", NameOf(category)));
    return std::any_of(placements->begin(), placements->end(), [&](const engine::Handle<CarDetailPlacement>& handle) {
        const CarDetailPlacement* placement = handle.Get();
        return placement && placement->CurrentDetail() && placement->CurrentDetail()->Id == placementId;
    });
}

void CarDetailHandleService::SetTuningLabeled(DetailCategory category) {
    // Tests the list taken at binding, so a tuning added to the progress later is ignored until
    // the next binding.
    if (std::find(_bound.Tunings.begin(), _bound.Tunings.end(), category) == _bound.Tunings.end()) return;
    for (common::TuningProgress& tuning : _progress.GetCurrentTuningProgress())
        if (tuning.Type == category) {
            tuning.CheckedByPlayer = true;
            return;
        }
}

void CarDetailHandleService::SetBodyPaintWithId(std::int32_t id) {
    ApplyPaint(BodyPaint, id);
}

void CarDetailHandleService::SetWheelDisksPaint(std::int32_t id) {
    ApplyPaint(WheelDisksPaint, id);
}

void CarDetailHandleService::SetGlassPaint(std::int32_t id) {
    ApplyPaint(GlassPaint, id);
}

// Any category other than the first two yields the glass tuning, so pass only the category of a
// `PaintKind`, as both callers do.
const common::TuningConfig& CarDetailHandleService::PaintTuning(DetailCategory category) const {
    const common::TuningConfig* tuning = category == DetailCategory::Body_Paint          ? _bound.BodyPaintTuning
                                         : category == DetailCategory::Wheel_Disks_Paint ? _bound.WheelDisksPaintTuning
                                                                                         : _bound.GlassPaintTuning;
    if (!tuning) throw std::logic_error("No car is bound to the detail service");
    return *tuning;
}

// Goes from option to paint index to cached renderers to material slot. The option and the car are
// checked before the first write, so those two failures leave the car unchanged.
void CarDetailHandleService::ApplyPaint(const PaintKind& kind, std::int32_t id) {
    const common::DetailConfig* option = FindOption(PaintTuning(kind.Category), id);
    // `fmt::runtime` is needed because the format text comes from `kind` and isn't a compile-time
    // constant.
    if (!option) throw std::invalid_argument(fmt::format(fmt::runtime(kind.OptionMissing), id));
    CarDetailsHolder* holder = _bound.Holder.Get();
    if (!holder) throw std::logic_error("The car bound to the detail service is gone");
    engine::MaterialLibrary& materials = engine::MaterialLibrary::Of(holder->GetWorld());
    const CarDetailsHolder::PaintCache& cache = (holder->*kind.Cache)();
    for (const common::CarPaintData& paint : option->*kind.Datas) {
        const auto painted = cache.find(paint.Index);
        // An index whose parts were all skipped at warm-up is still in the cache, with an empty
        // list, so it passes here and paints nothing. Only an index absent from the paint map ends
        // the call.
        if (painted == cache.end()) {
            common::TesselLogger::LogWarning(
                fmt::format(fmt::runtime(kind.IndexMissing), paint.Index, holder->GetNode().Name()), Yellow,
                common::TesselLogTag::Gameplay, &holder->GetNode());
            return;
        }
        const std::shared_ptr<engine::Material> material = materials.Load(paint.Material);
        for (const CarDetailsHolder::PaintedRenderer& target : painted->second) {
            engine::MeshRenderer* renderer = target.Renderer.Get();
            if (!renderer) continue;
            // The sign is tested before the cast to an unsigned type. With three materials, slots
            // 0 to 2 pass; -1 or 3 is logged and skipped, and the remaining renderers are still
            // painted and the choice recorded.
            if (target.Slot < 0 || std::size_t(target.Slot) >= renderer->MaterialCount()) {
                common::TesselLogger::Log(
                    fmt::format("Index out of range in {} [{}]", renderer->GetNode().Name(), target.Slot), Red,
                    common::TesselLogTag::Gameplay, &renderer->GetNode());
                continue;
            }
            // Only this renderer's slot changes: another car wearing the same material keeps its own list.
            renderer->SetSharedMaterial(material, std::size_t(target.Slot));
        }
    }
    _progress.SavePlacementForCurrentProject(kind.Category, id);
}

// Needs no bound car: it takes the current world's library and reads the options straight from the
// progress. The answer of `HasFloat` is dropped, since only the shader load it causes is wanted.
void CarDetailHandleService::WarmupPaintShaders() {
    engine::MaterialLibrary& materials = engine::MaterialLibrary::Of(engine::World::Current());
    const std::string& property = engine::ShaderProperty::Name(WarmupDummy);
    for (const PaintKind* kind : {&BodyPaint, &WheelDisksPaint, &GlassPaint})
        for (const common::DetailConfig& option :
             _progress.GetTuningOfCategoryForCurrentProject(kind->Category).Details)
            for (const common::CarPaintData& paint : option.*(kind->Datas))
                if (const std::shared_ptr<engine::Material> material = materials.Load(paint.Material))
                    static_cast<void>(material->HasFloat(property));
}

}  // namespace game::shared
