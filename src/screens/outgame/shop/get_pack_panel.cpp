/*
 * Opens a card pack from a pulsing button, normally after a reward video. A tap reaches the
 * virtual OnTap, so the shop's panel can skip the video while Home's IsFreeBox is set, and both
 * ways end in OpenPack, which runs the gacha before its animation is played.
 */
#include "screens/outgame/shop/get_pack_panel.h"

#include "engine/ui/button.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "framework/service.h"
#include "framework/spending_tap.h"
#include "framework/ui_extensions.h"
#include "screens/outgame/common/button_pulse.h"
#include "screens/outgame/common/reward_video.h"
#include "screens/outgame/gacha/gacha_manager.h"
#include "services/gacha_service.h"
#include "services/home_service.h"

namespace brisquel {

void GetPackPanel::Init() {
    ButtonExtension::OnClick(*_getPackBtn, *this, SpendingTap([this] {
        GAM::I()->PlaySE(HybridSeName::Tap);
        OnTap();
    }));
    SetGetPackBtnAnim();
}

void GetPackPanel::SetGetPackBtnAnim() {
    _getPackBtnSeq = PlayButtonPulse(_getPackBtn->GetObject());
}

void GetPackPanel::OnTap() {
    WatchVideoFor(*this, HybridRewardType::OpenBox, OpenPack);
}

void GetPackPanel::OpenPack() {
    Service::Gacha()->PlayGacha();
    GachaManager::I()->PlayGachaAnimation();
}

void ShopGetPackPanel::OnTap() {
    if (!Service::Home()->IsFreeBox) return GetPackPanel::OnTap();
    OpenPack();
    // The flag pays for one pack only: the next tap goes to the video, so the ad icon comes back
    // with it.
    Service::Home()->IsFreeBox = false;
    SetAdIcon(true);
}

}  // namespace brisquel
