// Rewarded, interstitial and banner adverts over the ad-mediation service, each outcome reported to analytics.
#pragma once

#include <memory>

#include "common/platform/IMainUIController.h"
#include "common/platform/IWindowService.h"
#include "common/platform/ads/AdsMediation.h"
#include "common/platform/ads/RewardedHandlers.h"
#include "common/platform/analytics/AnalyticsEnums.h"
#include "engine/async/CompositeSubscription.h"
#include "engine/async/Subject.h"
#include "engine/core/Lifetime.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"

namespace common {

/// A watched rewarded ad raises earned then hidden as it completes and nothing more as it closes; one closed early
/// raises cancelled then hidden; one that cannot be shown raises only failed, and opens the no-rewarded-ad window.
///
/// The reward belongs to the request: ShowRewarded's handlers hear only about the ad that their request showed, and
/// earn at most once; a request that fails is dropped, and one replaced by a newer request before its ad showed is
/// dropped without a call. The events below are for views (locking buttons while an ad is up), not for paying.
class ADSService final : public engine::IInitializable, public engine::IDisposable, public engine::ITickable {
public:
    using Inject = engine::Deps<IMainUIController&, IWindowService&, AdsMediation&>;

    engine::Subject<> OnInterstitialShow;
    engine::Subject<> OnInterstitialHide;
    engine::Subject<> OnRewardedShow;
    engine::Subject<> OnRewardedFailed;
    engine::Subject<> OnRewardedHide;
    engine::Subject<> OnRewardedEarned;
    engine::Subject<> OnRewardedCancelled;

    ADSService(IMainUIController& uiController, IWindowService& windowService, AdsMediation& mediation);
    ~ADSService() override;

    /// Sets the interstitial interval and follows the mediation's six callbacks.
    void Initialize() override;
    /// Stops following them and disposes the banner. Once.
    void Dispose() override;
    void Tick() override {}

    /// Asks for a rewarded ad for `placement`. The handlers stop, uncalled, when `owner` ends.
    void ShowRewarded(ADSAnalyticsPlacement placement, RewardedHandlers handlers = {},
                      engine::Lifetime* owner = nullptr);
    /// Whether an interstitial closing raises OnInterstitialHide.
    void EnableInterstitial(bool enabled) { _isInterstitialEnabled = enabled; }
    /// Hides the HUD's advert countdown and shows an interstitial if one is ready; whether one was.
    bool TryShowInterstitial();
    /// Replaces the current banner with a new one of `size` at `position`, shown.
    void ShowBanner(BannerSize size, BannerPosition position);
    void HideExistingBanner();
    void ShowExistingBanner();

    ADSAnalyticsPlacement LastRewardedPlacement() const { return _lastRewardedPlacement; }

private:
    struct Request;

    void InterstitialAdShow();
    void InterstitialAdHide();
    void RewardedAdShow();
    void RewardedAdFailed();
    void RewardedAdCompleted();
    void RewardedAdClosed();
    /// The placement a report of `request` names: its own, or the last asked for when there is none.
    ADSAnalyticsPlacement PlacementOf(const Request* request) const;

    IMainUIController* _uiController;
    IWindowService* _windowService;
    AdsMediation* _mediation;
    std::unique_ptr<IBannerView> _bannerView;
    bool _isInterstitialEnabled = false;
    bool _rewardedEarned = false;
    ADSAnalyticsPlacement _lastRewardedPlacement = ADSAnalyticsPlacement::Unknown;
    ADSType _lastRewardedAdType = ADSType::Unknown;
    std::unique_ptr<Request> _pending;  // Asked for, not shown yet.
    std::unique_ptr<Request> _showing;  // On screen, not yet completed or closed.
    engine::CompositeSubscription _callbacks;
    bool _disposed = false;
};

}  // namespace common
