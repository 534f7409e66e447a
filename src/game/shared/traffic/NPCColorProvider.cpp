/*
 * Keeps a paint list per car template and picks from it by chance; Setup must have listed a
 * template before a paint is asked for it.
 */
#include "game/shared/traffic/NPCColorProvider.h"

#include <stdexcept>

#include "common/extensions/EnumerableExtension.h"
#include "engine/core/Random.h"
#include "game/shared/traffic/NPCSpawnData.h"

namespace game::shared {

void NPCColorProvider::Setup(const std::vector<NPCSpawnData>& spawnDatas) {
    _pool.clear();
    for (const NPCSpawnData& data : spawnDatas) _pool.insert_or_assign(data.CarTemplate, data.PaintMaterials);
}

common::MaterialRef NPCColorProvider::GetNextColorForCar(const EntityCar& carTemplate) {
    const auto found = _pool.find(&carTemplate);
    if (found == _pool.end() || found->second.empty())
        throw std::invalid_argument("This traffic car type has no paints");
    std::vector<common::NPCPaintData>& paints = found->second;
    common::EnumerableExtension::ShuffleInPlace(paints);
    const common::NPCPaintData* best = &paints.front();
    for (const common::NPCPaintData& paint : paints) {
        // Every paint gets a fresh draw. With chances 0.2 then 0.5, the second wins 0.8 × 0.5 =
        // 0.4 directly and the remaining 0.4 as best, 0.8 in all.
        if (engine::Random::Shared().Value() <= paint.Chance) return paint.Paint;
        if (paint.Chance > best->Chance) best = &paint;
    }
    return best->Paint;
}

}  // namespace game::shared
