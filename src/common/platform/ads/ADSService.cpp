/*
 * Passes advert requests to the mediation and turns its events into handler calls, view events and
 * analytics reports. A rewarded request waits in `_pending`, moves to `_showing` when its ad
 * appears, and is taken out of both before its outcome is reported, so it is settled at most once.
 * `Initialize` has to run before any advert is asked for, since the outcomes arrive only through
 * its subscriptions. Interstitials and banners have no such request.
 */
#include "common/platform/ads/ADSService.h"

#include <exception>
#include <optional>

#include "common/platform/ads/ADSConstants.h"
#include "common/platform/analytics/CustomAnalyticsService.h"
#include "engine/core/Log.h"

namespace common {

struct ADSService::Request {
    ADSAnalyticsPlacement Placement = ADSAnalyticsPlacement::Unknown;
    RewardedHandlers Handlers;
    std::optional<engine::OnEnd> OwnerEnded;  // Clears the handlers when the asker goes first.
};

namespace {

/// A copy runs, since ending the asker's lifetime from inside the handler clears the request's handlers.
void Call(std::function<void()> handler) {
    if (handler) handler();
}

}  // namespace

ADSService::ADSService(IMainUIController& uiController, IWindowService& windowService, AdsMediation& mediation)
    : _uiController(&uiController), _windowService(&windowService), _mediation(&mediation) {}

// Defined here, where `Request` is complete, because the unique_ptr members need the full type to
// delete it.
ADSService::~ADSService() = default;

void ADSService::Initialize() {
    _mediation->SetInterstitialInterval(ADSConstants::BlockInterstitialTime);
    // The subscriptions capture `this`, so they must not outlive the service; `_callbacks` holds
    // them for `Dispose` to end.
    _callbacks.Add(_mediation->InterstitialShown.Subscribe([this] { InterstitialAdShow(); }));
    _callbacks.Add(_mediation->InterstitialClosed.Subscribe([this] { InterstitialAdHide(); }));
    _callbacks.Add(_mediation->RewardedShown.Subscribe([this] { RewardedAdShow(); }));
    _callbacks.Add(_mediation->RewardedFailedToShow.Subscribe([this](const std::string&) { RewardedAdFailed(); }));
    _callbacks.Add(_mediation->RewardedCompleted.Subscribe([this] { RewardedAdCompleted(); }));
    _callbacks.Add(_mediation->RewardedClosed.Subscribe([this] { RewardedAdClosed(); }));
}

void ADSService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _callbacks.Dispose();
    _bannerView.reset();
}

void ADSService::ShowRewarded(ADSAnalyticsPlacement placement, RewardedHandlers handlers, engine::Lifetime* owner) {
    _lastRewardedPlacement = placement;
    _lastRewardedAdType = ADSType::rewarded;
    _pending = std::make_unique<Request>();
    _pending->Placement = placement;
    _pending->Handlers = std::move(handlers);
    if (owner) {
        Request* request = _pending.get();
        // Clears only the handlers: the request stays, so its placement can still be reported. The
        // raw pointer survives the move from `_pending` to `_showing`, which hands over ownership
        // without moving the object.
        request->OwnerEnded.emplace(*owner, [request] { request->Handlers = {}; });
    }
    // Comes last, because the mediation may raise shown or failed from inside this call, and those
    // look for the request in `_pending`.
    _mediation->ShowRewarded();
}

bool ADSService::TryShowInterstitial() {
    _uiController->ShowADSView(false);
    if (!_mediation->IsInterstitialReady()) return false;
    _mediation->ShowInterstitial();
    return true;
}

void ADSService::ShowBanner(BannerSize size, BannerPosition position) {
    HideExistingBanner();
    // The assignment destroys the previous banner, even when the mediation returns null; after
    // that, hiding or showing the existing banner does nothing.
    _bannerView = _mediation->CreateBanner(size);
    if (!_bannerView) return;
    _bannerView->SetPosition(position);
    _bannerView->Show();
}

void ADSService::HideExistingBanner() {
    if (_bannerView) _bannerView->Hide();
}

void ADSService::ShowExistingBanner() {
    if (_bannerView) _bannerView->Show();
}

void ADSService::InterstitialAdShow() {
    OnInterstitialShow.OnNext();
}

void ADSService::InterstitialAdHide() {
    if (_isInterstitialEnabled) OnInterstitialHide.OnNext();
}

void ADSService::RewardedAdShow() {
    // Frees `_pending`, so a request made while this ad is up does not displace the one on screen.
    if (_pending) _showing = std::move(_pending);
    OnRewardedShow.OnNext();
    CustomAnalyticsService::SendAdsAvailableAnalytics(ADSType::rewarded, PlacementOf(_showing.get()),
                                                      ADSAvailableAnalyticsState::success);
}

void ADSService::RewardedAdFailed() {
    const std::unique_ptr<Request> failed = std::move(_pending);
    // `Open` throws when the window kind has no prefab. Catching it here lets the event, the
    // report and the asker's `OnFailed` still go out.
    try {
        _windowService->Open(WindowType::NoAvailableRewarded,
                             [this] { _windowService->Close(WindowType::NoAvailableRewarded); });
    } catch (const std::exception& problem) {
        engine::Log::Error("Ads: cannot open the no-rewarded-ad window: {}", problem.what());
    }
    OnRewardedFailed.OnNext();
    CustomAnalyticsService::SendAdsAvailableAnalytics(ADSType::rewarded, PlacementOf(failed.get()),
                                                      ADSAvailableAnalyticsState::not_available);
    if (failed) Call(failed->Handlers.OnFailed);
}

void ADSService::RewardedAdCompleted() {
    // Covers a completion that arrives without a shown event before it: the waiting request is
    // then taken as the one watched.
    if (!_showing && _pending) _showing = std::move(_pending);
    // Taken out first: it earns once, and a handler may ask for the next ad.
    const std::unique_ptr<Request> watched = std::move(_showing);
    // Set before any handler runs, so that the close event that follows is not taken for a
    // cancellation.
    _rewardedEarned = true;
    CustomAnalyticsService::SendAdsWatchAnalytics(ADSType::rewarded, PlacementOf(watched.get()),
                                                  ADSWatchAnalyticsState::watched);
    if (watched) Call(watched->Handlers.OnEarned);
    OnRewardedEarned.OnNext();
    if (watched) Call(watched->Handlers.OnHidden);
    OnRewardedHide.OnNext();
}

void ADSService::RewardedAdClosed() {
    // For a watched ad this block is skipped, since completion has already raised earned and
    // hidden. A new request made by one of those handlers is therefore left untouched in
    // `_pending`.
    if (!_rewardedEarned) {
        const std::unique_ptr<Request> closed = std::move(_showing);
        CustomAnalyticsService::SendAdsWatchAnalytics(ADSType::rewarded, PlacementOf(closed.get()),
                                                      ADSWatchAnalyticsState::canceled);
        if (closed) Call(closed->Handlers.OnCancelled);
        OnRewardedCancelled.OnNext();
        if (closed) Call(closed->Handlers.OnHidden);
        OnRewardedHide.OnNext();
    }
    _rewardedEarned = false;
}

ADSAnalyticsPlacement ADSService::PlacementOf(const Request* request) const {
    return request ? request->Placement : _lastRewardedPlacement;
}

}  // namespace common
