// Dresses a player car in its project's saved details and paints, fits newly chosen ones and records every choice
// in the current project's progress.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "common/data/configs/DetailCategory.h"
#include "engine/inject/Deps.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/Handle.h"

namespace common {
class IPlayerProgressProvider;
class TuningConfig;
}  // namespace common

namespace game::shared {

class CarDetailPlacement;
class CarDetailsHolder;

/// One per mode scene, bound to that scene's player car by `Setup` until the next `Setup`. Choices are recorded in
/// the progress tree in memory; the provider's save points write them. Main thread only.
///
/// A paint writes materials into slots of the bound car's renderers. A renderer's slot list is its own, so only that
/// car changes; the materials themselves are shared by every car that wears them and are never edited.
class CarDetailHandleService final {
public:
    using Inject = engine::Deps<common::IPlayerProgressProvider&>;

    /// "_BaseColor": asking a paint material about it makes the engine load the material's shader.
    static const engine::PropertyId WarmupDummy;

    explicit CarDetailHandleService(common::IPlayerProgressProvider& progress) : _progress(progress) {}

    /// Binds `holder` and fits the current project's saved choices, or each slot category's default where nothing
    /// (or a detail the content no longer has) is saved; a default fitted is recorded like any choice. The holder's
    /// paint caches must be warm.
    void Setup(CarDetailsHolder& holder);
    /// Dresses another car in the saved choices and stays bound to its own car.
    void SuitCar(CarDetailsHolder& holder);
    /// Fits a detail or a paint to the bound car and records it. std::invalid_argument "Placement for category {0}
    /// not found" for a slot category the car lacks, "Detail with id {0} not found" for a missing detail (the slots
    /// before it have switched), or the paint's own text for a paint the tuning lacks.
    void SetDetailWithId(common::DetailCategory category, std::int32_t placementId);
    /// Paints: whether the saved choice is `placementId` (std::invalid_argument "{0} with id {1} not found" without
    /// one). Slots: whether some slot of the category shows it.
    bool CurrentlyAppliedDetail(common::DetailCategory category, std::int32_t placementId) const;
    /// Marks the bought tuning of the category as seen, in memory; nothing when it was not bought at binding.
    void SetTuningLabeled(common::DetailCategory category);

    /// std::invalid_argument "Body paint with id {0} not found" when the tuning has no such option. An option that
    /// names a paint index the car's cache lacks stops there, unrecorded.
    void SetBodyPaintWithId(std::int32_t id);
    /// As SetBodyPaintWithId: "Disk paint with id {0} not found".
    void SetWheelDisksPaint(std::int32_t id);
    /// As SetBodyPaintWithId: "Glass paint with id {0} not found".
    void SetGlassPaint(std::int32_t id);
    /// Loads the shader of every paint material of the current project.
    void WarmupPaintShaders();

    CarDetailsHolder* Holder() const { return _bound.Holder.Get(); }

private:
    struct PaintKind;
    static const PaintKind BodyPaint;
    static const PaintKind WheelDisksPaint;
    static const PaintKind GlassPaint;
    using Placements = std::vector<engine::Handle<CarDetailPlacement>>;

    /// What binding a car sets; kept whole so that suiting another car can put it back.
    struct Binding {
        engine::Handle<CarDetailsHolder> Holder;
        /// By category, in the order of each category's first slot in the holder's list.
        std::vector<std::pair<common::DetailCategory, Placements>> Placements;
        std::vector<common::DetailCategory> Tunings;  // Bought at binding.
        // Of the current project's config, which the static data keeps.
        const common::TuningConfig* BodyPaintTuning = nullptr;
        const common::TuningConfig* WheelDisksPaintTuning = nullptr;
        const common::TuningConfig* GlassPaintTuning = nullptr;
    };

    void Bind(CarDetailsHolder& holder);
    void ApplySavedChoices();
    void SetPlacementDetail(common::DetailCategory category, std::int32_t placementId);
    const Placements* FindPlacements(common::DetailCategory category) const;
    void ApplyPaint(const PaintKind& kind, std::int32_t id);
    const common::TuningConfig& PaintTuning(common::DetailCategory category) const;

    common::IPlayerProgressProvider& _progress;
    Binding _bound;
};

}  // namespace game::shared
