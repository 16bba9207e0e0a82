/*
 * Builds the league table popup from the ranking and player services and lets the player change
 * name and avatar in it. Init has to come first, because Show and PlayRankMove use the player's
 * row that OnReset creates. The popup shares that row with the scroll, so an edit or a change of
 * stars is written into the row itself and then shown through the scroll. Name and avatar are
 * stored in the player service, and SetPlayerInfo reads them back from there.
 */
#include "screens/outgame/ranking/ranking_popup.h"

#include "data/db_model.h"
#include "debug/debug_service.h"
#include "engine/core/broker.h"
#include "engine/core/scope_exit.h"
#include "engine/host/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "framework/ui_extensions.h"
#include "screens/outgame/common/hybrid_display.h"
#include "screens/outgame/common/panel_move_controller.h"
#include "screens/outgame/common/popup_animation.h"
#include "screens/outgame/ranking/profile_editor.h"
#include "screens/outgame/ranking/ranking_scroll.h"
#include "screens/outgame/shell/home_messages.h"
#include "services/hybrid_player_service.h"
#include "services/ranking_service.h"

namespace brisquel {
namespace {

/// The stars that the developers' key moves the player's row to.
constexpr int DebugStarCount = 15;
/// Keeps the rank numbers in range, whatever the tables say.
constexpr int MostRivalsAbove = 99999;

}  // namespace

// May be called again. The handlers are subscribed only the first time, since a second
// subscription would run each click twice, while the buttons and the list are reset on every call.
void RankingPopup::Init() {
    if (!std::exchange(_isBound, true)) {
        _editPanel->Initialize();
        _editProfileScroll->Initialize(HybridConst::MaxAvatarThumbNum);
        BindButtons();
    }
    SetActiveEditProfileButton();
    OnReset();
}

void RankingPopup::BindButtons() {
    // These play their own sound, after their action, in place of the one every button makes.
    const auto withSound = [this](Ref<Button> button, std::function<void()> action) {
        ButtonExtension::OnClick(*button, *this, [action = std::move(action)] {
            action();
            GAM::I()->PlaySE(HybridSeName::Tap);
        });
    };
    _closeButton->Clicked().Subscribe(*this, [this] { Hide(); });
    _playerThumbnailButton->Clicked().Subscribe(*this, [this] { OnClickPlayerThumbnailButton(); });
    withSound(_leagueInfoButton, [] { KDPopupManager::I()->ShowLeague(); });
    withSound(_editProfileButton, [this] { OnClickEditProfileButton(); });
    withSound(_editProfileOkButton, [this] { OnClickEditProfileOkButton(); });
    _playerNameInputField->EditEnded().Subscribe(*this, OnEndEditInputField);
}

// Closes the editor first, so the popup opens in its viewing state even if it was hidden in the
// middle of an edit.
void RankingPopup::Show() {
    CloseEditPanel();
    SetPlayerInfo();
    GetObject().SetActive(true);
    _rankingScroll->Run(_rankingScroll->SetScrollPositionAsync(_playerCellData));
    _popupAnimation->Show();
}

// The object is switched off only in the animation's callback, while the message is published
// without waiting for it.
void RankingPopup::Hide() {
    _popupAnimation->Hide([this] { GetObject().SetActive(false); });
    Broker::Publish(RefreshType::Common);
}

void RankingPopup::OnReset() {
    _touchInvalidCover->SetActive(false);
    // The old cells must go before new ones are made: the view appends to its array and numbers
    // each cell by the array's size, so leftovers would push every new rank down.
    _rankingScroll->Discard();
    SetupRankingScrollView();
    const int leagueId = Service::Ranking()->GetLeagueIdByStarCount(Service::HybridPlayer()->Star());
    _leagueIcon->SetSprite(Sprite::Find(HybridDisplay::LeagueIcon(leagueId)));
}

Task RankingPopup::PlayRankMove(int star) {
    _touchInvalidCover->SetActive(true);
    // Also when the caller ends half way: this popup outlives it, and could never be closed again.
    const ScopeExit uncover([cover = _touchInvalidCover] {
        if (cover) cover->SetActive(false);
    });
    // Only the row changes here, not the stars stored for the player. The scroll's model still has
    // the old order, and OnRankUpCell needs it to count the rivals that the new value overtakes.
    _playerCellData->Cost = star;
    co_await _rankingScroll->OnRankUpCell(_playerCellData);
}

// Tapping straight into the name field opens the editor too. Doing so hides the edit button, so
// the condition fails from the next step on and the editor opens once per edit.
void RankingPopup::FixedUpdate() {
    const bool isTyping = TextField::Focused() == _playerNameInputField.Get();
    if (isTyping && _editProfileButton->GetObject().IsActiveSelf()) OnClickEditProfileButton();
}

// The input reports no keys while a text is being typed.
void RankingPopup::Update() {
    // The cover is up during a rank move, so the key cannot start a second one on top of it.
    if (!DebugService::IsMenuEnabled() || _touchInvalidCover->IsActiveSelf()) return;
    if (Input::WasKeyPressed(Key::Space)) Run(PlayRankMove(DebugStarCount));
    // Stores 0 stars but leaves the rows on screen as they are until the next OnReset.
    if (Input::WasKeyPressed(Key{'p'})) GD::M().Player.PlayerHybridInfo.SetAndSave(&PlayerHybridInfoDTO::Star, 0);
}

void RankingPopup::SetupRankingScrollView() {
    const HybridPlayerService& player = *Service::HybridPlayer();
    const std::vector<HybridNpcRankingDTO> rivals = Service::Ranking()->GetRanking(player.Star());
    RankingRows rows;
    for (const HybridNpcRankingDTO& rival : rivals) {
        rows.push_back(std::make_shared<RankingScrollOpponentCellData>(rival.IconPath, rival.CountryId, rival.Name,
                                                                       rival.StarCount, _opponentCell));
    }
    // Kept as a member because the scroll finds the player's cell by the address of this very
    // object.
    _playerCellData =
        std::make_shared<RankingScrollPlayerCellData>(player.AvatarId(), player.Name(), player.Star(), _playerCell);
    // Added last on purpose: the model's sort is stable, so the player stands below rivals with
    // equal stars. Rivals with 12 and 10 and a player with 10 are listed as 12, 10, player.
    rows.push_back(_playerCellData);

    const HybridLeagueDTO* league = Service::Ranking()->GetLeagueDtoByStarCount(player.Star());
    // The number of ranks to skip before the first row. With 500 participants and a last rival
    // whose Id is 480 it is 20, so the first row gets rank 21. Without a league or rivals it is 0.
    // The subtraction is done in 64 bits, and the result is clamped before it is narrowed to int.
    const std::int64_t rivalsAbove =
        league && !rivals.empty() ? std::int64_t{league->MaxParticipantCount} - rivals.back().Id : 0;
    _rankingScroll->Initialize(std::move(rows),
                               static_cast<int>(std::clamp<std::int64_t>(rivalsAbove, 0, MostRivalsAbove)));
}

void RankingPopup::SetPlayerInfo() {
    _playerNameInputField->SetText(Service::HybridPlayer()->Name());
    _playerThumbnail->SetSprite(Sprite::Find(HybridDisplay::AvatarPicture(Service::HybridPlayer()->AvatarId())));
}

void RankingPopup::SetActiveEditProfileButton() {
    _editProfileButton->GetObject().SetActive(true);
    _editProfileOkButton->GetObject().SetActive(false);
}

void RankingPopup::SetActiveEditProfileOkButton() {
    _editProfileButton->GetObject().SetActive(false);
    _editProfileOkButton->GetObject().SetActive(true);
}

void RankingPopup::CloseEditPanel() {
    _editPanel->Hide();
    SetActiveEditProfileButton();
}

void RankingPopup::OnClickPlayerThumbnailButton() {
    _editPanel->Show();
    SetActiveEditProfileOkButton();
}

// Does the same as a tap on the thumbnail, and also puts the cursor in the name field.
void RankingPopup::OnClickEditProfileButton() {
    OnClickPlayerThumbnailButton();
    _playerNameInputField->Focus();
}

void RankingPopup::OnClickEditProfileOkButton() {
    HybridPlayerService& player = *Service::HybridPlayer();
    // Typing has to end before SetPlayerInfo, which overwrites the field with the name held by the
    // player service.
    _playerNameInputField->EndEdit();
    CloseEditPanel();
    // With no avatar chosen the present one stays.
    if (const RankingEditProfileCell* choice = _editProfileScroll->SelectCell())
        player.SetAvatarId(choice->ThumbnailId());
    SetPlayerInfo();
    // The row is changed in place. UpdateCallView looks for the cell that shows this object and
    // would find none for a new one.
    _playerCellData->UpdateData(player.AvatarId(), player.Name());
    _rankingScroll->UpdateCallView(*_playerCellData);
}

void RankingPopup::OnEndEditInputField(const std::string& text) {
    // A text that ends while there is no player service is dropped.
    if (HybridPlayerService* player = Service::HybridPlayer()) player->SetPlayerName(text);
}

}  // namespace brisquel
