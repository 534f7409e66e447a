// The idle mode's data of one car project: its car, its road, its traffic types and traffic spacing.
#pragma once

#include <boost/describe/class.hpp>

#include <vector>

#include "common/data/configs/IdleLevelConfig.h"
#include "common/data/configs/IdleTrafficConfig.h"
#include "common/data/configs/NPCProjectConfig.h"
#include "engine/assets/TemplateRef.h"

namespace common {

struct IdlePlayerConfig {
    /// The idle player car template.
    engine::TemplateRef CarTemplate;
    IdleLevelConfig Level;
    /// Traffic car types of the main road, side roads and stops alike.
    std::vector<NPCProjectConfig> NPCS;
    IdleTrafficConfig Traffic;
};
BOOST_DESCRIBE_STRUCT(IdlePlayerConfig, (), (CarTemplate, Level, NPCS, Traffic))

}  // namespace common
