/*
 * Shows the game's ads through three units: a bottom banner, a rectangle and a rewarded video.
 * `InitSdk` comes first: its callback requests the units and then raises `_isMaxInitialized`,
 * without which neither the bottom banner nor the video is shown. `ShowRewardVideoAd` wraps the
 * caller's actions in a `VideoRequest`, which mutes the sound at the start and, at the end, picks
 * the one action to run and restores the volumes.
 */
#include "platform/ad_service.h"

#include <array>

#include "data/db_model.h"
#include "framework/kd_audio_manager.h"
#include "framework/kd_util.h"
#include "framework/popup/opening.h"
#include "framework/service.h"
#include "platform/global_sdk_id.h"
#include "sdk/sdks.h"
#include "services/parameter_service.h"
#include "services/player_service.h"

namespace brisquel {
namespace {

void SetVolumes(float music, float effects) {
    if (KDAudioManager* audio = KDAudioManager::I()) {
        audio->SetBgmVolume(music);
        audio->SetSEVolume(effects);
    }
}

// Reads the player's settings afresh, so `Begin` has no volumes to save before it mutes. The
// player service must exist.
void RestoreVolumes() {
    SetVolumes(Service::Player()->BgmVolume(), Service::Player()->SeVolume());
}

}  // namespace

// One call of `ShowRewardVideoAd`. The unit's actions and the timer share it, so it lives until
// the last of them is dropped or replaced.
struct AdService::VideoRequest {
    Ref<const Owner> caller;
    Action onSuccess;
    Action onFailed;
    Action onWillShow;
    bool isShown = false;
    bool isFinished = false;

    void Begin() {
        isShown = true;
        SetVolumes(0, 0);
        KDUtil::SafeCall(onWillShow);
    }

    void Finish(bool isRewarded) {
        // A rewarded video reports twice, first the reward and then the close: `Finish(true)` runs
        // `onSuccess`, and the `Finish(false)` after it stops here. A close without a reward runs
        // `onFailed`. The test of `isShown` stops a failed load that is reported before the video
        // was up.
        if (!isShown || std::exchange(isFinished, true)) return;
        // Whatever the video covered, a second tap on its close button must not reach.
        Opening::BeginInEveryScene();
        if (caller) KDUtil::SafeCall(isRewarded ? onSuccess : onFailed);
        // Outside the test of `caller`, or the game would stay muted when the caller ended during
        // the video.
        RestoreVolumes();
    }
};

void AdService::InitSdk(Action onSdkInit) {
    Sdks::I().ads->Initialize(GlobalSdkId::MaxSdkKey,
                              WhileAlive(*this, [this, onSdkInit] { OnSdkInitialized(onSdkInit); }));
}

void AdService::OnSdkInitialized(const Action& onSdkInit) {
    Sdks::I().ads->SetHasUserConsent(Service::Player()->IsShareMyData());
    Sdks::I().ads->SetIsAgeRestrictedUser(false);
    _banner.LoadAd(GlobalSdkId::MaxBannerId);
    _video.LoadAd(GlobalSdkId::MaxVideoAdId);
    _rectangle.LoadAd(GlobalSdkId::MaxRectangleBannerId);
    KDUtil::SafeCall(onSdkInit);
    // Raised last, so on the first start a `ShowBannerBottom` called from within `onSdkInit` has
    // no effect.
    _isMaxInitialized = true;
}

void AdService::ShowBannerBottom() {
    if (_isMaxInitialized) _banner.Show();
}

void AdService::SetBannersTakenDown(bool areTakenDown) {
    for (MAXBannerAd* banner : std::array<MAXBannerAd*, 2>{&_banner, &_rectangle}) {
        if (areTakenDown) {
            // `TakeDown`, unlike `Hide`, keeps the banner marked as wanted, which is what
            // `Restore` goes by.
            banner->TakeDown();
        } else {
            banner->Restore();
        }
    }
}

void AdService::ShowRewardVideoAd(const Owner& caller, Action onSuccess, Action onFailed, Action onWillShow) {
    // The video on screen keeps its own actions, or its request would never end.
    if (_video.IsShow()) return;
    const auto request = std::make_shared<VideoRequest>(
        VideoRequest{caller, std::move(onSuccess), std::move(onFailed), std::move(onWillShow)});
    After(Service::Param()->GetParam("reward_video_ad_result_timeout"), [this, request] {
        // A request that was shown restores the volumes in `Finish`. If another request's video is
        // up by now, its mute must stay.
        if (!request->isShown && !_video.IsShow()) RestoreVolumes();
    });
    const auto fail = [request] { request->Finish(false); };
    ShowMAXVideoAd([request] { request->Begin(); }, [request] { request->Finish(true); }, fail, fail);
}

bool AdService::ShowMAXVideoAd(Action onWillShow, Action onSuccess, const Action& onFailed, Action onClosed) {
    if (!_isMaxInitialized) return false;
    // The actions go in before `Show`, which calls `WillShow` itself and so begins the request at
    // once. They replace those of the request before.
    _video.OnFailedToLoad = onFailed;
    _video.WillShow = std::move(onWillShow);
    _video.OnVideoAdSucceeded = std::move(onSuccess);
    _video.OnVideoAdClosed = std::move(onClosed);
    _video.OnFailed = onFailed;
    return _video.Show();
}

void AdService::ShowFullScreenAd(const Action& onSuccess, const Action&, const Action&) {
    KDUtil::SafeCall(onSuccess);
}

std::string AdService::GetSdkId(std::string_view key) const {
    const auto rows = GD::M().Game.SdkIds.Values();
    const auto row = std::ranges::find(rows, key, &SdkIdsDTO::Keyword);
    return row == rows.end() ? "" : row->Android;
}

}  // namespace brisquel
