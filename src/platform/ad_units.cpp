/*
 * Drives the banner and rewarded video units of the ad SDK. A banner tracks whether the game wants
 * it apart from whether it is up, so it can be taken down and later put back. The video unit
 * subscribes to the SDK's events in `LoadAd`, and `Handle` turns them into the stored actions and
 * the next load. `LoadAd` comes first for both kinds, since it sets the id that the other calls
 * use.
 */
#include "platform/ad_units.h"

#include "debug/debug_service.h"
#include "framework/kd_util.h"
#include "framework/service.h"
#include "platform/analytics_service.h"
#include "platform/firebase_service.h"
#include "sdk/sdks.h"

namespace brisquel {
namespace {

constexpr int LongestRetryExponent = 6;

AdsSdk& Sdk() {
    return *Sdks::I().ads;
}

}  // namespace

void MAXBannerAd::LoadAd(std::string adUnitId) {
    _adUnitId = std::move(adUnitId);
    Sdk().CreateBanner(_adUnitId, _format);
    // After a reboot, the banner of the service before this one may still be up.
    Sdk().SetBannerShown(_adUnitId, false);
}

bool MAXBannerAd::Show() {
    // Marked before the menu's test, so that `Restore` can later put up a banner that was asked
    // for while banners were hidden.
    _isWanted = true;
    if (DebugService::HidesBanners()) return false;
    KDUtil::SafeCall(WillShow);
    Sdk().SetBannerShown(_adUnitId, true);
    _isShow = true;
    return true;
}

void MAXBannerAd::Hide() {
    _isWanted = false;
    TakeDown();
}

void MAXBannerAd::TakeDown() {
    if (std::exchange(_isShow, false)) Sdk().SetBannerShown(_adUnitId, false);
}

void MAXBannerAd::Restore() {
    if (_isWanted && !_isShow) Show();
}

void MAXVideoAd::LoadAd(std::string adUnitId) {
    _adUnitId = std::move(adUnitId);
    // Ends the former subscription first, so that a repeated `LoadAd` doesn't handle an event
    // twice.
    _events.Cancel();
    _events = Sdk().RewardedAdEvents().Subscribe(*this, [this](RewardedAdEvent event) { Handle(event); });
    LoadRewardedAd();
}

bool MAXVideoAd::IsRewardReady() const {
    return Sdk().IsRewardedAdReady(_adUnitId);
}

bool MAXVideoAd::Show() {
    // Tested before `WillShow`, so a video that isn't ready runs no action and sends no event.
    if (!IsRewardReady()) return false;
    KDUtil::SafeCall(WillShow);
    Service::Analytics()->SendShowAds(AdsType::Reward);
    Service::Firebase()->SendAdEvent(AdsType::Reward);
    Sdk().ShowRewardedAd(_adUnitId);
    _isShow = true;
    return true;
}

void MAXVideoAd::LoadRewardedAd() const {
    Sdk().LoadRewardedAd(_adUnitId);
}

void MAXVideoAd::Handle(RewardedAdEvent event) {
    switch (event) {
        case RewardedAdEvent::Loaded:
            // Emptied before it runs, so it can't run again at a later load, and an action set
            // from inside it is kept.
            KDUtil::SafeCall(std::exchange(OnLoaded, {}));
            _retryAttempt = 0;
            break;
        case RewardedAdEvent::LoadFailed:
            RetryLoad();
            KDUtil::SafeCall(std::exchange(OnFailedToLoad, {}));
            break;
        // The reward doesn't end the show: `_isShow` stays true until the video is hidden or fails
        // to display.
        case RewardedAdEvent::RewardReceived: KDUtil::SafeCall(OnVideoAdSucceeded); break;
        case RewardedAdEvent::DisplayFailed: EndShow(OnFailed); break;
        case RewardedAdEvent::Hidden: EndShow(OnVideoAdClosed); break;
        case RewardedAdEvent::Displayed:
        case RewardedAdEvent::RevenuePaid: break;
    }
}

void MAXVideoAd::RetryLoad() {
    // Failed loads in a row wait 2, 4, 8, 16, 32 and then 64 seconds, where the cap holds the
    // exponent at 6. A loaded video sets the count back to 0.
    _retryAttempt = std::min(_retryAttempt + 1, LongestRetryExponent);
    After(static_cast<float>(1 << _retryAttempt), [this] { LoadRewardedAd(); });
}

void MAXVideoAd::EndShow(const std::function<void()>& action) {
    // Cleared before the action, so code run by it already sees the video as gone.
    _isShow = false;
    KDUtil::SafeCall(action);
    LoadRewardedAd();
}

}  // namespace brisquel
