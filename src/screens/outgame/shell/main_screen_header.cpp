/*
 * Fills the home header in one of two layouts, chosen by whether the player-level system is
 * enabled. `Init` shows the matching root, wires the buttons and draws once; `Refresh` then
 * rewrites the values from the services and can be called again whenever they change.
 */
#include "screens/outgame/shell/main_screen_header.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "screens/outgame/common/hybrid_display.h"
#include "screens/outgame/settings/config_popups.h"
#include "services/exp_service.h"
#include "services/hybrid_player_service.h"

namespace brisquel {

bool MainScreenHeader::IsUserLevel() {
    return ExpService::IsEnabled();
}

void MainScreenHeader::Init() {
    _normalObjs.root->SetActive(!IsUserLevel());
    _withExpObjs.root->SetActive(IsUserLevel());
    _settingBtn->Clicked().Subscribe(*this, [] {
        if (auto* popup = KDPopupManager::I()->Create<HybridConfigPopup>(Popup::HybridConfigPopup)) popup->Show();
    });
    // Only the layout in use gets a ranking handler here; the hidden one's button is left unwired.
    Shown().rankBtn->Clicked().Subscribe(*this, [] { KDPopupManager::I()->ShowRanking(); });
    Refresh();
}

void MainScreenHeader::Refresh() {
    const HybridPlayerService& player = *Service::HybridPlayer();
    const Objs& shown = Shown();
    shown.coinText->SetText(std::to_string(player.Coin()));
    shown.starText->SetText(std::to_string(player.Star()));
    shown.playerThumbnail->SetSprite(Sprite::Find(HybridDisplay::AvatarPicture(player.AvatarId())));
    // The level and its bar are filled only with the player-level system on.
    if (!IsUserLevel()) return;

    const ExpService& exp = *Service::Exp();
    _userLevelText->SetText(std::to_string(player.UserLevel()));
    _expGage->SetFillAmount(HybridDisplay::Progress(exp.CurrentLevelExp(), exp.GetNeedExpByLevel(player.UserLevel())));
}

}  // namespace brisquel
