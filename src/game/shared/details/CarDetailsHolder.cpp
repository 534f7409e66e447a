/*
 * Turns the paint map's hierarchy paths into renderer handles once, so that painting needs only a
 * lookup by paint index. The three warm-ups differ only in the index list they read and the cache
 * they fill; `Warmup` does the work.
 */
#include "game/shared/details/CarDetailsHolder.h"

#include <glm/vec4.hpp>

#include <string>

#include "common/data/configs/CarPaintConfig.h"
#include "common/framework/logging/TesselLogger.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/shared/cars/CarPlacement.h"
#include "game/shared/details/CarDetailPlacement.h"

namespace game::shared {
namespace {

constexpr glm::vec4 Red{1, 0, 0, 1};

}  // namespace

void CarDetailsHolder::WarmUpRendererCache(const common::CarPaintConfig& paintConfig) {
    WarmupDetailPaintings(paintConfig.BodyPaintIndexes);
    WarmupWheelDisksPaintings(paintConfig.WheelsDisksPaintIndexes);
    WarmupGlassPaintings(paintConfig.GlassPaintIndexes);
}

void CarDetailsHolder::WarmupDetailPaintings(const std::vector<common::PaintIndexData>& indexes) {
    Warmup(indexes, _rendererToMaterialIndexDetails);
}

void CarDetailsHolder::WarmupWheelDisksPaintings(const std::vector<common::PaintIndexData>& indexes) {
    Warmup(indexes, _rendererToMaterialIndexWheelDisks);
}

void CarDetailsHolder::WarmupGlassPaintings(const std::vector<common::PaintIndexData>& indexes) {
    Warmup(indexes, _rendererToMaterialIndexGlass);
}

void CarDetailsHolder::Warmup(const std::vector<common::PaintIndexData>& indexes, PaintCache& cache) {
    // Emptied first, so indexes from an earlier config don't survive a rebuild.
    cache.clear();
    const CarPlacement* placement = _placement.Get();
    // Without a placement or model the lookups below all fail: the parts are logged as missing
    // paths and the indexes get empty lists.
    const engine::Node* model = placement ? placement->Model.Get() : nullptr;
    for (const common::PaintIndexData& index : indexes) {
        PaintedRenderers painted;
        for (const common::PaintablePartInfo& part : index.PaintableParts) {
            engine::Node* node = model ? model->Find(part.PathInHierarchy) : nullptr;
            if (!node) {
                common::TesselLogger::Log("Path not found for: " + part.PathInHierarchy, Red,
                                          common::TesselLogTag::Gameplay, &GetNode());
                continue;
            }
            engine::MeshRenderer* renderer = node->GetComponent<engine::MeshRenderer>();
            if (!renderer) {
                common::TesselLogger::Log("MeshRenderer not found for: " + part.PathInHierarchy, Red,
                                          common::TesselLogTag::Gameplay, &GetNode());
                continue;
            }
            // A renderer named twice under one index keeps its first position but takes the last
            // slot: parts (door, 0) and (door, 2) leave one entry with slot 2.
            PaintedRenderer* same = nullptr;
            for (PaintedRenderer& known : painted)
                if (known.Renderer.Get() == renderer) same = &known;
            if (same)
                same->Slot = part.MaterialIndex;
            else
                painted.push_back({renderer, part.MaterialIndex});
        }
        // Stored even when empty, so a lookup can tell a known index with nothing to paint from an
        // unknown one. A repeated index replaces the earlier list.
        cache.insert_or_assign(index.Index, std::move(painted));
    }
}

}  // namespace game::shared
