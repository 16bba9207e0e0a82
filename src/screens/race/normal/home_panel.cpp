/*
 * Fills the overlay shown before a race and turns its buttons into scene loads, the config popup
 * or the start of the race. Init sets the texts and the icon, wires the buttons and then starts
 * the reward button. A plain start and a boosted one both end in StartRace, which swaps the
 * overlay for the in-race label and button and sets the race state to Playing.
 */
#include "screens/race/normal/home_panel.h"

#include <fmt/format.h>

#include "course/in_game_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "framework/constants.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "platform/ab_test_service.h"
#include "screens/normal_mode.h"
#include "screens/race/normal/home_reward_btn.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/skin_service.h"
#include "services/stage_service.h"

namespace brisquel {
namespace {

// Having exactly the price is enough, but there must also be a skin left to draw.
bool CanBuySkin() {
    return Service::Skin()->GetGachaSkin(SkinType::Normal) && Service::Player()->Coin() >= NormalMode::SkinPrice();
}

// The flag has to outlive the scene, so it sits in the stage service, where the next
// InGamePresenter takes it down again in ShowHomePanel.
void ReturnHome() {
    Service::Stage()->ReturnHomeFromInGame = true;
    Scenes::Load(GlobalSceneName::InGame);
}

// A refused load leaves everything as it was, since the variant is forced and the popups are
// hidden only after Load has accepted.
void EnterHybridMode() {
    if (!Scenes::Load(GlobalSceneName::Home)) return;
    Service::ABTest()->SetForceHybrid();
    KDPopupManager::I()->HideWallet();
    KDPopupManager::I()->HideSetting();
}

}  // namespace

void HomePanel::Init() {
    _stageLevelText->SetText(fmt::format("Level {}", Service::Player()->CurrentStageNum()));
    _nameInputField->SetText(Service::Player()->PlayerName());
    _notiIcon->SetActive(CanBuySkin());
    Bind();
    SetEvents();
    _rewardBtn->Init();
}

void HomePanel::ShowInGameStageText() {
    if (!Service::Param()->IsOn("show_ingame_stage_text")) return;
    _inGameStageText->SetText(fmt::format("STAGE{}", Service::Player()->CurrentStageNum()));
    _inGameStageTextObj->SetActive(true);
}

void HomePanel::ShowHomeReturnBtn() {
    if (Service::Param()->IsOn("show_ingame_return_home_btn")) _homeReturnBtn->GetObject().SetActive(true);
}

void HomePanel::Bind() {
    // The name is stored when editing ends, not at each keystroke.
    _nameInputField->EditEnded().Subscribe(*this,
                                           [](const std::string& name) { Service::Player()->SetPlayerName(name); });
}

void HomePanel::SetEvents() {
    _startBtn->Clicked().Subscribe(*this, [this] { OnClickStartButton(); });
    NormalMode::OnTap(*_settingBtn, *this, [] { KDPopupManager::I()->ShowConfigPopup(); });
    NormalMode::OnTap(*_skinBtn, *this, [this] { OpenSkinScene(); });
    NormalMode::OnTap(*_leagueBtn, *this, EnterHybridMode);
    _homeReturnBtn->Clicked().Subscribe(*this, ReturnHome);
    _rewardBtn->BoostStartAction.Subscribe(*this, [this] {
        // The player's racer looks for this as the race state changes.
        Service::Stage()->IsBoostStart = true;
        StartRace();
    });
}

void HomePanel::OnClickStartButton() {
    NormalMode::Vibrate();
    StartRace();
}

// The state changes last, so whatever reacts to Playing finds the overlay already gone.
void HomePanel::StartRace() {
    // With this down, the auto-next variant may skip the overlay at later loads.
    Service::Stage()->IsFirstStageAfterLaunch = false;
    GetObject().SetActive(false);
    ShowInGameStageText();
    ShowHomeReturnBtn();
    InGameManager::I()->SetInGameState(InGameState::Playing);
}

// The additive load keeps the race scene in place, so the snow and the overlay must be hidden by
// hand.
void HomePanel::OpenSkinScene() {
    _snowParticles->SetActive(false);
    GetObject().SetActive(false);
    Scenes::Load(GlobalSceneName::Skin, LoadMode::Additive);
}

}  // namespace brisquel
