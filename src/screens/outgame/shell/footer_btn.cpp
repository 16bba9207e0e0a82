/*
 * Drives one footer button: whether its tab is open, which badge it wears and how it looks when
 * selected. `Init` must run first, because it records the icon's resting place and scale and sets
 * the lock level that later calls consult. Badges are worked out from flags and progress held in
 * services, and selecting the shop or upgrade tab clears its flags there too. `LockBtn` shares
 * only the setting that decides whether locks are explained.
 */
#include "screens/outgame/shell/footer_btn.h"

#include "engine/core/broker.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_tweens.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "services/home_service.h"
#include "services/hybrid_player_service.h"
#include "services/mission_service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

constexpr float IconScaleRate = 1.5f;
constexpr float IconUpPosDiff = 30;

bool ExplainsLocks() {
    return Service::HybridParam()->IsOn("is_show_unlock_feature_stage_popup");
}

bool HasShopNews() {
    // Strictly greater: with a minimum of 5, stage 5 shows no badge and stage 6 is the first that
    // can.
    return Service::Home()->IsShowShopNoti &&
           Service::HybridPlayer()->CurrentStageNum() > Service::HybridParam()->GetInt("show_shop_noti_min_stage");
}

bool HasMissionReward() {
    return !Service::HybridPlayer()->IsAchievementReceived() && Service::Mission()->IsCompleteMission();
}

}  // namespace

void FooterBtn::Init() {
    _button = GetObject().Get<Button>();
    // Scale and position are recorded before `OnDisabled`, which computes the unselected look from
    // them.
    _iconDefaultScale = _icon->GetObject().LocalScale();
    _iconDefaultPos = _icon->AnchoredPosition();
    OnDisabled();
    switch (_type) {
        case MainScreenType::Home: break;
        case MainScreenType::Shop: ShopInit(); break;
        case MainScreenType::Upgrade: UpgradeInit(); break;
        case MainScreenType::Mission: MissionInit(); break;
    }
    CheckShowNoti();
}

void FooterBtn::ShopInit() {
    Service::Home()->ShopFooterRectTrn = _icon->GetObject();
    CheckLock(Service::Home()->GetShopUnlockStageNum());
}

void FooterBtn::UpgradeInit() {
    Service::Home()->UpgradeFooterRectTrn = _icon->GetObject();
    CheckLock(Service::Home()->GetUpgradeUnlockStageNum());
    Broker::Subscribe(*this, MainScreenEventType::PlayGacha, [this] {
        // The upgrade tab is asked to redraw, and then this button works its own badge out again.
        Broker::Publish(RefreshType::Upgrade);
        CheckShowNoti();
    });
}

void FooterBtn::MissionInit() {
    Service::Home()->MissionFooterRectTrn = _icon->GetObject();
    CheckLock(Service::Home()->GetMissionUnlockStageNum());
    Broker::Subscribe(*this, MainScreenEventType::ReceiveMissionReward, [this] { HideBadges(); });
}

void FooterBtn::CheckLock(int unlockLevel) {
    _unlockLevel = unlockLevel;
    if (IsOpen()) return;
    _icon->GetObject().SetActive(false);
    _lockIcon->SetActive(true);
    // The popup is all that a locked button has to show, so without it the button takes no taps.
    _button->SetInteractable(ExplainsLocks());
    _button->Clicked().Subscribe(*this, [this] { KDPopupManager::I()->ShowFeatUnlockStagePopup(_unlockLevel, false); });
}

bool FooterBtn::IsOpen() const {
    // Inclusive: with a level of 8, stage 8 already opens the tab. Home never goes through
    // `CheckLock`, so its level stays 0.
    return Service::HybridPlayer()->CurrentStageNum() >= _unlockLevel;
}

void FooterBtn::OnClickSubscribe(std::function<void()> action) {
    // The lock is tested when subscribing, not at the tap, so `Init` must already have set the
    // level.
    if (IsOpen()) _button->Clicked().Subscribe(*this, std::move(action));
}

void FooterBtn::OnSelected() {
    SetSelectedLook(true);
    CheckHideNoti();
}

void FooterBtn::OnDisabled() {
    SetSelectedLook(false);
}

void FooterBtn::SetSelectedLook(bool isSelected) {
    _selectedBg->SetActive(isSelected);
    _descText->SetActive(isSelected);
    // Computed from the recorded values and not the current ones, so repeated calls cannot add up:
    // a scale of 1 becomes 1.5 and a y of 0 becomes 30, however often the tab is selected.
    _icon->GetObject().SetLocalScale(_iconDefaultScale * (isSelected ? IconScaleRate : 1));
    _icon->SetAnchoredPosition(_iconDefaultPos + Vec2(0, isSelected ? IconUpPosDiff : 0));
}

void FooterBtn::CheckShowNoti() {
    HideBadges();
    // The first character of a new player already counts as news; a badge on a tab it cannot open would only puzzle.
    if (!IsOpen()) return;
    switch (_type) {
        case MainScreenType::Home: return;
        case MainScreenType::Shop: return _normalNotiIcon->SetActive(HasShopNews());
        case MainScreenType::Mission: return _normalNotiIcon->SetActive(HasMissionReward());
        case MainScreenType::Upgrade:
            // A new character takes precedence: the plain upgrade badge is considered only when
            // that flag is off, so the two badges do not appear together.
            if (!Service::Home()->IsShowNewCharaNoti)
                return _normalNotiIcon->SetActive(Service::Home()->IsShowUpgradeNoti);
            _newNotiIconRectTrn->GetObject().SetActive(true);
            return SetMoveNoti();
    }
}

// Selecting the Mission tab leaves its badge alone; that one goes when the reward is received.
void FooterBtn::CheckHideNoti() {
    HomeService& home = *Service::Home();
    if (_type == MainScreenType::Shop) {
        home.IsShowShopNoti = false;
        HideBadges();
    } else if (_type == MainScreenType::Upgrade) {
        home.IsShowNewCharaNoti = false;
        home.IsShowUpgradeNoti = false;
        HideBadges();
    }
}

void FooterBtn::HideBadges() {
    // Rewound first, so that the next bounce starts from the badge's own place.
    _notiMoveTween.Rewind();
    _notiMoveTween.Kill();
    _newNotiIconRectTrn->GetObject().SetActive(false);
    _normalNotiIcon->SetActive(false);
}

void FooterBtn::SetMoveNoti() {
    constexpr float Height = 10;
    constexpr float MoveSeconds = 0.1f;
    constexpr float PauseSeconds = 2;
    // Read after `HideBadges` has rewound the former bounce, so it is the resting height. From 40
    // the badge goes to 50, 40, 50 and 40 in 0.4 seconds, then rests for 2 before the loop
    // repeats.
    const float base = _newNotiIconRectTrn->AnchoredPosition().y;
    const Sequence bounce(*this);
    for (const float y : {base + Height, base, base + Height, base})
        bounce.Append(Tweens::AnchoredMoveY(*_newNotiIconRectTrn, y, MoveSeconds).SetEase(Ease::Linear));
    _notiMoveTween = bounce.AppendInterval(PauseSeconds).SetLoops(LoopForever).Play();
}

void LockBtn::Awake() {
    if (!ExplainsLocks()) return;
    GetObject().Get<Button>()->Clicked().Subscribe(*this,
                                                   [] { KDPopupManager::I()->ShowFeatUnlockStagePopup(0, true); });
}

}  // namespace brisquel
