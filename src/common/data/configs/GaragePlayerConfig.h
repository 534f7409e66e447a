// The garage's data of one car project: its podium car and the picture on its project button.
#pragma once

#include <boost/describe/class.hpp>

#include "common/data/configs/ContentAssets.h"
#include "engine/assets/TemplateRef.h"

namespace common {

struct GaragePlayerConfig {
    /// Its root carries the podium car component.
    engine::TemplateRef CarTemplate;
    ImageRef Icon;
};
BOOST_DESCRIBE_STRUCT(GaragePlayerConfig, (), (CarTemplate, Icon))

}  // namespace common
