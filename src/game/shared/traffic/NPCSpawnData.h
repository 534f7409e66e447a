// One spawnable traffic car type: its loaded car template with the sounds, paints and animation of its config.
#pragma once

#include <vector>

#include "common/data/configs/NPCProjectConfig.h"

namespace game::shared {

class EntityCar;

/// Made by a mode's factory once the template is loaded. Spawn datas of one car template are one type.
struct NPCSpawnData {
    NPCSpawnData(const EntityCar& carTemplate, const common::NPCProjectConfig& project)
        : CarTemplate(&carTemplate),
          Sounds(project.Sounds),
          Paint(project.PaintConfig),
          PaintMaterials(project.Paintings),
          AnimationStats(project.Animation) {}

    /// On the root of the template's prototype, which the template library keeps for the whole run.
    const EntityCar* CarTemplate;
    common::NPCSounds Sounds;
    common::CarPaintConfig Paint;
    /// At least one.
    std::vector<common::NPCPaintData> PaintMaterials;
    common::CarAnimationStats AnimationStats;
};

}  // namespace game::shared
