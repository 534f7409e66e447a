// One banner advert that the mediation service made; it goes when destroyed.
#pragma once

#include "common/platform/ads/BannerTypes.h"

namespace common {

class IBannerView {
public:
    virtual ~IBannerView() = default;
    virtual void SetPosition(BannerPosition position) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace common
