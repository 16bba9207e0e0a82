/*
 * Stands in for an ad network with objects built from the game's own templates. Loading sets
 * _isLoaded, showing takes it back, and _outcome decides how both turn out. Rewarded answers are
 * put off by a frame through AfterFrames and pass through Raise, which logs them and then emits
 * them.
 */
#include "sdk/desktop/desktop_ads.h"

#include <array>

#include "engine/scene/scenes.h"
#include "sdk/desktop/event_log.h"
#include "sdk/desktop/house_video.h"

namespace brisquel {
namespace {

constexpr std::string_view SdkName = "ads";
constexpr int FramesUntilClosed = 30;
// Must keep the order of RewardedAdEvent, whose values index it: Loaded is 0 and Hidden is 6.
constexpr std::array EventNames{"Loaded",      "LoadFailed",     "Displayed", "DisplayFailed",
                                "RevenuePaid", "RewardReceived", "Hidden"};

// Gives null if the template yields no object. The object has to survive loads because the race
// scene is loaded anew after each race.
Object* ShowAboveEveryScene(std::string_view path) {
    Object* ad = Instantiate(path);
    if (ad) Scenes::KeepAcrossLoads(*ad);
    return ad;
}

}  // namespace

// Only a change from None to another outcome asks for a load; other changes leave the loaded state
// alone.
void DesktopAds::SetVideoOutcome(VideoOutcome outcome) {
    // Spares whoever turns the videos back on the wait for the game's next attempt.
    if (std::exchange(_outcome, outcome) == VideoOutcome::None && outcome != VideoOutcome::None) LoadRewardedAd("");
}

void DesktopAds::Initialize(const std::string&, std::function<void()> done) {
    EventLog::Write(SdkName, "Initialize");
    AfterFrames(1, std::move(done));
}

void DesktopAds::SetHasUserConsent(bool hasConsent) {
    EventLog::Write(SdkName, "HasUserConsent", hasConsent ? "true" : "false");
}

void DesktopAds::SetIsAgeRestrictedUser(bool isRestricted) {
    EventLog::Write(SdkName, "IsAgeRestrictedUser", isRestricted ? "true" : "false");
}

void DesktopAds::CreateBanner(const std::string& unitId, BannerFormat format) {
    _banners[unitId].format = format;
}

void DesktopAds::SetBannerShown(const std::string& unitId, bool isShown) {
    const auto found = _banners.find(unitId);
    // An unknown unit or a repeated request ends here, so a second Show neither stacks another
    // object nor writes to the log.
    if (found == _banners.end() || static_cast<bool>(found->second.object) == isShown) return;
    auto& [format, object] = found->second;
    const bool isBottom = format == BannerFormat::Bottom;
    EventLog::Write(SdkName, std::string(isBottom ? "Banner:" : "Rectangle:") + (isShown ? "Show" : "Hide"));
    if (object) object->Destroy();
    object = isShown ? ShowAboveEveryScene(isBottom ? BottomBannerPath : RectanglePath) : nullptr;
}

void DesktopAds::LoadRewardedAd(const std::string&) {
    AfterFrames(1, [this] {
        // The outcome is read when the answer is due, not when the load was asked for.
        _isLoaded = _outcome != VideoOutcome::None;
        Raise(_isLoaded ? RewardedAdEvent::Loaded : RewardedAdEvent::LoadFailed);
    });
}

void DesktopAds::ShowRewardedAd(const std::string&) {
    // The exchange comes first, so the ad is used up even when the outcome makes it fail.
    const bool canShow = std::exchange(_isLoaded, false) && _outcome != VideoOutcome::Fail;
    const Object* screen = canShow ? ShowAboveEveryScene(VideoPath) : nullptr;
    // Takes along only whether there is a screen, not the pointer, as the object may be gone a
    // frame later.
    AfterFrames(1, [this, isShown = screen != nullptr] {
        Raise(isShown ? RewardedAdEvent::Displayed : RewardedAdEvent::DisplayFailed);
        if (isShown) Raise(RewardedAdEvent::RevenuePaid);
    });
    if (!screen) return;

    HouseVideo& video = *screen->Get<HouseVideo>();
    video.Play([this](bool isWatched) {
        AfterFrames(1, [this, isWatched] {
            // The reward must precede Hidden, which closes the sequence, and a video cut short
            // skips it.
            if (isWatched) Raise(RewardedAdEvent::RewardReceived);
            Raise(RewardedAdEvent::Hidden);
        });
    });
    // The timer hangs on the video whose reference it uses, not on this object.
    if (_outcome == VideoOutcome::Close) video.AfterFrames(FramesUntilClosed, [&video] { video.Close(); });
}

void DesktopAds::Raise(RewardedAdEvent event) {
    // Logged before the listeners run, so events they cause in turn appear after this one.
    EventLog::Write(SdkName, std::string("Rewarded:") + EventNames.at(static_cast<std::size_t>(event)));
    RewardedAdEvents().Emit(event);
}

}  // namespace brisquel
