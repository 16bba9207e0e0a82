#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ad_units.h"

namespace brisquel {

/// How every screen shows ads. Any action handed to it may be empty.
class AdService : public Owner {
public:
    using Action = std::function<void()>;

    /// `onSdkInit` runs once the units have been requested, just before `IsMaxInitialized` turns true.
    void InitSdk(Action onSdkInit);
    bool IsMaxInitialized() const { return _isMaxInitialized; }

    void ShowBannerBottom();
    void HideBannerBottom() { _banner.Hide(); }
    void ShowRectangleBanner() { _rectangle.Show(); }
    void HideRectangleBanner() { _rectangle.Hide(); }
    // The same four, by the names of their units.
    void ShowMAXBannerBottom() { ShowBannerBottom(); }
    void HideMAXBannerBannerBottom() { HideBannerBottom(); }
    void ShowMaxRectangleBanner() { ShowRectangleBanner(); }
    void HideMaxRectangleBanner() { HideRectangleBanner(); }
    /// For the developer menu's switch: takes every banner down, or puts back those that the screen had up.
    void SetBannersTakenDown(bool areTakenDown);

    bool IsRewardReady() const { return _isMaxInitialized && _video.IsRewardReady(); }
    /// Plays a video with the game's sound muted. When none is ready, no action runs. Otherwise `onWillShow` runs at
    /// once, and later exactly one of the other two, unless `caller` has ended by then.
    void ShowRewardVideoAd(const Owner& caller, Action onSuccess, Action onFailed = {}, Action onWillShow = {});
    /// The place for a break between races. There is none, so `onSuccess` runs at once and the others never.
    void ShowFullScreenAd(const Action& onSuccess, const Action& onFailed = {}, const Action& onWillShow = {});

    /// The id of that keyword in the table `sdk_ids`; empty when there is none.
    std::string GetSdkId(std::string_view key) const;

private:
    struct VideoRequest;

    void OnSdkInitialized(const Action& onSdkInit);
    bool ShowMAXVideoAd(Action onWillShow, Action onSuccess, const Action& onFailed, Action onClosed);

    MAXBannerAd _banner;
    MAXRectangleBannerAd _rectangle;
    MAXVideoAd _video;
    bool _isMaxInitialized = false;
};

}  // namespace brisquel
