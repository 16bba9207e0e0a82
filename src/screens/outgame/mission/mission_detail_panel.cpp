/*
 * Shows the day's missions and pays their prize, plain or doubled after a video.
 * `MissionDetailPanel::Init` binds both buttons and then calls `Refresh`, which redraws rows,
 * timer, progress and buttons from the mission service. A tap reaches `Pay` through `Claim`, or
 * directly when the video has outlasted its set. `Pay` redraws nothing itself, but hands
 * `RefreshType::Mission` to the coin animation. Whether the prize is open is asked of the services
 * at each use and not stored here.
 */
#include "screens/outgame/mission/mission_detail_panel.h"

#include <fmt/format.h>

#include "engine/core/broker.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "framework/kd_screen_util.h"
#include "framework/service.h"
#include "framework/spending_tap.h"
#include "framework/ui_extensions.h"
#include "screens/outgame/common/coin_earning.h"
#include "screens/outgame/common/hybrid_display.h"
#include "screens/outgame/common/particle_canvas_manager.h"
#include "screens/outgame/common/reward_video.h"
#include "services/chara_service.h"
#include "services/hybrid_player_service.h"
#include "services/mission_service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

// Slightly below 1, so that a full progress which float rounding leaves just short still counts.
constexpr float ClaimProgress = 0.99f;

bool CanClaim() {
    return Service::Mission()->GetMissionProgress() >= ClaimProgress &&
           !Service::HybridPlayer()->IsAchievementReceived();
}

/// When the day's set was drawn, which tells one set from the next; 0 before the first.
std::int64_t SetDrawnAt() {
    const auto& missions = Service::Mission()->GetPlayerMissions();
    return missions.empty() ? 0 : missions.front().CreateAt;
}

// Empty for an unknown id, so the mission text is still built, without a name.
std::string CharacterName(int id) {
    const CharacterDTO* chara = Service::Chara()->GetCharaDtoById(id);
    return chara ? chara->Name : "";
}

void AnnounceTap() {
    GAM::I()->PlaySE(HybridSeName::Tap);
    Broker::Publish(MainScreenEventType::ReceiveMissionReward);
}

}  // namespace

void MissionCell::SetMission(const PlayerMissionDTO& mission) {
    // An unknown type name is treated as a race-win count, while the icon below still follows the
    // name as it was stored.
    const MissionType type = EnumExt::FromName<MissionType>(mission.Type).value_or(MissionType::WinRaceCount);
    const bool namesCharacter = type == MissionType::WinRaceCharacter;
    // A character mission is done or not done, so it counts as 0 or 1 out of 1. Others are capped
    // at the target: progress 7 of 5 shows 5 and the check mark, progress 3 of 5 shows 3 and the
    // trophy.
    const int target = namesCharacter ? 1 : mission.AchievementCount;
    const int count = namesCharacter ? int{mission.IsRaceWin} : std::min(mission.ProgressCount, target);

    HybridUtility::SetSprite(*_missionIcon, SpriteFolder + mission.Type);
    _missionText->SetText(Service::Mission()->GetMissionText(
        type, namesCharacter ? CharacterName(mission.CharacterId) : std::to_string(target)));
    _progressBar->SetFillAmount(HybridDisplay::Progress(count, target));
    _progressText->SetText(std::to_string(count));
    HybridUtility::SetSprite(*_achievementIcon, std::string(SpriteFolder) + (count >= target ? "checked" : "trophy"));
}

void MissionAchievementBtn::Init(std::function<void()> onClick) {
    _button = GetObject().Get<Button>();
    ButtonExtension::OnClick(*_button, *this, std::move(onClick));
    // Stays disabled until the panel's `Refresh` finds the prize open.
    SetInteractable(false);
}

void MissionAchievementBtn::SetInteractable(bool isInteractable) {
    _button->SetInteractable(isInteractable);
}

