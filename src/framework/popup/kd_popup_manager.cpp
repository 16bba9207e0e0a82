/*
 * Creates popups under a shared root and passes calls on to the panels and popups that are placed
 * once. Creating one turns on the input block, counts the popup and remembers it; a popup's
 * destruction comes back through DecreaseCount, which lowers the count and lifts the block. The
 * placed ones are outside that count, and those that show changing data are given it just before
 * they are shown.
 */
#include "framework/popup/kd_popup_manager.h"

#include <fmt/format.h>

#include "framework/kd_resource.h"
#include "framework/service.h"
#include "screens/outgame/common/feat_unlock_stage_popup.h"
#include "screens/outgame/details/league_popup.h"
#include "screens/outgame/details/select_popup.h"
#include "screens/outgame/details/shield_popup.h"
#include "screens/outgame/ranking/ranking_popup.h"
#include "screens/outgame/settings/setting_panel.h"
#include "screens/outgame/status/status_panels.h"
#include "services/hybrid_player_service.h"
#include "services/player_service.h"
#include "services/ranking_service.h"

namespace brisquel {
namespace {

/// In the order of `Popup`.
constexpr std::array TemplateNames{"CmnPopup",         "NormalSkinPopup",
                                   "SpecialSkinPopup", "SelectBoxPopup",
                                   "ItemPopup",        "GDPR/ConfirmationOfTermsPopup",
                                   "GDPR/ConfigPopup", "GDPR/GDPRConfigPopup",
                                   "HybridConfigPopup"};

}  // namespace

// The enum value is the index into TemplateNames, so the two lists must change together.
// ConfigPopup is 6, which picks "GDPR/ConfigPopup" and makes "Prefabs/Popup/GDPR/ConfigPopup" for
// KDResource::Path. A value past the end of the list throws.
std::string KDPopupManager::TemplatePath(Popup type) {
    return KDResource::Path(
        fmt::format("{}/{}", ResourcesData::PopupPath, TemplateNames.at(static_cast<std::size_t>(type))));
}

Object* KDPopupManager::CreateObject(Popup type, bool showsWallet) {
    Object* popup = Instantiate(TemplatePath(type), {.parent = _root.Get()});
    // Leaving before the block goes on matters: with no popup to close, nothing would lift it.
    if (!popup) return nullptr;
    _inputBlockPanel->SetActive(true);
    if (showsWallet) ShowWallet();
    IncreaseCount(*popup);
    return popup;
}

void KDPopupManager::IncreaseCount(Object& popup) {
    ++_popupCount;
    // DecreaseCount leaves the list alone, so empty references are cleared out here.
    std::erase(_displayedStack, Ref<Object>());
    _displayedStack.emplace_back(popup);
}

void KDPopupManager::DecreaseCount() {
    // RemoveAll sets the count to 0 before the popups it destroys report back, so without the
    // floor two of them would take it to -2.
    _popupCount = std::max(_popupCount - 1, 0);
    _inputBlockPanel->SetActive(false);
}

void KDPopupManager::RemoveAll() {
    _popupCount = 0;
    // The list is moved out first, so the loop doesn't walk the member while popups are being
    // destroyed.
    for (const Ref<Object>& popup : std::exchange(_displayedStack, {})) {
        if (popup) popup->Destroy();
    }
    _inputBlockPanel->SetActive(false);
}

void KDPopupManager::CloseEverything() {
    RemoveAll();
    for (const Component* placed :
         std::initializer_list<const Component*>{_wallet.Get(), _key.Get(), _setting.Get(), _rankingPopup.Get(),
                                                 _selectPopup.Get(), _leaguePopup.Get(), _shieldPopup.Get()}) {
        // The objects are switched off directly, without going through each panel's own Hide.
        placed->GetObject().SetActive(false);
    }
}

void KDPopupManager::Initialize() {
    _rankingPopup->Init();
    _selectPopup->Init();
    _leaguePopup->Init();
    _shieldPopup->Init();
}

void KDPopupManager::ShowWallet() {
    // Without a player service there are no coins to show; a popup created with the wallet still
    // opens.
    if (!Service::Player()) return;
    _wallet->Init(Service::Player()->Coin());
    _wallet->Show();
}

void KDPopupManager::HideWallet() {
    _wallet->Hide();
}

void KDPopupManager::ShowKey(int count) {
    if (!Service::Player()) return;
    _key->Init(count);
    _key->Show();
}

void KDPopupManager::HideKey() {
    _key->Hide();
}

void KDPopupManager::ShowSetting() {
    _setting->Show();
}

void KDPopupManager::HideSetting() {
    _setting->Hide();
}

void KDPopupManager::ShowFeatUnlockStagePopup(int stageNum, bool isComingSoon) {
    _featUnlockStagePopup->Show(stageNum, isComingSoon);
}

void KDPopupManager::ShowConfigPopup() {
    _setting->ShowConfigPopup();
}

void KDPopupManager::ShowRanking() {
    _rankingPopup->Show();
}

void KDPopupManager::ResetRanking() {
    _rankingPopup->OnReset();
}

bool KDPopupManager::IsActiveRanking() const {
    return _rankingPopup->IsActive();
}

Task KDPopupManager::PlayRankMove(int starCount) {
    // The popup's task is handed back, so the caller can wait for the move to finish.
    return _rankingPopup->PlayRankMove(starCount);
}

void KDPopupManager::ShowLeague() {
    _leaguePopup->SetLeagueInfo(Service::Ranking()->GetLeagueDtosDesc());
    _leaguePopup->SetPlayerInfo(Service::HybridPlayer()->AvatarId(), Service::HybridPlayer()->Star());
    _leaguePopup->Show();
}

bool KDPopupManager::IsActiveLeague() const {
    return _leaguePopup->IsActive();
}

void KDPopupManager::ShowSelectCharaPopup(const CharacterDTO& chara) {
    _selectPopup->SetCharaInfo(chara);
    _selectPopup->Show();
}

void KDPopupManager::ShowSelectItemPopup(const ItemDTO& item) {
    _selectPopup->SetItemInfo(item);
    _selectPopup->Show();
}

}  // namespace brisquel
