// The paint map of a car model: for each paint index, the parts and material slots that it paints.
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "common/extra/SerializationNameReceiver.h"

namespace common {

struct PaintablePartInfo {
    /// Below the car model's root, names joined by '/'.
    std::string PathInHierarchy;
    std::int32_t MaterialIndex = 0;  ///< The slot of that part's mesh renderer.
};
BOOST_DESCRIBE_STRUCT(PaintablePartInfo, (), (PathInHierarchy, MaterialIndex))

/// Named "Paint {Index}".
struct PaintIndexData final : SerializationNameReceiver {
    std::int32_t Index = 0;  ///< What paint options refer to.
    std::vector<PaintablePartInfo> PaintableParts;

    std::string ReceiveName() const override;
};
BOOST_DESCRIBE_STRUCT(PaintIndexData, (SerializationNameReceiver), (Index, PaintableParts))

/// One per car model, held by its project and by traffic car types.
struct CarPaintConfig {
    std::vector<PaintIndexData> BodyPaintIndexes;
    std::vector<PaintIndexData> WheelsDisksPaintIndexes;
    std::vector<PaintIndexData> GlassPaintIndexes;
};
BOOST_DESCRIBE_STRUCT(CarPaintConfig, (), (BodyPaintIndexes, WheelsDisksPaintIndexes, GlassPaintIndexes))

}  // namespace common
