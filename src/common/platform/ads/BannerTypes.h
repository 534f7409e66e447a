// Where a banner advert sits and how big it is.
#pragma once

#include <boost/describe/enum.hpp>

namespace common {

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
BOOST_DESCRIBE_ENUM(BannerPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center)

/// Density-independent pixels.
struct BannerSize {
    int Width = 320;
    int Height = 50;
};

}  // namespace common
