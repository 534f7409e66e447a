/*
 * Labels a paint entry by its index alone, ignoring its parts.
 */
#include "common/data/configs/CarPaintConfig.h"

#include <fmt/format.h>

namespace common {

std::string PaintIndexData::ReceiveName() const {
    return fmt::format("Paint {}", Index);
}

}  // namespace common
