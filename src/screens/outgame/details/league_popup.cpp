/*
 * Fills a fixed set of rows with leagues and marks the one that the player's star count leads to.
 * Each row remembers its league's id and is found by it later, so SetLeagueInfo has to run before
 * SetPlayerInfo.
 */
#include "screens/outgame/details/league_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/service.h"
#include "screens/outgame/common/hybrid_display.h"
#include "services/ranking_service.h"

namespace brisquel {

void LeagueDetailCell::SetLeagueInfo(const HybridLeagueDTO& league) {
    _leagueIcon->SetSprite(Sprite::Find(HybridDisplay::LeagueIcon(league.Id)));
    _leagueName->SetText(league.Name);
    _participantCount->SetText(league.ParticipantLabel);
    _leagueId = league.Id;
}

void LeagueDetailCell::SetPlayerAvatarId(int avatarNumber) {
    _playerIcon->SetSprite(Sprite::Find(HybridDisplay::AvatarPicture(avatarNumber)));
    _playerIconParent->SetActive(true);
}

void LeaguePopup::Init() {
    InitLeagueCellList();
    // Lets Init run again without leaving a second close handler on the button.
    _closeEvent.Cancel();
    _closeEvent = _closeBtn->Clicked().Subscribe(*this, [this] { Hide(); });
}

void LeaguePopup::InitLeagueCellList() {
    for (const Ref<LeagueDetailCell>& cell : _leagueDetailCells) cell->Init();
}

void LeaguePopup::SetLeagueInfo(const std::vector<const HybridLeagueDTO*>& leagues) {
    for (std::size_t row = 0; row < _leagueDetailCells.size(); ++row) {
        // With 5 rows and 3 leagues, rows 3 and 4 are switched off. Leagues beyond the last row
        // are left out.
        _leagueDetailCells[row]->GetObject().SetActive(row < leagues.size());
        if (row < leagues.size()) _leagueDetailCells[row]->SetLeagueInfo(*leagues[row]);
    }
}

void LeaguePopup::SetPlayerInfo(int avatarNumber, int starCount) {
    // The player may have changed league since the last call, so the old marker is taken off
    // before the new row is looked for.
    InitLeagueCellList();
    const auto own = std::ranges::find(_leagueDetailCells, Service::Ranking()->GetLeagueIdByStarCount(starCount),
                                       &LeagueDetailCell::LeagueId);
    // If no row holds that league, all of them stay unmarked.
    if (own != _leagueDetailCells.end()) (*own)->SetPlayerAvatarId(avatarNumber);
}

}  // namespace brisquel
