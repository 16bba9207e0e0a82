/*
 * Fills two small ranking widgets: a button with the player's own stars and avatar, and a single
 * ranking line. The button reads the player service at each `Refresh`, while the line shows just
 * what its caller passes in. Both setters of the line write the texts first and then the icons and
 * background.
 */
#include "screens/outgame/ranking/rank_widgets.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/kd_screen_util.h"
#include "framework/service.h"
#include "screens/outgame/common/hybrid_display.h"
#include "services/hybrid_player_service.h"

namespace brisquel {

RankButton::RankButton(Button& button, Image& playerThumbnail, Text& starText)
    : _rankBtn(button), _playerThumbnail(playerThumbnail), _starText(starText) {}

void RankButton::Refresh() {
    _starText->SetText(std::to_string(Service::HybridPlayer()->Star()));
    _playerThumbnail->SetSprite(Sprite::Find(HybridDisplay::AvatarPicture(Service::HybridPlayer()->AvatarId())));
}

void RankButton::SubscribeOnClick(std::function<void()> action) {
    _rankBtn->Clicked().Subscribe(*this, std::move(action));
}

// Undoes what the player's variant changes, the hidden flag and the orange background, so one line
// can show either in turn. The avatar number refers to the rivals' pictures here, not to the
// player's avatars.
void RankDetail::SetRankDetailInfo(int rank, int avatarNumber, int countryId, std::string name, int starCount) {
    SetTexts(rank, std::move(name), starCount);
    SetIcon(*_parts.avatarIcon, HybridDisplay::NpcPicture(avatarNumber));
    SetIcon(*_parts.countryIcon, HybridDisplay::Flag(countryId));
    _parts.backGround->SetColor({});
}

void RankDetail::SetRankDetailInfoByPlayer(int rank, int avatarNumber, std::string name, int starCount) {
    constexpr Color PlayerOrange = Color::Hex(0xFFB400);
    SetTexts(rank, std::move(name), starCount);
    SetIcon(*_parts.avatarIcon, HybridDisplay::AvatarPicture(avatarNumber));
    // Hides the frame along with the flag, since the player has no country here.
    _parts.countryIcon->GetObject().Parent()->SetActive(false);
    _parts.backGround->SetColor(PlayerOrange);
}

void RankDetail::SetTexts(int rank, std::string name, int starCount) const {
    _parts.placeNumber->SetText(std::to_string(rank));
    _parts.nickName->SetText(std::move(name));
    _parts.starCount->SetText(std::to_string(starCount));
}

void RankDetail::SetIcon(Image& image, const std::string& path) {
    // The frame may have been hidden by an earlier call for the player.
    image.GetObject().Parent()->SetActive(true);
    HybridUtility::SetSprite(image, path);
}

}  // namespace brisquel
