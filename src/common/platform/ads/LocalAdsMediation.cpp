/*
 * Plays rewarded ads on an in-game card in place of a real ad network. A request either fails with
 * a text reason or opens the card and reports the ad as shown; the card's own completed and closed
 * signals are then passed on as the mediation's signals. Interstitials are only logged, and no
 * banner is ever made.
 */
#include "common/platform/ads/LocalAdsMediation.h"

#include "engine/core/Log.h"
#include "engine/device/Platform.h"

namespace common {

// The handlers capture this object and listen to its own card. The subscriptions are declared
// after the card, so they are destroyed before the subjects they listen to.
LocalAdsMediation::LocalAdsMediation(engine::Platform& platform) : _platform(&platform) {
    _cardEvents.Add(_card.OnCompleted.Subscribe([this] { RewardedCompleted.OnNext(); }));
    _cardEvents.Add(_card.OnClosed.Subscribe([this] { RewardedClosed.OnNext(); }));
}

void LocalAdsMediation::ShowRewarded() {
    if (!_platform->InternetReachable()) {
        RewardedFailedToShow.OnNext("no connection");
        return;
    }
    // Open would silently ignore a second call, and RewardedShown would then announce an ad that
    // never started, so the caller gets a failure instead.
    if (_card.IsOpen()) {
        RewardedFailedToShow.OnNext("an ad is already showing");
        return;
    }
    _card.Open();
    RewardedShown.OnNext();
}

void LocalAdsMediation::ShowInterstitial() {
    engine::Log::Info("Ads: there are no interstitials in this build");
}

// Callers get null for any size and must check before using the banner.
std::unique_ptr<IBannerView> LocalAdsMediation::CreateBanner(BannerSize) {
    return nullptr;
}

}  // namespace common
