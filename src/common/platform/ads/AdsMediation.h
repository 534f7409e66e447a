// The ad-mediation service as the game sees it: what it can show, and the events it raises about it.
#pragma once

#include <memory>
#include <string>

#include "common/platform/ads/BannerTypes.h"
#include "common/platform/ads/IBannerView.h"
#include "engine/async/Subject.h"

namespace common {

/// Events come on the main thread, possibly from inside the call that asked. A rewarded ad is shown, then either
/// completed and closed, or closed early; one that cannot be shown only fails.
class AdsMediation {
public:
    virtual ~AdsMediation() = default;

    engine::Subject<> InterstitialShown;
    engine::Subject<> InterstitialClosed;
    engine::Subject<> RewardedShown;
    /// Carries the mediation's reason.
    engine::Subject<std::string> RewardedFailedToShow;
    engine::Subject<> RewardedCompleted;
    engine::Subject<> RewardedClosed;

    /// Seconds kept between two interstitials.
    virtual void SetInterstitialInterval(float seconds) = 0;
    virtual void ShowRewarded() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    /// A hidden banner of `size`, or null when the mediation has none.
    virtual std::unique_ptr<IBannerView> CreateBanner(BannerSize size) = 0;
};

}  // namespace common
