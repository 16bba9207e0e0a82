#pragma once

#include <functional>
#include <string>

#include "engine/core/owner.h"
#include "sdk/ads_sdk.h"

namespace brisquel {

/// One unit of the ad SDK.
class KDAbstractAd : public Owner {
public:
    virtual ~KDAbstractAd() = default;

    /// False when there is nothing to show.
    virtual bool Show() = 0;
    bool IsShow() const { return _isShow; }

    /// Runs just before the unit is shown; may be empty.
    std::function<void()> WillShow;

protected:
    std::string _adUnitId;
    bool _isShow = false;
};

/// The bottom banner, or the medium rectangle.
class MAXBannerAd : public KDAbstractAd {
public:
    explicit MAXBannerAd(BannerFormat format = BannerFormat::Bottom) : _format(format) {}

    void LoadAd(std::string adUnitId);
    /// Puts the banner up, or, while the developer menu hides banners, only marks it as wanted.
    bool Show() override;
    void Hide();
    /// Takes the banner down and keeps it wanted, for `Restore` to put back.
    void TakeDown();
    /// Puts the banner back up if the game wants it there.
    void Restore();

private:
    BannerFormat _format;
    bool _isWanted = false;
};

struct MAXRectangleBannerAd : MAXBannerAd {
    MAXRectangleBannerAd() : MAXBannerAd(BannerFormat::Rectangle) {}
};

/// The rewarded video. It keeps one loaded, retrying a failed load ever more slowly. Every action may be empty.
class MAXVideoAd : public KDAbstractAd {
public:
    void LoadAd(std::string adUnitId);
    bool IsRewardReady() const;
    bool Show() override;

    /// Each runs once, at the next load's end.
    std::function<void()> OnLoaded;
    std::function<void()> OnFailedToLoad;

    std::function<void()> OnVideoAdSucceeded;
    std::function<void()> OnVideoAdClosed;
    /// The video could not be displayed.
    std::function<void()> OnFailed;

private:
    void LoadRewardedAd() const;
    void Handle(RewardedAdEvent event);
    void RetryLoad();
    void EndShow(const std::function<void()>& action);

    Subscription _events;
    int _retryAttempt = 0;
};

}  // namespace brisquel
