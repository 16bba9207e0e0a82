#pragma once

#include <functional>
#include <string>

#include "engine/core/subject.h"

namespace brisquel {

enum class BannerFormat { Bottom, Rectangle };

enum class RewardedAdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, RevenuePaid, RewardReceived, Hidden };

/// Ad mediation: two banners at the bottom centre, and rewarded videos. Every answer comes on the main thread, in a
/// later frame than its question.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    virtual void Initialize(const std::string& sdkKey, std::function<void()> done) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetIsAgeRestrictedUser(bool isRestricted) = 0;

    /// It starts hidden.
    virtual void CreateBanner(const std::string& unitId, BannerFormat format) = 0;
    virtual void SetBannerShown(const std::string& unitId, bool isShown) = 0;

    /// Answers `Loaded` or `LoadFailed`.
    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
    /// Uses up the loaded ad. Answers `DisplayFailed`, or else `Displayed` and `RevenuePaid`, then `RewardReceived` if
    /// it is watched to its end, and last `Hidden`.
    virtual void ShowRewardedAd(const std::string& unitId) = 0;
    Subject<RewardedAdEvent>& RewardedAdEvents() { return _rewardedAdEvents; }

private:
    Subject<RewardedAdEvent> _rewardedAdEvents;
};

}  // namespace brisquel
