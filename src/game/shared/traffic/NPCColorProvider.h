// Chooses the body paint of each traffic car from its type's paint list by the paints' chances.
#pragma once

#include <map>
#include <vector>

#include "common/data/configs/ContentAssets.h"
#include "common/data/configs/NPCProjectConfig.h"

namespace game::shared {

class EntityCar;
struct NPCSpawnData;

/// One per mode scene. Draws from the shared random source.
class NPCColorProvider final {
public:
    /// A new table: each type's template → its own copy of the type's paints. Templates are distinct.
    void Setup(const std::vector<NPCSpawnData>& spawnDatas);
    /// Shuffles the type's copy, then walks it: the first paint whose chance a draw from 0 to 1 does not exceed,
    /// else the paint of the highest chance (the earliest of equals). The type has at least one paint.
    common::MaterialRef GetNextColorForCar(const EntityCar& carTemplate);

private:
    std::map<const EntityCar*, std::vector<common::NPCPaintData>> _pool;
};

}  // namespace game::shared
