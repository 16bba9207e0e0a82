/*
 * Fills the panels that present the racers and the target garden before a race. The player's panel
 * shows the player's own data. Rivals take their names and cards from the current stage, but their
 * stars, card levels and pictures are drawn at random on each call. The stage must therefore be
 * set first, and a second call for the same rival may show other values.
 */
#include "screens/outgame/matching/matching_cards.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "framework/hybrid_const.h"
#include "framework/kd_screen_util.h"
#include "framework/kd_util.h"
#include "framework/numbers.h"
#include "framework/resources_data.h"
#include "framework/service.h"
#include "screens/outgame/common/hybrid_display.h"
#include "services/garden_service.h"
#include "services/hybrid_in_game_service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "services/ranking_service.h"

namespace brisquel {
namespace {

// The upper bounds are never drawn.
constexpr int EnemyMinLevel = 1;
constexpr int EnemyMaxLevel = 10;
constexpr int MinEnemyStarCountDiff = -20;
// Differences run from -20 to 19, so beside a player with 100 stars the rivals show 80 to 119.
constexpr int MaxEnemyStarCountDiff = 20;

constexpr float OpponentAvatarChance = 0.5f;
constexpr float TargetAvatarChance = 0.4f;

std::string DrawPicture(float avatarChance) {
    // The first avatar is every new player's own.
    constexpr int FirstRivalAvatar = 2;
    // The 1 added to each maximum lets the last picture be drawn too.
    if (Random::Value() <= avatarChance)
        return HybridDisplay::AvatarPicture(Random::Range(FirstRivalAvatar, HybridConst::MaxAvatarThumbNum + 1));
    return HybridDisplay::NpcPicture(Random::Range(1, HybridConst::MaxNpcThumbNum + 1));
}

}  // namespace

void MatchingNamePanel::PlayerInit() {
    const HybridPlayerService& player = *Service::HybridPlayer();
    _panelBg->SetColor(KDUtil::GetColorFromCode(HybridConst::PlayerNamePanelBgColorCode));
    _nameText->SetText(player.Name());
    _starText->SetText(std::to_string(player.Star()));
    _charaCard.ShowChosenChara();
    _itemCard.ShowChosenItem();
    HybridUtility::SetSprite(*_avatarIcon, HybridDisplay::AvatarPicture(player.AvatarId()));
}

// The index must be valid in the stage's name, character and item lists alike.
void MatchingNamePanel::NpcInit(int index) {
    const HybridStageService& stage = *Service::HybridStage();
    _panelBg->SetColor(KDUtil::GetColorFromCode(HybridConst::EnemyNamePanelBgColorCode));
    _nameText->SetText(stage.CurrentNpcNameList()[index]);
    const int stars =
        SaturatingAdd(Service::HybridPlayer()->Star(), Random::Range(MinEnemyStarCountDiff, MaxEnemyStarCountDiff));
    // Stars do not show below 0: a player with 5 and a draw of -20 give -15, shown as 0.
    _starText->SetText(std::to_string(std::max(stars, 0)));
    _charaCard.Show(stage.CurrentNpcCharaList()[index], Random::Range(EnemyMinLevel, EnemyMaxLevel));
    _itemCard.Show(stage.CurrentNpcItemList()[index], Random::Range(EnemyMinLevel, EnemyMaxLevel));
    HybridUtility::SetSprite(*_avatarIcon, DrawPicture(OpponentAvatarChance));
}

void MatchingNamePanel::BossInit() {
    _panelBg->SetColor(KDUtil::GetColorFromCode(HybridConst::BossNamePanelBgColorCode));
    _nameText->SetText("Boss");
    // PlayerInit and NpcInit do not bring the stars or the avatar back, so a panel turned into the
    // boss's has to stay one.
    _starText->GetObject().SetActive(false);
    _charaCard.root->SetActive(false);
    _itemCard.root->SetActive(false);
    _avatarIcon->GetObject().SetActive(false);
    _bossIconObj->SetActive(true);
}

void MatchingTargetPanel::Init() {
    HybridUtility::SetSprite(*_gardenIcon, fmt::format("{}Garden{}", ResourcesData::HybridMatchingIconPath,
                                                       Service::Garden()->TargetGardenIndex));
    const HybridNpcRankingDTO* rival = Service::Ranking()->GetRandomNpc();
    // Without a rival the name is blank, but a picture is drawn all the same.
    _nameText->SetText(rival ? rival->Name : "");
    const std::string picture = DrawPicture(TargetAvatarChance);
    // One draw serves both the stored path and the icon, since a second could give another face.
    Service::HybridInGame()->TargetNpcIconPath = picture;
    _avatarIcon->SetSprite(Sprite::Find(picture));
}

}  // namespace brisquel
