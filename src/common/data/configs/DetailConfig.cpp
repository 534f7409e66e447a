/*
 * Labels a paint by its index alone; the material plays no part.
 */
#include "common/data/configs/DetailConfig.h"

#include <fmt/format.h>

namespace common {

std::string CarPaintData::ReceiveName() const {
    return fmt::format("Paint {}", Index);
}

}  // namespace common
