// What kind of option a detail is: a part, one of the three paints, or the option that leaves a slot empty.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace common {

enum class DetailType : std::int32_t {
    Unknown = 0,
    Detail = 1,
    BodyPaint = 2,
    WheelPaint = 3,
    GlassPaint = 4,
    EmptySlot = -1
};
BOOST_DESCRIBE_ENUM(DetailType, Unknown, Detail, BodyPaint, WheelPaint, GlassPaint, EmptySlot)

}  // namespace common
