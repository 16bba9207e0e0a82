/*
 * Lists raids, one to a row, where 0 stands for a raid that was blocked and any other number for
 * the stones lost. For each raid the popup gets a raider from the ranking service and passes it to
 * the cell for the matching outcome. Closing also sets a flag in the home service and asks the
 * Home tab to refresh.
 */
#include "screens/outgame/details/shield_popup.h"

#include "engine/core/broker.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/kd_screen_util.h"
#include "framework/service.h"
#include "screens/outgame/common/hybrid_display.h"
#include "screens/outgame/common/popup_animation.h"
#include "screens/outgame/shell/home_messages.h"
#include "services/home_service.h"
#include "services/ranking_service.h"

namespace brisquel {

void ShieldDetailCell::SetDamageInfo(const HybridNpcRankingDTO& raider, int stones) {
    SetRaid(raider, false);
    _lostStoneCount->SetText(std::to_string(stones));
}

void ShieldDetailCell::SetRaid(const HybridNpcRankingDTO& raider, bool wasBlocked) {
    HybridUtility::SetSprite(*_npcImage, HybridDisplay::NpcPicture(raider.IconPath));
    _npcName->SetText(raider.Name);
    _description->SetText(wasBlocked ? GuardMessage : LostMessage);
    // Just one of the two is shown. Both are set each time, because a cell may have held the other
    // outcome before.
    _damageStatus->SetActive(!wasBlocked);
    _shieldImage->SetActive(wasBlocked);
}

void ShieldPopup::Init() {
    // Drops the handler of an earlier Init, so that one tap doesn't hide the popup twice.
    _closeEvent.Cancel();
    _closeEvent = _closeBtn->Clicked().Subscribe(*this, [this] { Hide(); });
}

void ShieldPopup::SetCharaInfo(const std::vector<int>& raids) {
    for (std::size_t row = 0; row < _detailCells.size(); ++row) {
        ShieldDetailCell& cell = *_detailCells[row];
        // Null covers both a row past the end of the list and a service without an answer. Raids
        // of 3 and 0 in four rows give a loss of 3, a blocked raid and two hidden rows.
        const HybridNpcRankingDTO* raider = row < raids.size() ? Service::Ranking()->GetRandomNpc() : nullptr;
        cell.GetObject().SetActive(raider != nullptr);
        if (!raider) continue;
        if (raids[row] != 0) {
            cell.SetDamageInfo(*raider, raids[row]);
        } else {
            cell.SetGuardInfo(*raider);
        }
    }
}

void ShieldPopup::Show() {
    GetObject().SetActive(true);
    _popupAnimation->Show();
}

void ShieldPopup::Hide() {
    _popupAnimation->Hide([this] { GetObject().SetActive(false); });
    // Set before the message goes out, so that whoever handles it already finds the flag.
    Service::Home()->IsNotAnimation = true;
    Broker::Publish(RefreshType::Home);
}

}  // namespace brisquel
