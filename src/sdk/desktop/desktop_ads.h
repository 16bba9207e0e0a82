#pragma once

#include <map>

#include "sdk/ads_sdk.h"

namespace brisquel {

class Object;

/// How the rewarded videos of `DesktopAds` turn out.
enum class VideoOutcome {
    /// As the player lets them.
    Watch,
    /// They are closed before their end.
    Close,
    /// They load, but fail to display.
    Fail,
    /// None loads.
    None,
};

/// Shows house ads of our own, from the templates at the three paths below.
class DesktopAds final : public AdsSdk, public Owner {
public:
    static constexpr char BottomBannerPath[] = "HouseAds/Banner";
    static constexpr char RectanglePath[] = "HouseAds/Rectangle";
    /// Its root carries a `HouseVideo`.
    static constexpr char VideoPath[] = "HouseAds/Video";

    void SetVideoOutcome(VideoOutcome outcome);

    void Initialize(const std::string& sdkKey, std::function<void()> done) override;
    void SetHasUserConsent(bool hasConsent) override;
    void SetIsAgeRestrictedUser(bool isRestricted) override;
    void CreateBanner(const std::string& unitId, BannerFormat format) override;
    void SetBannerShown(const std::string& unitId, bool isShown) override;
    void LoadRewardedAd(const std::string& unitId) override;
    bool IsRewardedAdReady(const std::string&) const override { return _isLoaded && _outcome != VideoOutcome::None; }
    void ShowRewardedAd(const std::string& unitId) override;

private:
    struct Banner {
        BannerFormat format;
        /// Null while it is hidden.
        Ref<Object> object;
    };

    void Raise(RewardedAdEvent event);

    std::map<std::string, Banner> _banners;
    VideoOutcome _outcome = VideoOutcome::Watch;
    bool _isLoaded = false;
};

}  // namespace brisquel
