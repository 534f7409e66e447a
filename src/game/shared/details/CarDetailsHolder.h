// The root of a player car's details: its slots in the order categories are applied, and the paint map of its model
// resolved to renderers and material slots.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace common {
struct CarPaintConfig;
struct PaintIndexData;
}  // namespace common

namespace engine {
class MeshRenderer;
}

namespace game::shared {

class CarDetailPlacement;
class CarPlacement;

/// The paint caches are empty until `WarmUpRendererCache`, and valid from then until the car goes.
class CarDetailsHolder final : public engine::Component {
public:
    /// A renderer that one paint index writes, with the material slot it writes.
    struct PaintedRenderer {
        engine::Handle<engine::MeshRenderer> Renderer;
        std::int32_t Slot = 0;
    };
    /// In the order the paint map names them; each renderer once.
    using PaintedRenderers = std::vector<PaintedRenderer>;
    /// Paint index → what it paints.
    using PaintCache = std::map<std::int32_t, PaintedRenderers>;

    /// The car's slots, those of one category together.
    std::vector<engine::Handle<CarDetailPlacement>> DetailPlacements;

    /// Rebuilds the three caches from `paintConfig`, body first, then wheel disks, then glass. A part whose path is
    /// missing or that has no mesh renderer is logged and skipped.
    void WarmUpRendererCache(const common::CarPaintConfig& paintConfig);

    const PaintCache& PaintDetailsMaterials() const { return _rendererToMaterialIndexDetails; }
    const PaintCache& PaintWheelDisksMaterials() const { return _rendererToMaterialIndexWheelDisks; }
    const PaintCache& PaintGlassMaterials() const { return _rendererToMaterialIndexGlass; }
    CarPlacement* Placement() const { return _placement.Get(); }

private:
    void WarmupDetailPaintings(const std::vector<common::PaintIndexData>& indexes);
    void WarmupWheelDisksPaintings(const std::vector<common::PaintIndexData>& indexes);
    void WarmupGlassPaintings(const std::vector<common::PaintIndexData>& indexes);
    void Warmup(const std::vector<common::PaintIndexData>& indexes, PaintCache& cache);

    engine::Handle<CarPlacement> _placement;
    PaintCache _rendererToMaterialIndexDetails;
    PaintCache _rendererToMaterialIndexWheelDisks;
    PaintCache _rendererToMaterialIndexGlass;

    BOOST_DESCRIBE_CLASS(CarDetailsHolder, (engine::Component), (DetailPlacements), (), (_placement))
};

}  // namespace game::shared
