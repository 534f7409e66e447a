// The local stand-in for the ad-mediation service: rewarded ads are a countdown card; no interstitials or banners.
#pragma once

#include "common/platform/ads/AdsMediation.h"
#include "common/platform/ads/RewardedAdCard.h"
#include "engine/async/CompositeSubscription.h"
#include "engine/inject/Deps.h"

namespace engine {
class Platform;
}

namespace common {

/// A rewarded ad fails while the internet is unreachable or while the card is already up.
class LocalAdsMediation final : public AdsMediation {
public:
    using Inject = engine::Deps<engine::Platform&>;
    using Interfaces = engine::Implements<AdsMediation>;

    explicit LocalAdsMediation(engine::Platform& platform);

    void SetInterstitialInterval(float seconds) override { _interstitialInterval = seconds; }
    void ShowRewarded() override;
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override;
    std::unique_ptr<IBannerView> CreateBanner(BannerSize size) override;

    /// The card its views show.
    RewardedAdCard& Card() { return _card; }
    float InterstitialInterval() const { return _interstitialInterval; }

private:
    engine::Platform* _platform;
    RewardedAdCard _card;
    engine::CompositeSubscription _cardEvents;
    float _interstitialInterval = 0;
};

}  // namespace common