void MissionDetailPanel::Init(UiRect& coinTarget) {
    const int amount = Service::HybridParam()->GetInt("mission_coin_count");
    _bonusBtn->Init([this, amount] { OnClickBonusButton(amount); });
    // The doubled amount is fixed here along with the plain one: 50 coins give 100 for the video.
    // The label below shows the plain amount.
    _rewardBtn->Init(SpendingTap([this, amount] { OnClickRewardButton(TruncateToInt(2.0 * amount)); }));
    _coinTowerCountText->SetText(fmt::format("x{}", amount));
    _homingCoinParticle = ParticleCanvasManager::I()->CreateUiHomingParticle(*_coinTowerIcon, coinTarget);
    // Has to follow both button `Init` calls, which find the buttons and leave them disabled.
    Refresh();
}

void MissionDetailPanel::Refresh() {
    const auto& missions = Service::Mission()->GetPlayerMissions();
    // Cells without a mission are hidden, and missions beyond the last cell are not shown.
    for (std::size_t i = 0; i < _cellList.size(); ++i) {
        _cellList[i]->GetObject().SetActive(i < missions.size());
        if (i < missions.size()) _cellList[i]->SetMission(missions[i]);
    }
    if (!missions.empty())
        _timerText->SetText(GetRemainTimeText(KDTimeUtil::GetDateTime(KDTimeUtil::GetNow()), missions.front()));
    _missionProgress->SetFillAmount(Service::Mission()->GetMissionProgress());
    _bonusBtn->SetInteractable(CanClaim());
    _rewardBtn->SetInteractable(CanClaim());
}

std::string MissionDetailPanel::GetRemainTimeText(KDTimeUtil::DateTime now, const PlayerMissionDTO& first) {
    using namespace std::chrono;
    // Rounds the drawing time down to its midnight and adds a day. A set drawn at 09:30 and looked
    // at at 22:45 has 75 minutes left, shown as "01:15"; a remainder under a minute shows "00:00".
    const auto deadline = floor<days>(KDTimeUtil::GetDateTime(first.CreateAt)) + days(1);
    const auto rest = duration_cast<minutes>(deadline - now).count();
    return fmt::format("{:02}:{:02}", rest / 60, rest % 60);
}

void MissionDetailPanel::OnClickBonusButton(int amount) {
    AnnounceTap();
    Claim(amount);
}

// The video may end on another day: the app goes to the background while it plays, and coming back after midnight
// draws a new set. What it pays is then the prize of the set it was started for, once, and the new set's prize is
// still to be won.
void MissionDetailPanel::OnClickRewardButton(int amount) {
    AnnounceTap();
    // `set` and `wasOpen` are captured at the tap, before the video, and describe the set it was
    // started for. The callback compares them with the state at its end.
    WatchVideoFor(*this, HybridRewardType::Mission, [this, amount, set = SetDrawnAt(), wasOpen = CanClaim()] {
        // With the set unchanged, `Claim` checks again, so a prize taken in the meantime is not
        // paid twice.
        if (set == SetDrawnAt()) return Claim(amount);
        if (!wasOpen || set == _setPaidLate) return;
        // Remembers the old set, so that a second video started for it pays nothing.
        _setPaidLate = set;
        Pay(amount, false);
    });
}

void MissionDetailPanel::Claim(int amount) {
    // Asked again at payment, because the button's state dates from the last `Refresh`.
    if (CanClaim()) Pay(amount, true);
}

void MissionDetailPanel::Pay(int amount, bool closesTheSet) {
    // Lives until the end of the function, so it spans the count, the coins and the received mark.
    const SaveBatch batch;
    Service::HybridPlayer()->AddMissionReceiveCount();
    Service::HybridPlayer()->AddCoin(amount);
    // Left out for a late payment: the mark would close the set that stands now, whose prize has
    // not been taken.
    if (closesTheSet) Service::HybridPlayer()->SetAchievementReceived();
    Run(PlayCoinEarnAnimation(_homingCoinParticle, _coinTowerIcon->GetObject(), RefreshType::Mission));
}

}  // namespace brisquel
